// Basic scalar and character types of the platform the modules were written for.
// Wide characters are wchar_t (every character the suite handles lies in the BMP);
// _T("x") is a wide literal. Nothing here knows about drawings.
#pragma once

#include <cstdint>
#include <cstddef>

#ifndef HOST_API
#define HOST_API __attribute__((visibility("default")))
#endif

using ACHAR = wchar_t;
using TCHAR = wchar_t;
using WCHAR = wchar_t;
using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPCTSTR = const wchar_t*;

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = int32_t;
using ULONG = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using ULONG_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t;
using LPVOID = void*;
using HANDLE = void*;
using HINSTANCE = void*;
using HMODULE = void*;
using HWND = void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif

#define _T(x) L##x
#define _TEXT(x) L##x
#define ACRX_T(x) L##x

namespace Adesk {
using Int8 = int8_t;
using Int16 = int16_t;
using Int32 = int32_t;
using Int64 = int64_t;
using UInt8 = uint8_t;
using UInt16 = uint16_t;
using UInt32 = uint32_t;
using UInt64 = uint64_t;
using Boolean = bool;
using IntPtr = intptr_t;
using UIntPtr = uintptr_t;
using LongPtr = intptr_t;
using ULongPtr = uintptr_t;
constexpr bool kFalse = false;
constexpr bool kTrue = true;
}  // namespace Adesk
