/*
 * Breaks and merges dimensions by rewriting the definition points in their entity lists, and joins
 * two TEXT strings. A break copies the dimension onto itself: the original keeps the part from its
 * first origin or ray to the break point, and the copy takes the rest. A merge stretches the first
 * dimension over the second and erases the second. The geometry helpers change only the lists held
 * by EntityData, so the drawing changes when write() is called. Angular work measures angles
 * counterclockwise from the first ray, starting from FrameOf, which gives both angular kinds one
 * common shape.
 */
#include "draftcmd/frame/dimtools/dimension_break_merge.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/drive_geometry.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// The low five bits hold the kind and the higher bits are flags: a value of 33 gives 1, an aligned
// dimension.
int KindOf(const EntityData& data) { return data.integer(70) & 31; }
bool IsLinear(int kind) { return kind == 0 || kind == 1; }
bool IsAngular(int kind) { return kind == 2 || kind == 5; }

// The angle from v to p in [0, 2π), a value within 1e-4 of 2π taken as 0.
double AngleFrom(const AcGePoint3d& v, const AcGePoint3d& p) {
    double a = AngleFromTo(v, p);
    if (a < 0) a += kTwoPi;
    // A ray along the zero direction can compute as just under a full turn; taken as it is, it
    // would sort behind the other rays.
    if (std::fabs(a - kTwoPi) < 1e-4) a = 0;
    return a;
}

// Lifts an angle past the start of the sweep so that plain comparison gives the order: 10° seen
// from 350° becomes 370°. Both arguments have to lie in [0, 2π).
double After(double angle, double from) { return angle < from ? angle + kTwoPi : angle; }

// The direction of a linear dimension's line: its rotation (rotated) or from its first
// origin to its second (aligned).
double LinearDirection(const EntityData& data) {
    return KindOf(data) == 0 ? data.real(50) : AngleFromTo(data.point(13), data.point(14));
}

AcGePoint3d FootOn(const AcGePoint3d& linePoint, double direction, const AcGePoint3d& p) {
    AcGePoint3d foot = p;
    // The second line is perpendicular to the first, so the two are never parallel.
    IntersectDirectedLines(linePoint, direction, p, direction + kPi / 2, foot);
    return foot;
}

// The vertex, the rays' points and the arc point of an angular dimension.
struct AngularFrame {
    AcGePoint3d vertex, first, second, arc;
};

bool FrameOf(const EntityData& data, AngularFrame& frame) {
    if (KindOf(data) == 5) {
        frame = {data.point(15), data.point(13), data.point(14), data.point(10)};
        return true;
    }
    const AcGePoint3d p13 = data.point(13), p14 = data.point(14), p10 = data.point(10), p15 = data.point(15);
    if (!IntersectDirectedLines(p13, AngleFromTo(p13, p14), p10, AngleFromTo(p10, p15), frame.vertex)) return false;
    frame.first = p10;
    frame.second = p14;
    frame.arc = data.point(11);
    return true;
}

AcGePoint3d OnRay(const AcGePoint3d& vertex, double angle, const AcGePoint3d& keepDistanceOf) {
    return PolarPoint(vertex, angle, Distance2d(vertex, keepDistanceOf));
}

// Turns a point about the vertex without changing its distance from it, so the lengths along the
// ray stay as they were. A group absent from the list is skipped.
void TurnOntoRay(const EntityData& data, int code, const AcGePoint3d& vertex, double angle) {
    resbuf* item = data.item(code);
    if (item) StoreItemPoint(item, OnRay(vertex, angle, ItemPoint(item)));
}

void SetPoint(const EntityData& data, int code, const AcGePoint3d& p) {
    if (resbuf* item = data.item(code)) StoreItemPoint(item, p);
}

bool IsDimension(const ads_name entity) {
    EntityData data(entity);
    return data && data.isType(L"DIMENSION");
}

// Both pieces keep group 10 and so stay on the same dimension line. With origins (0,0) and
// (100,0), the line at y = 20 and a break at (40,35), the foot is (40,20); adding the offset
// (0,-20) of each old origin from its own foot gives (40,0) as the new origin of both pieces.
void BreakLinear(const EntityData& e, const EntityData& c, const AcGePoint3d& p) {
    const AcGePoint3d d = e.point(10), x1 = e.point(13), x2 = e.point(14);
    const double theta = LinearDirection(e);
    const AcGePoint3d b = FootOn(d, theta, p), f1 = FootOn(d, theta, x1), f2 = FootOn(d, theta, x2);
    SetPoint(e, 14, b + (x1 - f1));
    SetPoint(c, 13, b + (x2 - f2));
}

void BreakAngular(const EntityData& e, const EntityData& c, const AcGePoint3d& point) {
    AngularFrame frame;
    if (!FrameOf(e, frame)) return;
    const AcGePoint3d& v = frame.vertex;
    const double a = AngleFrom(v, frame.first);
    // All three angles are lifted past the first ray, so they can be compared and subtracted
    // without a jump at zero.
    const double b = After(AngleFrom(v, frame.second), a), m = After(AngleFrom(v, frame.arc), a),
                 p = After(AngleFrom(v, point), a);
    // Tells whether the arc point lies between the first and the second ray, going
    // counterclockwise.
    const bool inside = b > m;
    const double r = Distance2d(v, frame.arc);
    double s = b - p;
    // A break point beyond the second ray gives a negative rest, which is wrapped: 90° - 120°
    // becomes 330°.
    if (s < 0) s += kTwoPi;
    const double turn = inside ? 0.0 : kPi;
    // Each piece's arc point sits in the middle of its angle at the old radius, or on the opposite
    // side when the arc was not between the rays. Rays at 0° and 90° broken at 30° give middles at
    // 15° and 60°.
    const AcGePoint3d n1 = PolarPoint(v, a + (p - a) / 2 + turn, r), n2 = PolarPoint(v, p + s / 2 + turn, r);
    if (KindOf(e) == 5) {
        SetPoint(e, 10, n1);
        // The new ray point is as far from the vertex as the piece's remaining one, so both
        // extension lines of a piece start equally far out.
        SetPoint(e, 14, OnRay(v, p, frame.first));
        SetPoint(c, 13, OnRay(v, p, frame.second));
        SetPoint(c, 10, n2);
        return;
    }
    TurnOntoRay(e, 13, v, p);
    TurnOntoRay(e, 14, v, p);
    SetPoint(e, 16, n1);
    TurnOntoRay(c, 15, v, p);
    TurnOntoRay(c, 10, v, p);
    SetPoint(c, 16, n2);
}

// Of the four distances between an end of the first and an end of the second, the largest spans
// the merged dimension. The first keeps its end of that pair and its other origin moves to the
// second's end. For 0 to 40 and 40 to 100 the largest is 100, from origin 13 of the first to 14 of
// the second, so 14 moves to 100. A tie changes nothing, as with two identical dimensions.
void MergeLinear(const EntityData& e1, const EntityData& e2) {
    const double t1 = LinearDirection(e1), t2 = LinearDirection(e2);
    const AcGePoint3d d1 = e1.point(10), d2 = e2.point(10);
    const AcGePoint3d fa = FootOn(d1, t1, e1.point(13)), fb = FootOn(d1, t1, e1.point(14));
    const AcGePoint3d ga = FootOn(d2, t2, e2.point(13)), gb = FootOn(d2, t2, e2.point(14));
    const double dAA = Distance2d(fa, ga), dAB = Distance2d(fa, gb), dBA = Distance2d(fb, ga), dBB = Distance2d(fb, gb);
    if (dAA > dAB && dAA > dBA && dAA > dBB) SetPoint(e1, 14, e2.point(13));
    else if (dAB > dAA && dAB > dBA && dAB > dBB) SetPoint(e1, 14, e2.point(14));
    else if (dBA > dAA && dBA > dAB && dBA > dBB) SetPoint(e1, 13, e2.point(13));
    else if (dBB > dAA && dBB > dAB && dBB > dBA) SetPoint(e1, 13, e2.point(14));
}

// Two angles' separation as lines: a ray and its opposite are the same line.
double Separation(double x, double y) {
    double d = x - y;
    if (d < 0) d += kTwoPi;
    if (d > kPi) d = kTwoPi - d;
    // Applies only to nearly exact opposites; a separation of 170° stays 170°.
    if (std::fabs(d - kPi) < 1e-4) d = 0;
    return d;
}

// False when the second dimension's frame cannot be found or no ray is nearest.
bool MergeAngular(const EntityData& e1, const EntityData& e2) {
    AngularFrame f1, f2;
    if (!FrameOf(e1, f1) || !FrameOf(e2, f2)) return false;
    const double a2 = AngleFrom(f2.vertex, f2.first);
    const double b2 = After(AngleFrom(f2.vertex, f2.second), a2), m2 = After(AngleFrom(f2.vertex, f2.arc), a2);
    // The angle the second dimension really measures: the part between its rays, or the rest of
    // the circle when its arc lies on the other side.
    const double sweep2 = b2 > m2 ? b2 - a2 : kTwoPi - (b2 - a2);
    const double a1 = AngleFrom(f1.vertex, f1.first);
    const double b1 = After(AngleFrom(f1.vertex, f1.second), a1), m1 = After(AngleFrom(f1.vertex, f1.arc), a1);
    // The smallest separation shows which rays the two share. For 0° to 30° and 30° to 90° the
    // values are 30, 90, 0 and 60, so the first's second ray meets the second's first.
    const double s[4] = {Separation(a1, a2), Separation(a1, b2), Separation(b1, a2), Separation(b1, b2)};
    int nearest = -1;
    for (int i = 0; i < 4; ++i) {
        bool smallest = true;
        for (int j = 0; j < 4; ++j)
            if (j != i && !(s[i] < s[j])) smallest = false;
        if (smallest) {
            nearest = i;
            break;
        }
    }
    if (nearest < 0) return false;
    const bool inside1 = b1 > m1;
    const bool firstRay = nearest < 2;
    // The shared ray moves outward by the second's angle, which is 30° + 60° = 90° in the example
    // above. When the first measures the outer side, outward is the other direction, so the signs
    // swap.
    const double angle = firstRay ? (inside1 ? a1 - sweep2 : a1 + sweep2) : (inside1 ? b1 + sweep2 : b1 - sweep2);
    const bool threePoint = KindOf(e1) == 5;
    const int codes[2][2] = {{15, 10}, {13, 14}};  // the two-line dimension's first and second rays
    if (threePoint) {
        TurnOntoRay(e1, firstRay ? 13 : 14, f1.vertex, angle);
    } else {
        for (int code : codes[firstRay ? 0 : 1]) TurnOntoRay(e1, code, f1.vertex, angle);
    }
    return true;
}

// A pick of a dimension: false (with the message for another entity) when none.
bool PickDimension(const wchar_t* prompt, ads_name dimension) {
    ads_point at;
    if (acedEntSel(prompt, dimension, at) != RTNORM) return false;
    if (IsDimension(dimension)) return true;
    acutPrintf(L"\n您选择的不是尺寸。");
    return false;
}

}  // namespace

int BreakDimensionAt(const ads_name dimension, const ads_point point) {
    // Snaps would otherwise act on the base points given to COPY. The variable stays 0 on return.
    SetSysVarInt(L"OSMODE", 0);
    EntityData e(dimension);
    if (!e) return 1;
    const int kind = KindOf(e);
    // Tested before the copy is made, so a diameter or ordinate dimension leaves no duplicate
    // behind.
    if (!IsLinear(kind) && !IsAngular(kind)) return 1;
    const ads_point base = {0, 0, 0};
    // Equal base and target points put the copy exactly over the original.
    acedCommandS(RTSTR, L"copy", RTENAME, dimension, RTSTR, L"", RT3DPOINT, base, RT3DPOINT, base, RTNONE);
    ads_name copy;
    // If the last entity is still the original, no copy was made and editing it as the second half
    // would spoil it.
    if (acdbEntLast(copy) != RTNORM || ads_name_equal(copy, dimension)) return 1;
    EntityData c(copy);
    if (!c) return 1;
    const AcGePoint3d p(point[0], point[1], point[2]);
    if (IsLinear(kind)) BreakLinear(e, c, p);
    else BreakAngular(e, c, p);
    e.write();
    c.write();
    return 1;
}

// A linear and an angular dimension together are left alone. When two linear ones coincide the
// first stays unchanged and the second is still erased, which removes a duplicate.
int MergeDimensions(const ads_name first, const ads_name second) {
    EntityData e1(first), e2(second);
    if (!e1 || !e2) return 1;
    const int k1 = KindOf(e1), k2 = KindOf(e2);
    bool merged = false;
    if (IsLinear(k1) && IsLinear(k2)) {
        MergeLinear(e1, e2);
        merged = true;
    } else if (IsAngular(k1) && IsAngular(k2)) {
        MergeAngular(e1, e2);
        merged = true;
    }
    if (!merged) return 1;
    e1.write();
    acdbEntDel(second);
    return 1;
}

int BreakDimension() {
    BeginLispCommand();
    ads_name dimension;
    if (PickDimension(L"\n选择需断开的尺寸, 回车退出:", dimension)) {
        SetSysVarInt(L"OSMODE", 4095);
        ads_point p;
        if (acedGetPoint(nullptr, L"\n点取断开点：", p) == RTNORM) BreakDimensionAt(dimension, p);
    }
    EndLispCommand();
    acedRetVoid();
    return RTNORM;
}

int MergeTwoDimensions() {
    BeginLispCommand();
    ads_name first, second;
    if (PickDimension(L"\n选择第一个尺寸, 回车退出:", first) && PickDimension(L"\n选择第二个尺寸, 回车退出:", second)) {
        // Merging ends by erasing the second entity, which here would be the only one.
        if (ads_name_equal(first, second)) acedAlert(L"您选择的是同一个尺寸。");
        else MergeDimensions(first, second);
    }
    EndLispCommand();
    acedRetVoid();
    return RTNORM;
}

namespace {

// A nested pick of a single-line text; false when cancelled, unreadable or another kind
// (with the message). `outermost` is the outermost block reference holding it, when any.
bool PickText(const wchar_t* prompt, ads_name text, bool& inBlock, ads_name outermost) {
    ads_point at, xform[4];
    resbuf* references = nullptr;
    if (acedNEntSel(prompt, text, at, xform, &references) != RTNORM) return false;
    inBlock = references != nullptr;
    // The host lists the containing references from the innermost outward, so the last one stored
    // is the outermost. For a text outside blocks the caller's value is left as it was.
    for (const resbuf* item = references; item; item = item->rbnext)
        if (item->restype == RTENAME) ads_name_set(item->resval.rlname, outermost);
    acutRelRb(references);
    EntityData data(text);
    if (!data) return false;
    if (data.isType(L"TEXT")) return true;
    acutPrintf(L"\n您选择的不是TEXT文字.");
    acedAlert(L"\n您选择的不是TEXT文字.");
    return false;
}

}  // namespace

int MergeTexts() {
    ads_name first, second, firstBlock = {0, 0}, secondBlock = {0, 0};
    bool firstInBlock = false, secondInBlock = false;
    if (PickText(L"\n选择第一个文字:", first, firstInBlock, firstBlock)) {
        std::wstring appended;
        {
            // The string is copied out in its own scope, so the first entity's list is gone before
            // the second pick starts.
            EntityData data(first);
            const resbuf* item = data.item(1);
            appended = item && item->resval.rstring ? item->resval.rstring : L"";
        }
        if (PickText(L"\n选择第二个文字:", second, secondInBlock, secondBlock)) {
            EntityData data(second);
            resbuf* item = data.item(1);
            if (item) {
                const std::wstring joined = std::wstring(item->resval.rstring ? item->resval.rstring : L"") + appended;
                // The list owns its string, so the old one is released and the new one comes from
                // the host's allocator.
                free(item->resval.rstring);
                item->resval.rstring = acutNewString(joined.c_str());
                data.write();
                // A text in a block belongs to the definition, so the reference has to be
                // regenerated to show the new string. For the same reason a first text inside a
                // block is not erased, as it would vanish from each insertion.
                if (secondInBlock) acdbEntUpd(secondBlock);
                if (!firstInBlock) acdbEntDel(first);
            }
        }
    }
    acedRetVoid();
    return RTNORM;
}
