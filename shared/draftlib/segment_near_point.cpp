// Segments of curves under a point.
#include "draftlib/segment_near_point.h"

#include <cmath>
#include <numbers>

#include "ads/selection/object_snap.h"
#include "ads/selection/selection_sets.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/entity_queries.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "ge/ads_conversions.h"

namespace {

// Turns the unit vector along the radius by a quarter turn about the normal, which gives the
// tangent. An opposite normal gives the opposite direction.
AcGeVector3d tangentAt(const AcGePoint3d& point, const AcGePoint3d& centre, const AcGeVector3d& normal) {
    AcGeVector3d towards;
    GetUnitVector3d(towards, point, centre);
    return towards.rotateBy(std::numbers::pi / 2, normal);
}

// Tries the segments in vertex order and returns the first one within the tolerance. The point may
// already be snapped and flattened when nothing matches, while the other outputs are written only
// on a hit.
int polylineSegment(const ads_name entity, AcGePoint3d& point, double tolerance, AcGeVector3d& direction, int& kind,
                    AcGePoint3d& first, AcGePoint3d& second, double& radius) {
    CGeoEntity_DataPolyline record;
    int status = ReadPolylineData(entity, record);
    if (status != RTNORM) return status;
    ads_point snapped;
    // If the snap finds nothing, the point given by the caller is used as it is.
    if (acedOsnap(asDblArray(point), L"NEA", snapped) == RTNORM) point = asPnt3d(snapped);
    // The segments are built at z 0, so a height left in the point would count as distance from
    // them.
    point.z = 0;
    int n = record.vertices.length();
    // A closed polyline has one more segment, from the last vertex back to the first: 4 vertices
    // give 4 segments closed and 3 open. An open record without vertices gives -1, and the loop
    // does not run.
    int count = record.IsClosed() ? n : n - 1;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& v = record.vertices[i];
        // The remainder wraps the closing segment: with 4 vertices, i = 3 joins vertex 3 to vertex
        // 0.
        const AcGePoint3d& w = record.vertices[(i + 1) % n];
        AcGePoint3d a(v.x, v.y, 0), b(w.x, w.y, 0);
        // The z of a vertex record carries the bulge of the segment that starts there, not a
        // height. A bulge this small counts as straight.
        if (std::fabs(v.z) < 1e-6) {
            // Copies are passed to the foot calculation, so that the point and the segment ends
            // stay as they are for the lines below.
            AcGePoint3d foot, p = point, s = a, e = b;
            GetFootOnLine2P(foot, p, s, e);
            if (point.distanceTo(foot) < tolerance) {
                GetUnitVector3d(direction, a, b);
                kind = 0;
                first = a;
                second = b;
                return RTNORM;
            }
            continue;
        }
        AcGePoint3d centre, s, e;
        // The stored bulge goes in with its sign reversed, and s and e come back as the ends of
        // the arc for the length comparison below.
        GetBulgeArcCenter(a, b, -v.z, centre, s, e);
        centre.z = s.z = point.z;
        double r = centre.distanceTo(s);
        // Being near the full circle is not enough; the two partial lengths must also add up to
        // the whole arc. On a half circle of radius 10, a point halfway gives 15.7 + 15.7 = 31.4
        // and passes. A point on the opposite half gives 47.1 + 47.1, far more than 31.4, and is
        // rejected.
        if (std::fabs(point.distanceTo(centre) - r) < tolerance &&
            std::fabs(GetArcLength(centre, s, point) + GetArcLength(centre, point, e) - GetArcLength(centre, s, e)) <
                tolerance) {
            direction = tangentAt(point, centre, AcGeVector3d::kZAxis);
            kind = 1;
            // An arc reports its centre and radius; `second` keeps the caller's value.
            first = centre;
            radius = r;
            return RTNORM;
        }
    }
    return RTNONE;
}

}  // namespace

int GetEntitySegmentAtPoint(const ads_name entity, AcGePoint3d& point, double tolerance, AcGeVector3d& direction,
                            int& kind, AcGePoint3d& first, AcGePoint3d& second, double& radius) {
    // Set before anything can fail, so that each early return below reports no segment.
    kind = -1;
    CString type;
    GetEntityTypeName(type, entity);
    if (type.CompareNoCase(L"LINE") == 0) {
        CGeoEntity_DataLine line;
        int status = ReadLineData(entity, line);
        if (status != RTNORM) return status;
        // A line has one direction along its whole length, so neither the point nor the tolerance
        // takes part here.
        GetUnitVector3d(direction, line.start, line.end);
        kind = 0;
        first = line.start;
        second = line.end;
        return RTNORM;
    }
    if (type.CompareNoCase(L"ARC") == 0 || type.CompareNoCase(L"CIRCLE") == 0) {
        AcGePoint3d centre;
        AcGeVector3d normal;
        double r = 0;
        // Both types are reduced to centre, radius and normal, so the tangent is worked out once
        // for the two.
        if (type.CompareNoCase(L"ARC") == 0) {
            CGeoEntity_DataArc arc;
            int status = ReadArcData(entity, arc);
            if (status != RTNORM) return status;
            centre = arc.center;
            r = arc.radius;
            normal = arc.normal.asVector();
        } else {
            CGeoEntity_DataCircle circle;
            int status = ReadCircleData(entity, circle);
            if (status != RTNORM) return status;
            centre = circle.center;
            r = circle.radius;
            normal = circle.normal.asVector();
        }
        // With both at z 0 the radius vector has no vertical part. The point is not tested against
        // the curve: the tangent is that of the circle about the centre through the point.
        centre.z = 0;
        point.z = 0;
        direction = tangentAt(point, centre, normal);
        kind = 1;
        first = centre;
        radius = r;
        return RTNORM;
    }
    if (type.CompareNoCase(L"LWPOLYLINE") == 0)
        return polylineSegment(entity, point, tolerance, direction, kind, first, second, radius);
    return RTNONE;
}

// Runs the same search and drops all but the direction. The point can still be changed, as in the
// full version.
int GetEntityDirAtPoint(const ads_name entity, AcGePoint3d& point, double tolerance, AcGeVector3d& direction) {
    int kind = -1;
    AcGePoint3d first, second;
    double radius = 0;
    return GetEntitySegmentAtPoint(entity, point, tolerance, direction, kind, first, second, radius);
}

int PickSegmentNearPoint(const AcGePoint3d& point, double tolerance, AcGeVector3d& direction, int& kind,
                         AcGePoint3d& first, AcGePoint3d& second, double& radius) {
    // Opposite corners of a square with sides of twice the tolerance: (10, 5) with 0.5 gives
    // (10.5, 5.5) and (9.5, 4.5).
    ads_point corner1 = {point.x + tolerance, point.y + tolerance, 0};
    ads_point corner2 = {point.x - tolerance, point.y - tolerance, 0};
    // Filter items are combined with "and" by default, and no entity has four types at once, so
    // the types are bracketed in an OR group.
    resbuf* filter = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"CIRCLE", RTDXF0,
                                   L"LWPOLYLINE", -4, L"OR>", 0);
    ads_name set;
    int status = acedSSGet(L"C", corner1, corner2, filter, set);
    // Released before the status is checked, so that both outcomes free it.
    acutRelRb(filter);
    if (status != RTNORM) return status;
    ads_name entity;
    // The search may move its point, so it works on a copy of the constant argument.
    AcGePoint3d at = point;
    // Only the first member of the set is examined; if the point misses it, the others are not
    // tried.
    if (acedSSName(set, 0, entity) == RTNORM)
        status = GetEntitySegmentAtPoint(entity, at, tolerance, direction, kind, first, second, radius);
    else
        status = RTNONE;
    acedSSFree(set);
    return status;
}
