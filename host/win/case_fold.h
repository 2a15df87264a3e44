// Comparison of names without regard to letter case, as the platform compares file,
// module, profile-section and key names.
#pragma once

#include <string>
#include <string_view>

#include "base/platform_types.h"

HOST_API wchar_t winFoldCase(wchar_t ch);
// The text in capitals, character by character, as names are keyed and shown.
HOST_API std::wstring winUpperCase(std::wstring_view text);
HOST_API bool winEqualNoCase(std::wstring_view a, std::wstring_view b);
// -1, 0 or 1 like wcscmp, on the lower-cased texts.
HOST_API int winCompareNoCase(std::wstring_view a, std::wstring_view b);
