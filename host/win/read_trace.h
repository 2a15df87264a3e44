// A note of each setting a program reads, for the users' reference: with the environment
// variable CADHOST_TRACE_READS naming a file, every profile key and LISP symbol read is
// appended to it as one tab-separated line ("profile<TAB>file<TAB>section<TAB>key",
// "symbol<TAB>NAME"), and so is each dialog that opens, by where its definition lives:
// "dialog<TAB>MODULE<TAB>ID" for a module's template (the module's file name and the
// resource id), "dcl<TAB>FILE<TAB>NAME" for a DCL dialog (the file's name and the
// dialog's). cadhost writes "mark<TAB>script" when the modules are loaded and the drawing
// is open, just before the script's first line, so that a reader can tell the reads of the
// script from those of the start. Without the variable nothing is written.
#pragma once

#include <string>

#include "base/platform_types.h"

HOST_API void hostTraceProfileRead(const wchar_t* file, const wchar_t* section, const wchar_t* key);
HOST_API void hostTraceSymbolRead(const std::wstring& name);
// A "mark<TAB>what" line: where in the program's course the reads after it fall.
HOST_API void hostTraceMark(const wchar_t* what);
// form is "dialog" or "dcl"; source a path (its file name is written) and name the id or
// dialog name.
HOST_API void hostTraceDialogOpened(const wchar_t* form, const std::wstring& source, const std::wstring& name);
