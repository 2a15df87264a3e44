// Boundaries from selection sets, inside tests and trimming with BREAK.
#include "lispkit/boundary_trim_kit.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/boundary_crossings_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/intersection_sort_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/shape_intersections_kit.h"
#include "lispkit/shape_points.h"

using lispkit::Coincide;
using lispkit::KitPoint;
using lispkit::KitPoints;

namespace {

// Cuts LINEs, ARCs and CIRCLEs at a closed boundary by collecting crossing points, sorting them
// into pairs and sending BREAK for the pairs that lie inside. Two paths share this idea.
// HideLinesInBoundary and BreakLinesInBoundary build a boundary list from a selection set and walk
// the LINEs through WalkBoundaryLines. TrimAtBoundary takes ready segment, arc and circle lists
// and hands each entity to a routine for its type. Inside tests count crossings along a ray, so
// the ray must reach past the boundary. Redrawn parts are found as the newest entity in the
// drawing, which makes the order of commands matter.
constexpr double kPi = 3.14159265358979323846;

// Takes the first item with code 0 or RTDXF0 that carries text, because entity lists may mark the
// type with either code. An empty list or one without such an item gives an empty name.
std::wstring TypeOf(const resbuf* list) {
    for (; list; list = list->rbnext)
        if ((list->restype == 0 || list->restype == RTDXF0) && list->resval.rstring) return list->resval.rstring;
    return L"";
}

bool IsType(const resbuf* list, const ACHAR* type) { return _wcsicmp(TypeOf(list).c_str(), type) == 0; }

// The cast only satisfies the lookup's signature; the result is const again. Callers that cannot
// rely on the group being present test the result for null.
const resbuf* Group(const resbuf* list, int code) { return FindResbufByCode(const_cast<resbuf*>(list), code); }

bool IsPointItem(const resbuf* rb) { return rb && (rb->restype == RT3DPOINT || rb->restype == RTPOINT); }

KitPoint PointOfItem(const resbuf* rb) {
    KitPoint p;
    p.p[0] = rb->resval.rpoint[0];
    p.p[1] = rb->resval.rpoint[1];
    // An RTPOINT item is two-dimensional, so its z is set to zero and not read.
    p.p[2] = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
    return p;
}

// Returns false only when the set's length cannot be read; an entity without a name or list is
// skipped and the walk goes on. The length is read once, so entities added to the same set by the
// visitor do not lengthen the walk.
template <class Visit>
bool ForEachInSet(const ads_name set, Visit visit) {
    int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM) return false;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) != RTNORM) continue;
        resbuf* list = acdbEntGet(entity);
        if (!list) continue;
        visit(entity, list);
        // The list is released right after the visit, so a visitor must copy whatever it wants to
        // keep.
        acutRelRb(list);
    }
    return true;
}

// A ray from inside a closed boundary leaves it an odd number of times: one crossing gives 0,
// inside; none or two give 1, outside.
int ParityOutside(size_t count) { return count % 2 == 1 ? 0 : 1; }

// The end of the +x ray from the point.
void RayEnd(const ads_point point, double length, ads_point end) { acutPolar(point, 0, length, end); }

struct Box {
    double minX, maxX, minY, maxY;
    // Both points beyond one side of the box.
    bool Misses(const ads_point s, const ads_point e) const {
        // A quick rejection that may let a segment through without contact. With a box from 0 to
        // 10 both ways, (-5,8)-(5,18) passes the upper left corner, yet no single side has both
        // ends beyond it, so the result is false and the exact intersection decides.
        return (s[0] < minX && e[0] < minX) || (s[0] > maxX && e[0] > maxX) || (s[1] < minY && e[1] < minY) ||
               (s[1] > maxY && e[1] > maxY);
    }
    bool Holds(const ads_point p) const { return minX <= p[0] && p[0] <= maxX && minY <= p[1] && p[1] <= maxY; }
};

// The break points of a LINE from S to E against a boundary list, ordered from E, with
// the ends that lie inside moved just outside and added.
KitPoints LineBreakPoints(const ads_point s, const ads_point e, const resbuf* boundary, const Box& box, double ray) {
    resbuf* hits = SegmentBoundaryIntersections(s, e, boundary);
    // The reference point is state shared with DistanceFromSortPoint and has to be set before the
    // sort. Sorting from E makes neighbouring points the two ends of one stretch.
    SetSortReferencePoint(e);
    hits = SortResbufsByKey(hits, DistanceFromSortPoint);
    KitPoints points = lispkit::PointsFromChain(hits);
    FreeResbufs(hits);
    ads_point probe;
    // The probe sits 1e-4 from the end towards the other end, so the test speaks for the body of
    // the line and not for an end that may lie exactly on the boundary.
    acutPolar(e, acutAngle(e, s), 1e-4, probe);
    if (box.Holds(e) && IsOutsideBoundaryList(probe, ray, boundary) == 0) {
        KitPoint beyond;
        // The added point lies 1e-4 beyond the end, so the break takes the end with it. For
        // (5,5)-(15,5) and a square from 0 to 10, the crossing (10,5) is joined by (4.9999,5), and
        // the pair removes everything from x = 10 back to the start.
        acutPolar(e, acutAngle(s, e), 1e-4, beyond.p);
        // E is where the sort began, so its extra point goes first; the one for S goes last. Other
        // positions would shift the pairing.
        points.insert(points.begin(), beyond);
    }
    acutPolar(s, acutAngle(s, e), 1e-4, probe);
    if (box.Holds(s) && IsOutsideBoundaryList(probe, ray, boundary) == 0) {
        KitPoint beyond;
        acutPolar(s, acutAngle(e, s), 1e-4, beyond.p);
        points.push_back(beyond);
    }
    return points;
}

void DrawDashed(const ads_point a, const ads_point b) {
    CmdColorFromVar(L"DIMCLRD");
    SetGroupLinetype(L"dashed");
    CmdLine(a, b);
}

// The RTLB to RTLE group passes the entity together with a pick point, as a user's pick would.
// BREAK would take that pick as the first break point; the F option asks for both points
// explicitly.
void BreakEntityBetween(const ads_name entity, const ads_point a, const ads_point b) {
    acedCommandS(RTSTR, L"_BREAK", RTLB, RTENAME, entity, RTPOINT, a, RTLE, RTSTR, L"F", RTPOINT, a, RTPOINT, b,
                 RTNONE);
}

// Collects the boundary once, then gives perLine the ordered break points of each LINE that the
// box test lets through. The list is a copy of the geometry, so breaking entities during the walk
// does not change it. It is released only after the walk, since the visitor reads it throughout.
template <class PerLine>
void WalkBoundaryLines(const ads_name lines, const ads_name boundarySet, PerLine perLine) {
    Box box{};
    resbuf* boundary = CollectBoundary(boundarySet, box.minX, box.maxX, box.minY, box.maxY);
    if (!boundary) return;
    // Twice the diagonal of the box, so a ray from a point in the box ends outside it. A box of 10
    // by 10 gives about 28.3.
    double ray = 2 * std::sqrt(std::pow(box.maxX - box.minX, 2) + std::pow(box.maxY - box.minY, 2));
    ForEachInSet(lines, [&](const ads_name entity, const resbuf* list) {
        if (!IsType(list, L"LINE")) return;
        const resbuf* s = Group(list, 10);
        const resbuf* e = Group(list, 11);
        if (!s || !e || box.Misses(s->resval.rpoint, e->resval.rpoint)) return;
        perLine(entity, LineBreakPoints(s->resval.rpoint, e->resval.rpoint, boundary, box, ray));
    });
    acutRelRb(boundary);
}

// Takes over the items in both cases: they join the caller's chain, or are released when the
// caller passed no chain to fill.
void Append(resbuf** result, resbuf* items) {
    if (result)
        *result = AppendResbufs(*result, items);
    else
        FreeResbufs(items);
}

// Works on the newest entity in the drawing, so it must follow the drawing command directly. A nil
// set means that nobody collects the parts, and nothing is added.
void AddLastToSet(const ads_name set) {
    ads_name last, result;
    if (!ads_name_nil(set) && acdbEntLast(last) == RTNORM) acedSSAdd(last, set, result);
}

void CopyInPlaceToSet(const ads_name entity, const ads_name set) {
    const ads_point origin = {0, 0, 0};
    // Base point and target are both the origin, which leaves the copy exactly on the original.
    // The empty string ends the object selection, and "non" turns object snap off for the point
    // that follows, so nearby geometry cannot shift it.
    acedCommandS(RTSTR, L"_COPY", RTENAME, entity, RTSTR, L"", RTSTR, L"non", RT3DPOINT, origin, RTSTR, L"non",
                 RT3DPOINT, origin, RTNONE);
    AddLastToSet(set);
}

void Erase(const ads_name entity) { acedCommandS(RTSTR, L"_ERASE", RTENAME, entity, RTSTR, L"", RTNONE); }

}  // namespace

resbuf* CollectBoundary(const ads_name selectionSet, double& minX, double& maxX, double& minY, double& maxY) {
    minX = maxX = minY = maxY = 0;
    // The first end point starts the box. Without this flag the zeros set above would count as a
    // point, and a boundary from (5,5) to (8,8) would get a box reaching down to 0.
    bool boxStarted = false;
    // Lines and arcs can come in any order in the set, so two chains grow side by side and are
    // joined at the end. Each begins with its opening brace, so appending never has to replace the
    // head and the return value can be ignored inside the walk.
    resbuf* lineGroup = acutBuildList(RTSTR, L"{", 0);
    resbuf* arcGroup = acutBuildList(RTSTR, L"{", 0);
    bool measured = ForEachInSet(selectionSet, [&](const ads_name, const resbuf* list) {
        if (IsType(list, L"LINE")) {
            const resbuf* s = Group(list, 10);
            const resbuf* e = Group(list, 11);
            if (!s || !e) return;
            for (const resbuf* p : {s, e}) {
                double x = p->resval.rpoint[0], y = p->resval.rpoint[1];
                if (!boxStarted) {
                    minX = maxX = x;
                    minY = maxY = y;
                    boxStarted = true;
                }
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            AppendResbufs(lineGroup, acutBuildList(RT3DPOINT, s->resval.rpoint, RT3DPOINT, e->resval.rpoint, 0));
        } else if (IsType(list, L"ARC")) {
            const resbuf* c = Group(list, 10);
            const resbuf* r = Group(list, 40);
            const resbuf* a1 = Group(list, 50);
            const resbuf* a2 = Group(list, 51);
            if (!c || !r || !a1 || !a2) return;
            AppendResbufs(arcGroup, acutBuildList(RT3DPOINT, c->resval.rpoint, RTREAL, r->resval.rreal, RTREAL,
                                                  a1->resval.rreal, RTREAL, a2->resval.rreal, 0));
        }
    });
    // Nothing takes over the two started chains when the set has no readable length, so they are
    // released here.
    if (!measured) {
        acutRelRb(lineGroup);
        acutRelRb(arcGroup);
        return nullptr;
    }
    // Closes the line group and adds the empty middle group. The fixed sequence of braces is what
    // SegmentBoundaryIntersections counts on when it steps from the lines to the arcs.
    AppendResbufs(lineGroup, acutBuildList(RTSTR, L"}", RTSTR, L"{", RTSTR, L"}", 0));
    AppendResbufs(arcGroup, acutBuildList(RTSTR, L"}", 0));
    return AppendResbufs(lineGroup, arcGroup);
}

// Reads the list by position: point pairs from the second item on, then the arcs. Hits come in
// boundary order and not along the segment, so callers that need an order sort them.
resbuf* SegmentBoundaryIntersections(const ads_point start, const ads_point end, const resbuf* boundary) {
    if (!boundary) return nullptr;
    KitPoints hits;
    const resbuf* rb = boundary->rbnext;
    for (; IsPointItem(rb) && IsPointItem(rb->rbnext); rb = rb->rbnext->rbnext) {
        KitPoint a = PointOfItem(rb), b = PointOfItem(rb->rbnext), hit;
        // The argument 1 limits the intersection to both segments, so crossings on their
        // extensions do not count.
        if (acdbInters(start, end, a.p, b.p, 1, hit.p) == RTNORM) hits.push_back(hit);
    }
    // The line loop stops on the closing brace of the first group. Four steps pass "}", "{", "}"
    // and "{" and arrive at the first arc centre, or at the last "}" when there are no arcs, which
    // ends the next loop at once.
    for (int skip = 0; skip < 4 && rb; ++skip) rb = rb->rbnext;
    while (IsPointItem(rb)) {
        const resbuf* r = rb->rbnext;
        const resbuf* a1 = r ? r->rbnext : nullptr;
        const resbuf* a2 = a1 ? a1->rbnext : nullptr;
        // An arc needs its centre and three reals; an incomplete group ends the reading, and the
        // hits found so far are still returned.
        if (!r || !a1 || !a2 || r->restype != RTREAL || a1->restype != RTREAL || a2->restype != RTREAL) break;
        KitPoint centre = PointOfItem(rb);
        resbuf* arcHits =
            IntersectSegmentArc(start, end, centre.p, r->resval.rreal, a1->resval.rreal, a2->resval.rreal);
        KitPoints found = lispkit::PointsFromChain(arcHits);
        FreeResbufs(arcHits);
        hits.insert(hits.end(), found.begin(), found.end());
        rb = a2->rbnext;
    }
    return lispkit::PointsToChain(hits);
}

// Reads the entities afresh on every call, unlike the version that works on a collected boundary
// list. ARCs and other types in the set are passed over.
resbuf* SegmentSelSetIntersections(const ads_point start, const ads_point end, const ads_name selectionSet) {
    KitPoints hits;
    ForEachInSet(selectionSet, [&](const ads_name, const resbuf* list) {
        const resbuf* a = Group(list, 10);
        const resbuf* b = Group(list, 11);
        KitPoint hit;
        if (IsType(list, L"LINE") && a && b &&
            acdbInters(start, end, a->resval.rpoint, b->resval.rpoint, 1, hit.p) == RTNORM)
            hits.push_back(hit);
    });
    return lispkit::PointsToChain(hits);
}

resbuf* LineInnerIntersections(const ads_name line, const ads_name selectionSet) {
    resbuf* list = acdbEntGet(line);
    if (!list || !IsType(list, L"LINE")) {
        FreeResbufs(list);
        return nullptr;
    }
    ads_point s, e;
    // The end points are copied out because the list that holds them is released before they are
    // used.
    ads_point_set(Group(list, 10)->resval.rpoint, s);
    ads_point_set(Group(list, 11)->resval.rpoint, e);
    acutRelRb(list);
    resbuf* all = SegmentSelSetIntersections(s, e, selectionSet);
    KitPoints inner;
    for (const KitPoint& p : lispkit::PointsFromChain(all))
        if (!Coincide(p.p, s) && !Coincide(p.p, e)) inner.push_back(p);
    FreeResbufs(all);
    return lispkit::PointsToChain(inner);
}

// Only the set's LINEs are counted. The ray must be long enough to leave the shape: from (5,5) in
// a square from 0 to 10 a length of 3 would meet nothing and report outside.
int IsOutsideLineSet(const ads_point point, double rayLength, const ads_name selectionSet) {
    ads_point end;
    RayEnd(point, rayLength, end);
    resbuf* hits = SegmentSelSetIntersections(point, end, selectionSet);
    int count = CountResbufsKit(hits);
    FreeResbufs(hits);
    return ParityOutside(count);
}

int IsOutsideBoundaryList(const ads_point point, double rayLength, const resbuf* boundary) {
    ads_point end;
    RayEnd(point, rayLength, end);
    resbuf* hits = SegmentBoundaryIntersections(point, end, boundary);
    int count = CountResbufsKit(hits);
    FreeResbufs(hits);
    return ParityOutside(count);
}

int IsOutsideBoundary(const ads_point point, double rayLength, const resbuf* lines, const resbuf* circles,
                      const resbuf* arcs) {
    ads_point end;
    RayEnd(point, rayLength, end);
    resbuf* hits = SegmentBoundaryCrossingsNoTangent(point, end, lines, circles, arcs);
    int count = CountResbufsKit(hits);
    // A point on the boundary meets it at the start of its own ray. For (10,5) on the right edge
    // of a square from 0 to 10 that is the one hit; taking it off leaves 0, so the point counts as
    // outside. Only the first hit is compared.
    if (hits && Coincide(hits->resval.rpoint, point)) --count;
    FreeResbufs(hits);
    return ParityOutside(count);
}

// Cuts the points in pairs, beginning at the line's E end. The name is not renewed between breaks,
// so the loop relies on it still standing for the part towards S, where the next pair lies. A last
// point without a partner is ignored.
void HideLinesInBoundary(const ads_name lines, const ads_name boundarySet, int mode) {
    WalkBoundaryLines(lines, boundarySet, [&](const ads_name line, const KitPoints& points) {
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            acedCommandS(RTSTR, L"_BREAK", RTENAME, line, RTSTR, L"non", RT3DPOINT, points[i].p, RTSTR, L"non",
                         RT3DPOINT, points[i + 1].p, RTNONE);
            if (mode == 1) DrawDashed(points[i].p, points[i + 1].p);
        }
    });
}

// Ignores the points between the first and the last. With crossings at x = 9, 7, 3 and 1,
// HideLinesInBoundary removes 9 to 7 and 3 to 1, while this removes 9 to 1, including the stretch
// outside.
void BreakLinesInBoundary(const ads_name lines, const ads_name boundarySet, int mode) {
    WalkBoundaryLines(lines, boundarySet, [&](const ads_name line, const KitPoints& points) {
        if (points.empty()) return;
        BreakEntityBetween(line, points.front().p, points.back().p);
        if (mode == 1) DrawDashed(points.front().p, points.back().p);
    });
}

namespace {

// What the trim routines share during one TrimAtBoundary call. The lists and result chains belong
// to the caller; a result pointer may be null when that geometry is not wanted, and a zero
// resultSet means that no set was passed.
struct TrimContext {
    double ray;
    Box box;
    const resbuf* lines;
    const resbuf* arcs;
    const resbuf* circles;
    int mode;
    resbuf** lineResult;
    resbuf** arcResult;
    resbuf** circleResult;
    ads_name resultSet;

    bool Outside(const ads_point p) const { return IsOutsideBoundary(p, ray, lines, circles, arcs) == 1; }

    // A whole entity inside the boundary: removed, reported or copied by mode.
    void WholeInside(const ads_name entity, resbuf** result, resbuf* geometry) const {
        if (mode == 2) {
            FreeResbufs(geometry);
            CopyInPlaceToSet(entity, resultSet);
            return;
        }
        Erase(entity);
        if (mode == 1)
            Append(result, geometry);
        else
            FreeResbufs(geometry);
    }
};

// Turns a chain into points and releases it, so a routine's result can be passed in directly.
KitPoints Points(resbuf* chain) {
    KitPoints points = lispkit::PointsFromChain(chain);
    FreeResbufs(chain);
    return points;
}

resbuf* ArcGeometry(const ads_point centre, double radius, double start, double end) {
    return acutBuildList(RT3DPOINT, centre, RTREAL, radius, RTREAL, start, RTREAL, end, 0);
}

bool ArcBoxMisses(const TrimContext& t, const ads_point centre, double radius) {
    ads_point low, high;
    acutPolar(centre, 5 * kPi / 4, 1.2 * radius, low);
    acutPolar(centre, kPi / 4, 1.2 * radius, high);
    return t.box.Misses(low, high);
}

void TrimLine(const TrimContext& t, const ads_name line, const resbuf* list) {
    ads_point s, e;
    ads_point_set(Group(list, 10)->resval.rpoint, s);
    ads_point_set(Group(list, 11)->resval.rpoint, e);
    if (t.box.Misses(s, e)) return;
    // The segment is given from E to S, and the steps below treat the crossings as running in that
    // direction.
    KitPoints points = Points(SegmentBoundaryCrossings(e, s, t.lines, t.circles, t.arcs));
    if (points.empty()) {
        // Without a crossing the line lies wholly on one side, so testing one end settles it for
        // the entire line.
        if (!t.Outside(s)) t.WholeInside(line, t.lineResult, acutBuildList(RT3DPOINT, s, RT3DPOINT, e, 0));
        return;
    }
    // With both ends in the list, neighbouring points bound every stretch of the line. An end that
    // is already a crossing is not added twice, as that would shift the alternation of inside and
    // outside.
    if (!Coincide(points.front().p, e)) points.insert(points.begin(), KitPoint(e));
    if (!Coincide(points.back().p, s)) points.push_back(KitPoint(s));
    ads_point middle;
    for (int k = 0; k < 3; ++k) middle[k] = (points[0].p[k] + points[1].p[k]) / 2;
    // Stretches alternate between inside and outside, so testing the first one is enough. For
    // (-5,5)-(15,5) and a square from 0 to 10 the points have x = 15, 10, 0 and -5; the middle of
    // the first stretch, 12.5, is outside, so the loop starts at 1 and cuts 10 to 0.
    for (size_t i = t.Outside(middle) ? 1 : 0; i + 1 < points.size(); i += 2) {
        const double* a = points[i].p;
        const double* b = points[i + 1].p;
        BreakEntityBetween(line, a, b);
        if (t.mode == 1) Append(t.lineResult, acutBuildList(RT3DPOINT, a, RT3DPOINT, b, 0));
        if (t.mode == 2) {
            CmdLine(a, b);
            AddLastToSet(t.resultSet);
        }
    }
}

void TrimArc(const TrimContext& t, const ads_name arcEntity, const resbuf* list) {
    ads_point centre;
    ads_point_set(Group(list, 10)->resval.rpoint, centre);
    double radius = Group(list, 40)->resval.rreal;
    double start = Group(list, 50)->resval.rreal;
    double end = Group(list, 51)->resval.rreal;
    if (ArcBoxMisses(t, centre, radius)) return;
    KitPoint startPoint, endPoint;
    acutPolar(centre, start, radius, startPoint.p);
    acutPolar(centre, end, radius, endPoint.p);
    KitPoints points = Points(IntersectArcWithShapes(centre, radius, start, end, t.lines, t.circles, t.arcs));
    if (points.empty()) {
        if (!t.Outside(startPoint.p)) t.WholeInside(arcEntity, t.arcResult, ArcGeometry(centre, radius, start, end));
        return;
    }
    if (!Coincide(points.front().p, startPoint.p)) points.insert(points.begin(), startPoint);
    if (!Coincide(points.back().p, endPoint.p)) points.push_back(endPoint);
    ads_point chordMiddle, test;
    for (int k = 0; k < 3; ++k) chordMiddle[k] = (points[0].p[k] + points[1].p[k]) / 2;
    // The middle of the chord lies off the arc, so it is moved out to the radius along its
    // direction from the centre. With radius 2 and points at 0 and 90 degrees, (1,1) becomes about
    // (1.41,1.41).
    acutPolar(centre, acutAngle(centre, chordMiddle), radius, test);
    ads_name working;
    ads_name_set(arcEntity, working);
    for (size_t i = t.Outside(test) ? 1 : 0; i + 1 < points.size(); i += 2) {
        const double* a = points[i].p;
        const double* b = points[i + 1].p;
        BreakEntityBetween(working, a, b);
        // The pairs run from start to end, so the next one lies on the piece behind this break,
        // which is taken as the newest entity. This has to come before CmdArc, or the name would
        // stand for the redrawn arc.
        acdbEntLast(working);
        if (t.mode == 1) Append(t.arcResult, ArcGeometry(centre, radius, acutAngle(centre, a), acutAngle(centre, b)));
        if (t.mode == 2) {
            CmdArc(a, centre, b);
            AddLastToSet(t.resultSet);
        }
    }
}

void TrimCircle(const TrimContext& t, const ads_name circle, const resbuf* list) {
    ads_point centre;
    ads_point_set(Group(list, 10)->resval.rpoint, centre);
    double radius = Group(list, 40)->resval.rreal;
    if (ArcBoxMisses(t, centre, radius)) return;
    KitPoints points = Points(IntersectCircleWithShapes(centre, radius, t.lines, t.circles, t.arcs));
    if (points.empty()) {
        ads_point atZero;
        // A circle without crossings is wholly inside or outside, so any point on it will do; the
        // one at angle 0 is used.
        acutPolar(centre, 0, radius, atZero);
        if (!t.Outside(atZero))
            t.WholeInside(circle, t.circleResult, acutBuildList(RT3DPOINT, centre, RTREAL, radius, 0));
        return;
    }
    size_t first = 0;
    if (points.size() >= 2) {
        double a1 = acutAngle(centre, points[0].p);
        // A first crossing at angle 0 may be reported as nearly 2 pi. With a second one at 1.57
        // the middle would then be 3.93, on the other side of the circle; counted from 0 it is
        // 0.785, between the two points.
        if (std::fabs(a1 - 2 * kPi) < 1e-4) a1 = 0;
        double a2 = acutAngle(centre, points[1].p);
        ads_point test;
        acutPolar(centre, a1 + (a2 - a1) * 0.5, radius, test);
        if (t.Outside(test)) {
            // A circle has no ends, so the stretch from the last crossing round to the first is
            // closed by repeating the first point. With crossings at 90 and 270 degrees and an
            // outside middle at 180, the list becomes 90, 270, 90, and the cut runs from 270
            // through 0 to 90. A single crossing forms no pair and leaves the circle whole.
            points.push_back(points[0]);
            first = 1;
        }
    }
    ads_name working;
    ads_name_set(circle, working);
    for (size_t i = first, breaks = 0; i + 1 < points.size(); i += 2, ++breaks) {
        if (breaks > 0) acdbEntLast(working);
        const double* a = points[i].p;
        const double* b = points[i + 1].p;
        BreakEntityBetween(working, a, b);
        // What is cut from a circle is an arc, so it goes to the arc chain; the circle chain
        // receives whole circles only.
        if (t.mode == 1) Append(t.arcResult, ArcGeometry(centre, radius, acutAngle(centre, a), acutAngle(centre, b)));
        if (t.mode == 2) {
            CmdArc(a, centre, b);
            AddLastToSet(t.resultSet);
        }
    }
}

}  // namespace

void TrimAtBoundary(const ads_name selectionSet, double rayLength, double minX, double maxX, double minY, double maxY,
                    const resbuf* lines, const resbuf* arcs, const resbuf* circles, int mode, resbuf** lineResult,
                    resbuf** arcResult, resbuf** circleResult, const ads_name resultSet) {
    int32_t length = 0;
    if (acedSSLength(selectionSet, &length) != RTNORM) return;
    // Read before the walk, because the visitor changes all three settings for every entity.
    std::optional<std::wstring> color = lispkit::SysVarText(L"CECOLOR");
    std::optional<std::wstring> layer = lispkit::SysVarText(L"CLAYER");
    std::optional<std::wstring> linetype = lispkit::SysVarText(L"CELTYPE");
    TrimContext t{rayLength, {minX, maxX, minY, maxY}, lines, arcs, circles, mode, lineResult, arcResult, circleResult,
                  {0, 0}};
    if (resultSet) ads_name_set(resultSet, t.resultSet);
    ForEachInSet(selectionSet, [&](const ads_name entity, const resbuf* list) {
        const resbuf* ownLayer = Group(list, 8);
        const resbuf* ownColor = Group(list, 62);
        const resbuf* ownLinetype = Group(list, 6);
        // The redrawing commands use the current settings, so these are first set to the entity's
        // own and the new parts match the original. An entity list leaves out colour and linetype
        // when they follow the layer; 256 and "bylayer" stand for that case.
        SetCurrentLayer(ownLayer && ownLayer->resval.rstring ? ownLayer->resval.rstring : L"0");
        SetCurrentColor(ownColor ? ownColor->resval.rint : 256);
        SetGroupLinetype(ownLinetype && ownLinetype->resval.rstring ? ownLinetype->resval.rstring : L"bylayer");
        if (IsType(list, L"LINE"))
            TrimLine(t, entity, list);
        else if (IsType(list, L"ARC"))
            TrimArc(t, entity, list);
        else if (IsType(list, L"CIRCLE"))
            TrimCircle(t, entity, list);
    });
    // A setting that could not be read beforehand is left as the walk set it.
    if (color) lispkit::SetSysVarText(L"CECOLOR", *color);
    if (layer) lispkit::SetSysVarText(L"CLAYER", *layer);
    if (linetype) lispkit::SetSysVarText(L"CELTYPE", *linetype);
}
