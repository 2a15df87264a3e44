// Code-page conversions of the OS stand-in. The "ANSI" code page is GBK (code page 936),
// as on the systems the modules were written for; UTF-8 is code page 65001. Conversions
// go through iconv. Wide text is wchar_t, one unit per character of the BMP.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/platform_types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_GBK 936
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define WC_ERR_INVALID_CHARS 0x00000080

// Platform calls. srcLength -1 means "NUL-terminated, the NUL included in the result";
// a destination size of 0 asks for the size needed. A destination that is too small
// fails with ERROR_INSUFFICIENT_BUFFER. Undecodable bytes become U+FFFD unless
// MB_ERR_INVALID_CHARS is given (then the call fails with ERROR_NO_UNICODE_TRANSLATION);
// characters the code page lacks become the default character ('?' unless given).
HOST_API int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcBytes, LPWSTR dst,
                                 int dstChars);
HOST_API int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcChars, LPSTR dst,
                                 int dstBytes, LPCSTR defaultChar, BOOL* usedDefaultChar);
HOST_API UINT GetACP();
HOST_API UINT GetOEMCP();

// The same conversions for C++ callers. Unknown code pages give an empty result.
HOST_API std::wstring winDecode(UINT codePage, std::string_view bytes);
HOST_API std::string winEncode(UINT codePage, std::wstring_view text);
// winEncode that adds each character the code page lacks (written as '?') to lacking, once.
HOST_API std::string winEncodeNoting(UINT codePage, std::wstring_view text, std::wstring& lacking);
// winEncode that writes each character the code page lacks as replacement gives it.
HOST_API std::string winEncodeReplacing(UINT codePage, std::wstring_view text,
                                        const std::function<std::string(wchar_t)>& replacement);
HOST_API std::wstring winAnsiToWide(std::string_view gbk);
HOST_API std::string winWideToAnsi(std::wstring_view text);
HOST_API std::wstring winUtf8ToWide(std::string_view utf8);
HOST_API std::string winWideToUtf8(std::wstring_view text);
