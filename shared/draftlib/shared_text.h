// The named shared-memory text "ZRVBOOK" that another module leaves for this one, and a
// narrow text as a newly allocated system string.
#pragma once

#include "mfc/cstring.h"
#include "win/bstr.h"

// The size of a shared-memory text section, in bytes.
constexpr int kSharedTextSectionBytes = 1024;
// The section that ReadSharedText reads.
constexpr const wchar_t* kSharedBookSection = L"ZRVBOOK";

// Creates or opens the named section of kSharedTextSectionBytes, and copies its narrow
// text into buffer (at most bufferSize - 1 bytes, terminated). 0 on success, -1 when
// the section cannot be had (or the buffer is unusable), -2 when it cannot be mapped.
int ReadSharedMemory(char* buffer, int bufferSize, const wchar_t* sectionName);
// The text of "ZRVBOOK" (at most 99 bytes) from the ANSI code page; empty when unreadable.
CString ReadSharedText();
// The ANSI text (at most 255 characters of it) as a system string the caller frees with
// SysFreeString; null for a null text.
BSTR AnsiToBstr(const char* ansi);
