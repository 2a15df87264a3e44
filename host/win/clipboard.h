// The clipboard of the headless session: one per process, holding text in the formats
// the modules use. Text put in one of CF_UNICODETEXT, CF_TEXT or CF_OEMTEXT can be read
// in any of them (the narrow forms in code page 936, the ANSI and OEM code page here).
// SetClipboardData takes ownership of a GlobalAlloc block, as on the platform.
#pragma once

#include <string>

#include "base/platform_types.h"
#include "win/global_memory.h"

#define CF_TEXT 1
#define CF_OEMTEXT 7
#define CF_UNICODETEXT 13

// Fails while another window holds the clipboard open.
HOST_API BOOL OpenClipboard(HWND owner);
HOST_API BOOL CloseClipboard();
// Needs the clipboard open; clears it and makes the opener its owner.
HOST_API BOOL EmptyClipboard();
// Needs the clipboard open. Returns the block, or NULL (block left to the caller).
HOST_API HANDLE SetClipboardData(UINT format, HANDLE data);
// Needs the clipboard open. The block stays the clipboard's.
HOST_API HANDLE GetClipboardData(UINT format);
HOST_API BOOL IsClipboardFormatAvailable(UINT format);
HOST_API int CountClipboardFormats();

// The text on the clipboard, whatever the caller's open state (for the edit controls'
// copy and paste and for tests).
HOST_API void clipboardPutText(const std::wstring& text);
HOST_API bool clipboardGetText(std::wstring& text);
