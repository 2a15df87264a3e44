// A simulated registry for the OS stand-in, kept in memory for the process: keys under
// the roots HKEY_CLASSES_ROOT, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, named without
// regard to case, each with a default value and named values (strings and DWORDs).
// Nothing is preset; tests fill it with winRegistrySetString and empty it with
// winRegistryClear.
#pragma once

#include <string>

#include "base/platform_types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F
#define REG_NONE 0
#define REG_SZ 1
#define REG_DWORD 4
#define REG_OPTION_NON_VOLATILE 0
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2

// ERROR_FILE_NOT_FOUND for a missing key or value, ERROR_INVALID_HANDLE for a bad key.
HOST_API LSTATUS RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
HOST_API LSTATUS RegCreateKeyExW(HKEY root, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                                 REGSAM access, void* security, PHKEY result, DWORD* disposition);
HOST_API LSTATUS RegCloseKey(HKEY key);
// valueName null or "" is the default value. *size holds the buffer's bytes; on return
// the value's bytes (a string's NUL included). A too small buffer gives ERROR_MORE_DATA.
HOST_API LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                                  DWORD* size);
// The default value of subKey under key (subKey null or "": of key itself), as a string.
HOST_API LSTATUS RegQueryValueW(HKEY key, LPCWSTR subKey, LPWSTR data, LONG* size);
HOST_API LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                                DWORD size);

// Host side, for tests: sets a string value (valueName "" is the default), creating the key.
HOST_API void winRegistrySetString(HKEY root, const std::wstring& subKey, const std::wstring& valueName,
                                   const std::wstring& value);
HOST_API void winRegistryClear();

#define RegOpenKeyEx RegOpenKeyExW
#define RegCreateKeyEx RegCreateKeyExW
#define RegQueryValueEx RegQueryValueExW
#define RegQueryValue RegQueryValueW
#define RegSetValueEx RegSetValueExW
