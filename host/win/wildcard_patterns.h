// The platform's wildcard patterns, as selection filters, table look-ups, extended-data
// application names, command name lists and acutWcMatch read them. A pattern is one or more alternatives separated by ',' and a text matches
// when any alternative matches all of it. In an alternative:
//   *  any run of characters (none included)     ?  any one character
//   #  one decimal digit                          @  one letter
//   .  one character that is neither letter nor digit
//   [...] one of the characters listed, ranges as a-z; [~...] one not listed
//   ~  at the start: the text must NOT match the rest of the alternative
//   `  takes the next character literally (`* `, `# ...)
// A '[' without its ']' is an ordinary character.
#pragma once

#include <string_view>

#include "base/platform_types.h"

HOST_API bool wildcardMatches(std::wstring_view text, std::wstring_view pattern, bool ignoreCase);
