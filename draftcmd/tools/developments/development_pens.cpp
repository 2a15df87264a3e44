// The development drawings' shared pieces.
#include "draftcmd/tools/developments/development_pens.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "draftcmd/parts/part_styles.h"

namespace development {

// Small helpers that compute points and wrap single host commands for the pattern drawings. The
// point functions keep the base point's z and return by value, and the result passes directly as a
// coordinate pointer. A pen function affects what is drawn after it, so callers choose the pen
// first.
Point At(const ads_point base, double angle, double distance) {
    return {{base[0] + distance * std::cos(angle), base[1] + distance * std::sin(angle), base[2]}};
}

Point Offset(const ads_point base, double dx, double dy) { return {{base[0] + dx, base[1] + dy, base[2]}}; }

std::wstring Decimal(double value, int places) {
    ACHAR text[504] = L"";
    acdbRToS(value, 2, places, text, 504);
    return text;
}

void ThickPen() { UseDraftingKey(L"粗实线层", L"continuous", 1); }
void ThinPen() { UseDraftingKey(L"细实线层", L"continuous", 1); }
void CentrePen() { UseDraftingKey(L"点划线层", L"center", 1); }

void DimensionOnce(const ACHAR* kind, const ads_point p1, const ads_point p2, const ads_point location,
                   const std::wstring& text) {
    // DIM1 takes one dimension and returns to the command line; "non" switches running snaps off
    // for the point that follows.
    acedCommandS(RTSTR, L"._DIM1", RTSTR, kind, RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2, RTSTR,
                 L"non", RT3DPOINT, location, RTSTR, text.c_str(), RTNONE);
}

void TopLeftText(const ads_point at, double t, const std::wstring& text) {
    // The height answer fits only while the current text style has no fixed height, since TEXT
    // otherwise skips that prompt.
    acedCommandS(RTSTR, L"._TEXT", RTSTR, L"TL", RT3DPOINT, at, RTREAL, t, RTREAL, 0.0, RTSTR, text.c_str(), RTNONE);
}

}  // namespace development
