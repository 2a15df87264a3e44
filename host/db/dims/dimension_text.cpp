// Formatting of dimension values and the "<>" placeholder.
#include "db/dims/dimension_text.h"

#include <cmath>

#include "ads/conversions.h"

namespace {

// DIMUNIT as a distance mode of the conversions (the desktop modes 6-8 read as decimal).
int distanceUnit(int dimunit) { return dimunit >= 1 && dimunit <= 5 ? dimunit : 2; }

void replaceAll(std::wstring& text, const std::wstring& what, const std::wstring& with) {
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::wstring measuredDimensionText(double value, DimMeasureKind kind, const DimVars& vars) {
    std::wstring number;
    if (kind == DimMeasureKind::Angle) {
        // DIMAZIN: 1 suppresses leading, 2 trailing zeros (DIMZIN's 4 and 8).
        const int azin = ((vars.dimazin() & 1) ? 4 : 0) | ((vars.dimazin() & 2) ? 8 : 0);
        const int places = vars.dimadec() < 0 ? vars.dimdec() : vars.dimadec();
        number = formatAngle(value, 0, places, azin, 0) + L"%%d";
    } else {
        number = formatDistance(value * vars.dimlfac(), distanceUnit(vars.integer(270)), vars.dimdec(), vars.dimzin());
        if (kind == DimMeasureKind::Radius) number = L"R" + number;
        if (kind == DimMeasureKind::Diameter) number = L"%%c" + number;
    }
    std::wstring post = kind == DimMeasureKind::Angle ? vars.text(4) : vars.dimpost();
    if (post.empty()) return number;
    if (post.find(L"<>") != std::wstring::npos) {
        replaceAll(post, L"<>", number);
        return post;
    }
    return number + post;
}

std::wstring shownDimensionText(const std::wstring& userText, const std::wstring& measured) {
    if (userText.empty()) return measured;
    if (userText == L" ") return L"";
    std::wstring text = userText;
    replaceAll(text, L"<>", measured);
    return text;
}
