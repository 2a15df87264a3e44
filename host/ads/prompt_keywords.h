// Keyword lists of acedInitGet and how a reply matches them.
// A list is words separated by blanks: "Yes No", "LType,LT", "是 否 _Yes No". Words after
// the first one starting with '_' are the global names of the local words before it, in
// order (a local word without a global one is its own global name). A word matches a
// reply typed in full or as its abbreviation, letter case ignored: the abbreviation is
// the part after a comma ("LTYPE,LT"), else the word's capital letters ("LType": LT,
// LTY, LTYP; "eXit": X); a word without capitals must be typed in full. A reply that
// starts with '_' is matched against the global names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/platform_types.h"

struct PromptKeyword {
    std::wstring local;
    std::wstring global;
    std::wstring abbreviation;  // from "WORD,ABBR"; empty: the capital-letter rule
};

HOST_API std::vector<PromptKeyword> parseKeywordList(const std::wstring& list);
// The global name of the first keyword the reply matches.
HOST_API std::optional<std::wstring> matchKeyword(const std::vector<PromptKeyword>& keywords,
                                                  const std::wstring& reply);
