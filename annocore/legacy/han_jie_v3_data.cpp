// Parsing and layout of the third-format weld entity.
#include "annocore/legacy/han_jie_v3_data.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

// Turns the marks and texts strings into values and those into the lengths of the reference line's
// parts. Parsing has to come first, because the layout picks its parts by the marks and adds the
// parsed gap. Measuring is done by functions the caller passes in, so the results depend on the
// style they use.
std::wstring WeldNthWord(const std::wstring& line, int n) {
    const std::wstring text = line.substr(0, line.find(L'\n'));
    size_t at = 0;
    for (int word = 1;; ++word) {
        while (at < text.size() && text[at] == L' ') ++at;
        if (at >= text.size()) return L"";
        const size_t end = std::min(text.find(L' ', at), text.size());
        if (word == n) return text.substr(at, end - at);
        at = end;
    }
}

namespace {

// Text that is no number reads as 0, not 1.0; a trailing comma is ignored, so "2.0," gives 2.
double GapOf(const std::wstring& word) {
    if (word.empty()) return 1.0;
    const double value = std::wcstod(word.c_str(), nullptr);
    return std::isfinite(value) ? value : 1.0;
}

}  // namespace

void ParseHanJieV3Strings(HanJieV3Data& weld) {
    weld.m_szText = ParseWeldTexts(weld.m_pszTexts);
    weld.m_iMark = ParseWeldMarks(weld.m_pszMarks);
    weld.m_dGapAlong = GapOf(WeldNthWord(weld.m_pszMarks, 2));
    weld.m_dGapAcross = GapOf(WeldNthWord(weld.m_pszMarks, 3));
}

void CalcHanJieV3Layout(HanJieV3Data& weld, const HanJieV3Measure& widthOf, const HanJieV3Measure& extentOf) {
    const double h = weld.m_dSymbolHeight, th = weld.m_dTextHeight, ga = weld.m_dGapAlong;
    const WeldTexts& text = weld.m_szText;
    const WeldMarks& m = weld.m_iMark;
    // Parts whose marks are off are not assigned below, so they must start at 0.
    weld.m_dSegment.fill(0.0);
    if (weld.m_bUseSavedWidths) {
        ScanWeldTextWidths(weld.m_pszTextWidths, weld.m_dTextWidth);
    } else {
        for (int k = 0; k < kWeldTextCount; ++k)
            weld.m_dTextWidth[k] = text[k].empty() ? 0.0 : widthOf(text[k], th) + 0.8 * h;
        weld.m_pszTextWidths = FormatWeldTextWidths(weld.m_dTextWidth);
    }
    auto extent = [&](int k, bool shown) { return shown ? extentOf(text[k], th) : 0.0; };
    std::array<double, 7>& s = weld.m_dSegment;
    // With no marks set, h 4 and a gap of 1, the parts are 2, 5 and 2, a line of 9.
    s[0] = m[kFieldFlag] || m[kAllAround] ? 1.3 * h : 0.5 * h;
    if (m[kUpperBracket] || m[kLowerBracket]) s[1] = 0.7 * th + ga;
    if (m[kUpperLeftText] || m[kLowerLeftText])
        s[2] = std::max(extent(0, m[kUpperLeftText] != 0), extent(1, m[kLowerLeftText] != 0)) + ga;
    s[3] = h + ga;
    s[4] = m[kUpperRightText] || m[kLowerRightText]
               ? std::max(extent(2, m[kUpperRightText] != 0), extent(3, m[kLowerRightText] != 0)) + 2 * th
               : 0.5 * h;
    // Both staggered texts are measured without a mark of their own.
    if (m[kStaggered]) s[5] = std::max(extent(4, true), extent(5, true)) + 2 * th + h;
}

double HanJieV3LineLength(const HanJieV3Data& weld) {
    const std::array<double, 7>& s = weld.m_dSegment;
    return s[0] + s[1] + s[2] + s[3] + s[4] + s[5];
}
