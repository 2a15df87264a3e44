// A note of each setting a program reads, for the users' reference: with the environment
// variable CADHOST_TRACE_READS naming a file, every profile key and LISP symbol read is
// appended to it as one tab-separated line ("profile<TAB>file<TAB>section<TAB>key",
// "symbol<TAB>NAME"). Without the variable nothing is written.
#pragma once

#include <string>

#include "base/platform_types.h"

HOST_API void hostTraceProfileRead(const wchar_t* file, const wchar_t* section, const wchar_t* key);
HOST_API void hostTraceSymbolRead(const std::wstring& name);
