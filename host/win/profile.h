// Profile (.ini) files with the platform's semantics: case-blind section and key
// names; the default returned for a missing key (an empty value is returned as empty);
// values trimmed and one pair of surrounding quotes removed; results truncated to the
// buffer with the platform's return values; the file created on first write. Files are
// read as GBK unless they start with a UTF-8 or UTF-16LE byte-order mark, and written
// back in the encoding they were read in (GBK for a new file), lines ending in "\r\n".
// Paths go through the file-system boundary; a name without a folder is taken relative
// to the current folder.
#pragma once

#include "base/platform_types.h"

// Copies the value (or the default, NULL meaning "", trailing blanks removed) and
// returns its length; a value that does not fit is cut to size-1 characters and
// size-1 returned. With a NULL section the section names are returned, with a NULL key
// the section's key names: each name NUL-terminated and a second NUL at the end; when
// such a list does not fit the last name is cut, two NULs end it and size-2 is returned.
HOST_API DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer,
                                        DWORD size, LPCWSTR fileName);
// A NULL value deletes the key, a NULL key deletes the section. Fails (FALSE) when the
// file cannot be written, e.g. because its folder does not exist.
HOST_API BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
// The value's leading decimal integer (0 if it has none); the default for a missing key
// or an empty value.
HOST_API UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName);
// The section's "key=value" lines as a NUL-separated list (as above).
HOST_API DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName);
HOST_API DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName);

#define GetPrivateProfileString GetPrivateProfileStringW
#define WritePrivateProfileString WritePrivateProfileStringW
#define GetPrivateProfileInt GetPrivateProfileIntW
#define GetPrivateProfileSection GetPrivateProfileSectionW
#define GetPrivateProfileSectionNames GetPrivateProfileSectionNamesW
