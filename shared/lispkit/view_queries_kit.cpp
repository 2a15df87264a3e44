// View corners, zoom-out and small queries.
#include "lispkit/view_queries_kit.h"

#include <optional>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "lispkit/lisp_symbols_kit.h"

namespace {

// Works out the rectangle of the current view and zooms out until a point lies in it, next to a
// few small conversions. ReadCorners serves both GetViewCorners and the loop in ZoomOutToPoint,
// which reads the corners again after each zoom and compares them exactly to notice a view that no
// longer changes.
struct Corners {
    double lowX, lowY, highX, highY;
    bool operator==(const Corners&) const = default;
};

std::optional<Corners> ReadCorners() {
    double centre[3], vsMax[3], vsMin[3];
    resbuf size;
    size.rbnext = nullptr;
    if (!hostGetVarPoint(L"VIEWCTR", centre) || !hostGetVarPoint(L"VSMAX", vsMax) || !hostGetVarPoint(L"VSMIN", vsMin))
        return std::nullopt;
    if (acedGetVar(L"VIEWSIZE", &size) != RTNORM || size.restype != RTREAL) return std::nullopt;
    double height = size.resval.rreal;
    double screenHeight = vsMax[1] - vsMin[1];
    if (screenHeight == 0) return std::nullopt;
    // VIEWSIZE gives only the height, so the width follows from the virtual screen's aspect.
    // Height 10 on a screen of 40 by 20 gives a half width of 10 / 2 * 40 / 20 = 10.
    double halfWidth = height / 2 * (vsMax[0] - vsMin[0]) / screenHeight;
    return Corners{centre[0] - halfWidth, centre[1] - height / 2, centre[0] + halfWidth, centre[1] + height / 2};
}

}  // namespace

resbuf* GetViewCorners() {
    std::optional<Corners> c = ReadCorners();
    if (!c) return nullptr;
    const ads_point low = {c->lowX, c->lowY, 0}, high = {c->highX, c->highY, 0};
    resbuf* list = acutBuildList(RTPOINT, low, RTPOINT, high, 0);
    acedRetList(list);
    return list;
}

void ZoomOutToPoint(const resbuf* pointItem) {
    if (!pointItem || pointItem->restype != RTPOINT) return;
    const double* p = pointItem->resval.rpoint;
    std::optional<Corners> c = ReadCorners();
    while (c && (c->lowX > p[0] || c->lowY > p[1] || p[0] > c->highX || p[1] > c->highY)) {
        // The factor is relative to the current view, so the visible height grows by 1 / 0.6, for
        // example from 6 to 10.
        acedCommandS(RTSTR, L"zoom", RTSTR, L"0.6x", RTNONE);
        std::optional<Corners> after = ReadCorners();
        if (after && *after == *c) return;  // the zoom changed nothing: stop rather than loop for ever
        // Corners that cannot be read end the loop here and lead to the return below.
        c = after;
    }
    if (!c) return;
    const ads_point low = {c->lowX, c->lowY, 0}, high = {c->highX, c->highY, 0}, point = {p[0], p[1], 0};
    resbuf* list = acutBuildList(RTPOINT, low, RTPOINT, high, RTPOINT, point, 0);
    acedRetList(list);
    // Nobody receives this chain from the function, so it is released here, unlike the one
    // GetViewCorners returns.
    acutRelRb(list);
}

double RoundToPlaces(double value, int places) {
    ACHAR text[133] = L"";
    // Mode 2 is decimal notation: 1.23456 with 2 places becomes "1.23" and is read back as 1.23.
    acdbRToS(value, 2, places, text);
    return _wtof(text);
}

int GetHostGeneration() {
    std::optional<std::wstring> version = lispkit::SysVarText(L"acadver");
    // _wtof stops at the first character that is not part of a number, so a letter after the
    // version does no harm.
    return version && _wtof(version->c_str()) > 12 ? 13 : 12;
}

int IsDrawingCheckOn() { return lispkit::SymbolShort(L"chkdrawing").value_or(0) == 1 ? 1 : 0; }
