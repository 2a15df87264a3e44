// Drawing wrappers and dimension wrappers over the host's commands.
#include "lispkit/command_wrappers_kit.h"

#include <cmath>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const ACHAR* kEnter = L"";

// Reads a real variable the way the leader arrow does: a short is widened, a real taken,
// anything else gives the fallback.
double RealOrShortVar(const ACHAR* name, double fallback) {
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(name, &value) != RTNORM) return fallback;
    if (value.restype == RTREAL) return value.resval.rreal;
    if (value.restype == RTSHORT) return value.resval.rint;
    // acedGetVar allocates the string for the caller, so it is released before the fallback is
    // returned.
    if (value.restype == RTSTR) std::free(value.resval.rstring);
    return fallback;
}

// Mode 2 is decimal notation and 3 the number of places, so 12.3456 becomes 12.346. The buffer
// starts empty, so a failed conversion gives an empty text.
std::wstring Decimal3(double value) {
    ACHAR text[504] = L"";
    acdbRToS(value, 2, 3, text, 504);
    return text;
}

// A null prefix or suffix counts as empty.
std::wstring Joined(const ACHAR* prefix, const std::wstring& middle, const ACHAR* suffix) {
    return (prefix ? prefix : L"") + middle + (suffix ? suffix : L"");
}

// One complete _DIM session: the kind of dimension, three points, the text, and "E" to leave the
// dimension mode. Without the "E" the host would stay at the Dim prompt and the next command would
// fail.
void DimLinear(const std::wstring& text, const ACHAR* kind, const ads_point p1, const ads_point p2,
               const ads_point p3) {
    acedCommandS(RTSTR, L"_DIM", RTSTR, kind, RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2, RTSTR, L"non",
                 RT3DPOINT, p3, RTSTR, text.c_str(), RTSTR, L"E", RTNONE);
}

// The token type tells the host what the name stands for, an entity (RTENAME) or a selection set
// (RTPICKS), so both public functions share this one. The first Enter ends the selection and the
// last ends the command.
void ChangeColor(int tokenType, const ads_name target, int color) {
    // 0 and 256 are the colour numbers for ByBlock and ByLayer. They are sent as words, the other
    // colours as numbers.
    if (color == 0 || color == 256) {
        acedCommandS(RTSTR, L"_CHPROP", tokenType, target, RTSTR, kEnter, RTSTR, L"C", RTSTR,
                     color == 0 ? L"BYBLOCK" : L"BYLAYER", RTSTR, kEnter, RTNONE);
    } else {
        acedCommandS(RTSTR, L"_CHPROP", tokenType, target, RTSTR, kEnter, RTSTR, L"C", RTSHORT, color, RTSTR, kEnter,
                     RTNONE);
    }
}

}  // namespace

// "non" turns object snap off for the one point after it. In the environment that leaves snap on,
// the host could otherwise pull an end to nearby geometry.
void CmdLine(const ads_point start, const ads_point end) {
    acedCommandS(RTSTR, L"_LINE", RTSTR, L"non", RT3DPOINT, start, RTSTR, L"non", RT3DPOINT, end, RTSTR, kEnter,
                 RTNONE);
}

void CmdArc(const ads_point start, const ads_point centre, const ads_point end) {
    // Nothing is drawn when the radius, the distance from start to centre, is 0.001 or less. The
    // end point needs no such test for size, as it only sets the angle at which the arc stops.
    if (acutDistance(start, centre) <= 0.001) return;
    acedCommandS(RTSTR, L"_arc", RTSTR, L"non", RT3DPOINT, start, RTSTR, L"C", RTSTR, L"NON", RT3DPOINT, centre, RTSTR,
                 L"NON", RT3DPOINT, end, RTNONE);
}

void CmdCircle(const ads_point centre, double radius) {
    acedCommandS(RTSTR, L"_circle", RTSTR, L"NON", RT3DPOINT, centre, RTREAL, radius, RTNONE);
}

// Draws a filled arrow as one polyline segment whose width grows from 0 at the tip to a third of
// its length. For a length of 6 the far end is 2 wide. The angle is in radians and points from the
// tip to the base.
void CmdArrowPline(const ads_point tip, double length, double angle) {
    ads_point end;
    acutPolar(tip, angle, length, end);
    acedCommandS(RTSTR, L"_PLINE", RTSTR, L"non", RT3DPOINT, tip, RTSTR, L"W", RTREAL, 0.0, RTREAL, length / 3, RTSTR,
                 L"non", RT3DPOINT, end, RTSTR, kEnter, RTNONE);
}

void CmdLeaderArrow(const ads_point tip, const ads_point toward) {
    double scale = RealOrShortVar(L"DIMSCALE", 1.0);
    // A DIMSCALE of 0 would shrink the arrow to nothing, so values that close to 0 count as 1.
    if (std::fabs(scale) < 1e-4) scale = 1.0;
    // With DIMASZ 2.5 and DIMSCALE 100 the arrow is 250 long and 83.33 wide at its base.
    double size = RealOrShortVar(L"DIMASZ", 1.0) * scale;
    ads_point base;
    acutPolar(tip, acutAngle(tip, toward), size, base);
    acedCommandS(RTSTR, L"_PLINE", RTSTR, L"non", RT3DPOINT, tip, RTSTR, L"W", RTREAL, 0.0, RTREAL, size / 3, RTSTR,
                 L"non", RT3DPOINT, base, RTSTR, kEnter, RTNONE);
    CmdLine(tip, toward);
}

// Sets count vertices between the ends, at equal steps and alternately left and right of the line,
// then fits a curve through them. From 0,0 to 40,0 with count 3 and offset 2 the step is 10 and
// the vertices are 10,2 then 20,-2 then 30,2. With count 0 the two ends remain.
void CmdWavyPline(const ads_point start, const ads_point end, int count, double offset) {
    double step = acutDistance(start, end) / (count + 1);
    double angle = acutAngle(start, end);
    struct Vertex {
        ads_point p;
    };
    std::vector<Vertex> vertices;
    vertices.push_back({{start[0], start[1], start[2]}});
    for (int i = 1; i <= count; ++i) {
        ads_point onLine;
        acutPolar(start, angle, i * step, onLine);
        Vertex v;
        acutPolar(onLine, i % 2 == 1 ? angle + kPi / 2 : angle - kPi / 2, offset, v.p);
        vertices.push_back(v);
    }
    vertices.push_back({{end[0], end[1], end[2]}});

    // A new polyline starts with the width last used, which the arrows above leave above 0. This
    // resets it, and it stays 0 afterwards.
    acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PLINEWID", RTREAL, 0.0, RTNONE);
    // The whole polyline goes in one run: a command must get all its input in the call
    // that starts it, or the host cancels it.
    resbuf* run = acutBuildList(RTSTR, L"_PLINE", 0);
    // Each new node is hung on the last one, so the points keep their order and the single release
    // of the head frees the whole chain.
    resbuf* tail = run;
    for (const Vertex& v : vertices) {
        tail->rbnext = acutBuildList(RT3DPOINT, v.p, 0);
        tail = tail->rbnext;
    }
    tail->rbnext = acutBuildList(RTSTR, kEnter, 0);
    acedCmdS(run);
    acutRelRb(run);
    // The newest entity is the polyline just drawn. "F" is the fit option, which turns the zigzag
    // into a smooth curve, and the Enter leaves PEDIT.
    ads_name last;
    if (acdbEntLast(last) == RTNORM) acedCommandS(RTSTR, L"PEDIT", RTENAME, last, RTSTR, L"F", RTSTR, kEnter, RTNONE);
}

// PDMODE is 3, a cross, while the point is drawn, and is set to 0 afterwards. It is one setting
// for all points of the drawing, not a property of this one.
void CmdMarkPoint(const ads_point point) {
    acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PDMODE", RTSHORT, 3, RTNONE);
    acedCommandS(RTSTR, L"_POINT", RT3DPOINT, point, RTNONE);
    acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PDMODE", RTSHORT, 0, RTNONE);
}

void MarkPointList(const resbuf* chain) {
    acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PDMODE", RTSHORT, 3, RTNONE);
    // Nodes of other types are passed over, so a mixed list can be given. A null chain draws
    // nothing.
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == RT3DPOINT)
            acedCommandS(RTSTR, L"POINT", RTSTR, L"non", RT3DPOINT, rb->resval.rpoint, RTNONE);
    acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PDMODE", RTSHORT, 0, RTNONE);
}

// The point is drawn in whatever PDMODE is current, unlike in the two functions above. A null
// label prints as empty.
void PrintAndMarkPoint(const ads_point point, const ACHAR* label) {
    acutPrintf(L"\n%s=%f,%f,%f.", label ? label : L"", point[0], point[1], point[2]);
    acedCommandS(RTSTR, L"_POINT", RT3DPOINT, point, RTNONE);
}

void ChangeEntityColor(const ads_name entity, int color) { ChangeColor(RTENAME, entity, color); }

void ChangeSelSetColor(const ads_name selectionSet, int color) { ChangeColor(RTPICKS, selectionSet, color); }

void CmdDimNumber(double value, const ACHAR* kind, const ads_point p1, const ads_point p2, const ads_point p3,
                  int diameterFlag) {
    // %%c is the control code for the diameter sign. Only a flag of exactly 1 adds it.
    DimLinear((diameterFlag == 1 ? L"%%c" : L"") + Decimal3(value), kind, p1, p2, p3);
}

void CmdDimText(const ACHAR* prefix, double value, const ACHAR* suffix, const ACHAR* kind, const ads_point p1,
                const ads_point p2, const ads_point p3) {
    DimLinear(Joined(prefix, Decimal3(value), suffix), kind, p1, p2, p3);
}

void CmdDimMeasured(const ACHAR* prefix, const ACHAR* suffix, const ACHAR* kind, const ads_point p1, const ads_point p2,
                    const ads_point p3) {
    // The host replaces "<>" with the length it measures, so this text follows the geometry, while
    // the variants with a value show the number passed in.
    DimLinear(Joined(prefix, L"<>", suffix), kind, p1, p2, p3);
}

namespace {
void DimAngularWithText(const std::wstring& text, const ads_point vertex, const ads_point first,
                        const ads_point second, const ads_point arcLocation) {
    // _DIM1 takes a single dimension and returns to the command prompt, so no "E" is sent here.
    // The Enter after "ang" skips picking an object and asks for the vertex and the two directions
    // instead.
    acedCommandS(RTSTR, L"_DIM1", RTSTR, L"ang", RTSTR, kEnter, RTSTR, L"non", RT3DPOINT, vertex, RTSTR, L"non",
                 RT3DPOINT, first, RTSTR, L"non", RT3DPOINT, second, RTSTR, L"non", RT3DPOINT, arcLocation, RTSTR,
                 text.c_str(), RTSTR, kEnter, RTNONE);
}
}  // namespace

void CmdDimAngular(double angle, const ads_point vertex, const ads_point first, const ads_point second,
                   const ads_point arcLocation) {
    ACHAR degrees[504] = L"";
    // Mode 0 is decimal degrees with up to 3 places. The angle comes in radians, so pi/4 reads as
    // 45 degrees, and %%d adds the degree sign.
    acdbAngToS(angle, 0, 3, degrees, 504);
    DimAngularWithText(std::wstring(degrees) + L"%%d", vertex, first, second, arcLocation);
}

void CmdDimAngleDms(double angle, const ads_point vertex, const ads_point first, const ads_point second,
                    const ads_point arcLocation) {
    ACHAR dms[504] = L"";
    acdbAngToS(angle, 1, 4, dms, 504);
    std::wstring text;
    // Mode 1 writes degrees, minutes and seconds with a plain "d" after the degrees. Each "d" is
    // swapped for the degree sign's code, so 30d15'0" becomes 30%%d15'0".
    for (const ACHAR* c = dms; *c; ++c) text += *c == L'd' ? std::wstring(L"%%d") : std::wstring(1, *c);
    DimAngularWithText(text, vertex, first, second, arcLocation);
}

void CmdDimDiameter(const ACHAR* prefix, double value, const ACHAR* suffix, const ads_name entity,
                    const ads_point pick) {
    std::wstring text = Joined(prefix, Decimal3(value), suffix);
    // RTLB and RTLE enclose the entity and the pick point as one answer, which tells the host
    // where on the curve it was picked. The same point is then sent again to place the text.
    acedCommandS(RTSTR, L"_DIM", RTSTR, L"dia", RTLB, RTENAME, entity, RT3DPOINT, pick, RTLE, RTSTR, text.c_str(),
                 RT3DPOINT, pick, RTSTR, L"E", RTNONE);
}

void CmdDimRadius(const ACHAR* prefix, double value, const ACHAR* suffix, const ads_name entity, const ads_point pick) {
    // Uses the pick point as the text position too.
    CmdDimRadiusAt(prefix, value, suffix, entity, pick, pick);
}

void CmdDimRadiusAt(const ACHAR* prefix, double value, const ACHAR* suffix, const ads_name entity, const ads_point pick,
                    const ads_point textPoint) {
    std::wstring text = Joined(prefix, Decimal3(value), suffix);
    // The text point follows "non" and so stays where the caller put it. The pick point is inside
    // the list, as part of the selection.
    acedCommandS(RTSTR, L"_DIM", RTSTR, L"rad", RTLB, RTENAME, entity, RT3DPOINT, pick, RTLE, RTSTR, text.c_str(),
                 RTSTR, L"non", RT3DPOINT, textPoint, RTSTR, L"E", RTNONE);
}
