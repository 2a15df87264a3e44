// Centre axes whose long dashes cross on the centre.
#include "draftcmd/parts/centre_axes.h"

#include <cmath>

#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {

double RealVar(const wchar_t* name, double fallback) {
    double value = fallback;
    return GetSysVarReal(name, value) == RTNORM && value > 0 ? value : fallback;
}

// The linetype's name the current pen draws with.
CString CurrentLinetypeName() {
    CString name;
    GetSysVarString(L"CELTYPE", name);
    if (!winEqualNoCase(name.GetString(), L"BYLAYER")) return name;
    CString layer;
    GetSysVarString(L"CLAYER", layer);
    resbuf* record = acdbTblSearch(L"LAYER", layer.GetString(), 0);
    const resbuf* linetype = record ? FindResbufByCode(record, 6) : nullptr;
    name = linetype && linetype->resval.rstring ? linetype->resval.rstring : L"";
    if (record) acutRelRb(record);
    return name;
}

struct LongDash {
    double middle = 0, end = 0, period = 0;  // from the pattern's start
};

// The pattern's longest dash; a period of 0 when the pattern has none.
LongDash LongestDash(const AxisPattern& pattern) {
    LongDash found;
    double at = 0, longest = 0;
    for (double element : pattern.elements) {
        const double length = std::fabs(element);
        if (element > longest) {
            longest = element;
            found.middle = at + length / 2;
            found.end = at + length;
        }
        at += length;
    }
    found.period = longest > 0 ? at : 0;
    return found;
}

// The least reach not shorter than least that lies at phase in the pattern's period.
double ReachAt(double least, double phase, double period) {
    if (period <= 0) return least;
    return least + std::fmod(std::fmod(phase - least, period) + period, period);
}

}  // namespace

AxisPattern CurrentAxisPattern() {
    AxisPattern pattern;
    const CString name = CurrentLinetypeName();
    if (name.IsEmpty() || winEqualNoCase(name.GetString(), L"BYBLOCK")) return pattern;
    resbuf* record = acdbTblSearch(L"LTYPE", name.GetString(), 0);
    if (!record) return pattern;
    const double scale = RealVar(L"LTSCALE", 1.0) * RealVar(L"CELTSCALE", 1.0);
    for (const resbuf* item = record; item; item = item->rbnext)
        if (item->restype == 49) pattern.elements.push_back(item->resval.rreal * scale);
    acutRelRb(record);
    return pattern;
}

double AxisStartReach(const AxisPattern& pattern, double least) {
    const LongDash dash = LongestDash(pattern);
    return ReachAt(least, dash.middle, dash.period);
}

double AxisEndReach(const AxisPattern& pattern, double least) {
    const LongDash dash = LongestDash(pattern);
    // The centre lies at the middle of the long dash: its end is half a dash beyond.
    return ReachAt(least, dash.end - dash.middle, dash.period);
}

void DrawCentreAxis(const ads_point centre, double degrees, double back, double ahead) {
    const AxisPattern pattern = CurrentAxisPattern();
    const double start = AxisStartReach(pattern, back), end = AxisEndReach(pattern, ahead);
    const double angle = degrees * 3.14159265358979323846 / 180.0, dx = std::cos(angle), dy = std::sin(angle);
    const ads_point from = {centre[0] - start * dx, centre[1] - start * dy, centre[2]};
    const ads_point to = {centre[0] + end * dx, centre[1] + end * dy, centre[2]};
    CmdLine(from, to);
}

void DrawCentreCross(const ads_point centre, double left, double right, double down, double up) {
    DrawCentreAxis(centre, 0, left, right);
    DrawCentreAxis(centre, 90, down, up);
}
