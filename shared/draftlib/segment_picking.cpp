// Finding the segment of a picked curve, nested entities included.
#include "draftlib/segment_picking.h"

#include <cmath>

#include "ads/selection/entity_picks.h"
#include "ads/selection/object_snap.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"
#include "ge/ads_conversions.h"

namespace {

// Points have normally been snapped to the curve before this comparison, so it mainly has to
// absorb rounding.
constexpr double kOnCurve = 1e-6;

// Which segments a caller accepts; a segment of the other kind is passed over as if it were not
// there.
enum class Wanted { Any, Straight, Arc };

// The centre has a meaning only for kind 1, and a full circle has the same start and end.
struct Segment {
    int kind = -1;
    AcGePoint3d start, end, centre;
};

// The nesting matrix takes coordinates of the block that holds the entity to world coordinates.
// The point is already in world coordinates.
struct Selection {
    int status = RTERROR;
    ads_name entity = {0, 0};
    AcGePoint3d point;
    AcGeMatrix3d nesting;
};

// The parameter is a copy, so transforming it leaves the caller's point alone.
AcGePoint3d moved(AcGePoint3d p, const AcGeMatrix3d& m) { return p.transformBy(m); }

// Leaves the point unchanged when the snap finds nothing.
void snapNearest(AcGePoint3d& point, const ACHAR* mode) {
    ads_point snapped;
    if (acedOsnap(asDblArray(point), mode, snapped) == RTNORM) point = asPnt3d(snapped);
}

// The two modes snap at different moments. A given point is snapped first, so that the selection
// hits the curve; a point picked by the user is snapped afterwards, once it is known.
Selection select(const ACHAR* prompt, const AcGePoint3d& given, bool pickAtPoint) {
    Selection s;
    ads_point at = {given.x, given.y, given.z};
    if (pickAtPoint) {
        AcGePoint3d snapped = given;
        snapNearest(snapped, L"nea");
        ads_point_set(asDblArray(snapped), at);
    }
    ads_matrix xform;
    // The list of enclosing block references is not needed. It starts as null and is released
    // straight after the call, before the status is examined.
    resbuf* containers = nullptr;
    // The last flag, 1, makes the call use `at` as the pick point instead of asking the user.
    s.status = acedNEntSelP(pickAtPoint ? nullptr : prompt, s.entity, at, pickAtPoint ? 1 : 0, xform, &containers);
    acutRelRb(containers);
    // The matrix and the point are read only after a successful selection.
    if (s.status != RTNORM) return s;
    s.nesting = matrixFromAds(xform);
    s.point = asPnt3d(at);
    if (!pickAtPoint) snapNearest(s.point, L"NEA");
    return s;
}

// The polyline segment that holds the point, in world coordinates.
bool polylineSegment(const ads_name entity, const AcGePoint3d& point, const AcGeMatrix3d& nesting, Wanted wanted,
                     Segment& found) {
    CGeoEntity_DataPolyline record;
    if (ReadPolylineData(entity, record) != RTNORM) return false;
    int n = record.vertices.length();
    // An open polyline has one segment fewer than vertices; a closed one also runs from the last
    // vertex to the first.
    int count = record.IsClosed() ? n : n - 1;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& v = record.vertices[i];
        const AcGePoint3d& w = record.vertices[(i + 1) % n];
        // Vertices are stored in the coordinates of the enclosing block and the point is in world
        // coordinates, so they are moved before any distance is measured.
        AcGePoint3d a = moved(AcGePoint3d(v.x, v.y, 0), nesting);
        AcGePoint3d b = moved(AcGePoint3d(w.x, w.y, 0), nesting);
        double bulge = v.z;
        if (std::fabs(bulge) < 1e-6) {
            // Skipping here, inside the loop, lets the search go on to a later segment of the
            // wanted kind.
            if (wanted == Wanted::Arc) continue;
            AcGePoint3d foot, p = point, s = a, e = b;
            GetFootOnLine2P(foot, p, s, e);
            // The first match in vertex order wins, so of two neighbours on one straight line the
            // earlier is reported.
            if (foot.distanceTo(AcGePoint3d(point.x, point.y, 0)) < kOnCurve) {
                found = {0, a, b, AcGePoint3d()};
                return true;
            }
        } else {
            if (wanted == Wanted::Straight) continue;
            AcGePoint3d centre, first, second;
            // A segment for which no centre can be worked out is passed over.
            if (!GetBulgeArcCenter(a, b, -bulge, centre, first, second)) continue;
            // Brought to the height of the point, so that the distances to the centre compare as
            // radii in one plane.
            centre.z = first.z = second.z = point.z;
            if (std::fabs(centre.distanceTo(point) - centre.distanceTo(first)) < kOnCurve) {
                found = {1, first, second, centre};
                return true;
            }
        }
    }
    return false;
}

// Reads the groups of all supported types in one go and then branches on the type. A type that
// does not fit the wanted kind falls through to the error at the end.
int findSegment(const Selection& s, Wanted wanted, Segment& found) {
    resbuf* data = acdbEntGet(s.entity);
    if (!data) return RTERROR;
    CString type;
    GetResbufString(data, 0, type);
    AcGePoint3d p10, p11;
    double radius = 0, startAngle = 0, endAngle = 0;
    GetResbufPoint(data, 10, p10);
    GetResbufPoint(data, 11, p11);
    GetResbufReal(data, 40, radius);
    GetResbufReal(data, 50, startAngle);
    GetResbufReal(data, 51, endAngle);
    // The values are in local variables by now, so a single release serves each of the returns
    // below.
    acutRelRb(data);
    AcGePoint3d onStart, onEnd;
    if (type.CompareNoCase(L"LINE") == 0 && wanted != Wanted::Arc) {
        found = {0, moved(p10, s.nesting), moved(p11, s.nesting), AcGePoint3d()};
        return RTNORM;
    }
    if (type.CompareNoCase(L"ARC") == 0 && wanted != Wanted::Straight) {
        // The ends are worked out from centre, angle and radius in the block's own coordinates and
        // moved afterwards, because the angles and radius are stored for that system. Centre (5,
        // 0), radius 2 and angle 0 give (7, 0) before the move.
        GetPolarPoint(onStart, p10, startAngle, radius);
        GetPolarPoint(onEnd, p10, endAngle, radius);
        found = {1, moved(onStart, s.nesting), moved(onEnd, s.nesting), moved(p10, s.nesting)};
        return RTNORM;
    }
    if (type.CompareNoCase(L"CIRCLE") == 0 && wanted != Wanted::Straight) {
        // A circle has no ends, so its point at angle 0 stands for both: centre (60, 0) and radius
        // 5 give (65, 0) twice.
        GetPolarPoint(onStart, p10, 0.0, radius);
        found = {1, moved(onStart, s.nesting), moved(onStart, s.nesting), moved(p10, s.nesting)};
        return RTNORM;
    }
    // The kind is checked segment by segment here, since one polyline can hold both kinds.
    if (type.CompareNoCase(L"LWPOLYLINE") == 0)
        return polylineSegment(s.entity, s.point, s.nesting, wanted, found) ? RTNORM : RTERROR;
    return RTERROR;
}

int run(const ACHAR* prompt, AcGePoint3d& point, bool pickAtPoint, Wanted wanted, Segment& found) {
    Selection s = select(prompt, point, pickAtPoint);
    if (s.status != RTNORM) return s.status;
    // Written as soon as the selection succeeds, so the caller gets the picked point even when no
    // segment is found. The search itself uses the point with its z.
    point.set(s.point.x, s.point.y, 0);
    return findSegment(s, wanted, found);
}

}  // namespace

int GetSegmentAtPoint(AcGePoint3d& point, int& kind, AcGePoint3d& start, AcGePoint3d& end, AcGePoint3d& centre) {
    // Reset first, so that a failure reports no segment; the ends and the centre then keep their
    // old values.
    kind = -1;
    Segment found;
    int status = run(nullptr, point, true, Wanted::Any, found);
    if (status != RTNORM) return status;
    kind = found.kind;
    start = found.start;
    end = found.end;
    centre = found.centre;
    return RTNORM;
}

int PickLineSegment(const ACHAR* prompt, AcGePoint3d& point, AcGePoint3d& start, AcGePoint3d& end) {
    // The result goes through a local, so a cancelled or failed pick leaves the caller's start and
    // end alone.
    Segment found;
    int status = run(prompt, point, false, Wanted::Straight, found);
    if (status != RTNORM) return status;
    start = found.start;
    end = found.end;
    return RTNORM;
}

// A picked circle is accepted as well and comes back with start equal to end.
int PickArcSegment(const ACHAR* prompt, AcGePoint3d& point, AcGePoint3d& centre, AcGePoint3d& start,
                   AcGePoint3d& end) {
    Segment found;
    int status = run(prompt, point, false, Wanted::Arc, found);
    if (status != RTNORM) return status;
    centre = found.centre;
    start = found.start;
    end = found.end;
    return RTNORM;
}

int PickSegment(const ACHAR* prompt, AcGePoint3d& point, int& kind, AcGePoint3d& start, AcGePoint3d& end,
                AcGePoint3d& centre) {
    Segment found;
    int status = run(prompt, point, false, Wanted::Any, found);
    if (status != RTNORM) return status;
    // Written on success only; after a failure the kind keeps the value the caller had.
    kind = found.kind;
    start = found.start;
    end = found.end;
    centre = found.centre;
    return RTNORM;
}
