/*
 * Edits single words of a blank-separated text by splitting it into a list, changing it by
 * position and joining it again. Setting a depth rewrites the text from that list, while the
 * centre-hole and cut functions pick out words 1 and 2 and build a new text around them. No state
 * is kept: each function returns new strings and leaves its input as it was.
 */
#include "draftcmd/parts/shaft/end_feature_text.h"

#include <cwchar>
#include <vector>

#include "draftcmd/parts/shaft/shaft_record.h"
#include "draftlib/number_text.h"

namespace {

// Only the first line counts: reading stops at the first newline. A run of blanks separates just
// once, so no word is ever empty and positions do not shift.
std::vector<std::wstring> Words(const std::wstring& text) {
    std::vector<std::wstring> words;
    size_t at = 0;
    const size_t end = text.find(L'\n') == std::wstring::npos ? text.size() : text.find(L'\n');
    while (at < end) {
        const size_t start = text.find_first_not_of(L' ', at);
        if (start == std::wstring::npos || start >= end) break;
        size_t stop = text.find(L' ', start);
        if (stop == std::wstring::npos || stop > end) stop = end;
        words.push_back(text.substr(start, stop - start));
        at = stop;
    }
    return words;
}

std::wstring Joined(const std::vector<std::wstring>& words) {
    std::wstring text;
    for (const std::wstring& word : words) text += (text.empty() ? L"" : L" ") + word;
    return text;
}

}  // namespace

std::wstring EndTextWord(const std::wstring& text, int n) {
    const std::vector<std::wstring> words = Words(text);
    return n >= 1 && static_cast<size_t>(n) <= words.size() ? words[n - 1] : L"";
}

// A depth set on the right of a text with two words needs a "-" as word 3 first, or it would be
// read as the left depth: "L R" with 1.5 gives "L R - 1.500000".
std::wstring SetEndDepthWord(const std::wstring& text, bool leftEnd, double depth) {
    const std::wstring number = FixedPointText(depth);
    std::vector<std::wstring> words = Words(text.empty() ? kEmptyEndFeatureText : text);
    if (leftEnd) {
        if (words.size() >= 3) words[2] = number;
        else words.push_back(number);
    } else {
        if (words.size() >= 4) words[3] = number;
        else if (words.size() == 3) words.push_back(number);
        else {
            words.push_back(L"-");
            words.push_back(number);
        }
    }
    return Joined(words);
}

std::wstring SetCentreHoleWord(const std::wstring& text, bool leftEnd, const std::wstring& spec,
                               const std::wstring& parameters) {
    const std::wstring base = text.empty() ? L"L R" : text;
    if (leftEnd) return spec + L"L;" + parameters + L" " + EndTextWord(base, 2);
    return EndTextWord(base, 1) + L" " + spec + L"R;" + parameters;
}

// Example: "aL;x bR;y" cut at the left end gives the piece "aL;x R" and the rest "L bR;y"; the
// bare "R" or "L" fills the place of the end without a hole.
SplitEndText SplitEndTextAtCut(const std::wstring& text, bool leftEnd) {
    if (text.size() <= 3) return {L"", text};
    const std::wstring first = EndTextWord(text, 1), second = EndTextWord(text, 2);
    const std::wstring leftPart = first.empty() ? L"" : first + L" R";
    const std::wstring rightPart = second.empty() ? L"" : L"L " + second;
    return leftEnd ? SplitEndText{leftPart, rightPart} : SplitEndText{rightPart, leftPart};
}
