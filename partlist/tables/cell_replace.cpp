/*
 * Returns the new cell text and leaves its arguments unchanged. When case is ignored, matches are
 * located in a lowercased copy while the output is cut from the original, so text outside the
 * matches keeps its case.
 */
#include "partlist/tables/cell_replace.h"

#include <cwctype>
#include <string>

namespace {

// Folds character by character, so the length stays the same and a position found here is valid in
// the original.
std::wstring Folded(const CString& text) {
    std::wstring folded(text.GetString());
    for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(c));
    return folded;
}

}  // namespace

CString ReplaceInCell(const CString& text, const CString& find, const CString& replacement, bool matchCase,
                      bool wholeCell) {
    if (wholeCell) {
        const bool equal = matchCase ? text.Compare(find) == 0 : text.CompareNoCase(find) == 0;
        return equal ? replacement : text;
    }
    // An empty search text would match at every position without moving the search on, and the
    // loop would never end.
    if (find.IsEmpty()) return text;
    const std::wstring original(text.GetString());
    const std::wstring haystack = matchCase ? original : Folded(text);
    const std::wstring needle = matchCase ? std::wstring(find.GetString()) : Folded(find);
    std::wstring result;
    size_t from = 0;
    for (size_t at = haystack.find(needle); at != std::wstring::npos; at = haystack.find(needle, from)) {
        // Replacing "ab" by "-" in "xabyAB" without case finds 1 and 4: "x-" is written, then
        // "y-", and from ends at 6.
        result.append(original, from, at - from);
        result.append(replacement.GetString());
        from = at + needle.size();
    }
    result.append(original, from, std::wstring::npos);
    return CString(result.c_str());
}
