// Transforms of the entity-data records: points moved directly, arcs and bulged
// segments rebuilt from three transformed points on them.
#include <cmath>

#include "draftlib/geo_entity_data.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr double kZeroBulge = 1e-6;

AcGePoint3d transformed(AcGePoint3d p, const AcGeMatrix3d& m) { return p.transformBy(m); }

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// Transforms a chain of bulged vertices (x, y, bulge) in place; with `closed` the last
// vertex's segment runs back to the first.
void transformBulgedVertices(AcGePoint3dArray& vertices, bool closed, const AcGeMatrix3d& m) {
    const AcGePoint3dArray before = vertices;
    int n = before.length();
    for (int i = 0; i < n; ++i) {
        AcGePoint3d vertex = flat(before[i]);
        double bulge = before[i].z;
        bool last = i == n - 1;
        if ((last && !closed) || std::fabs(bulge) < kZeroBulge) {
            // A straight segment (or the end of an open chain): the vertex moves as a point.
            AcGePoint3d moved = transformed(vertex, m);
            vertices[i].set(moved.x, moved.y, bulge);
            continue;
        }
        AcGePoint3d next = flat(before[last ? 0 : i + 1]);
        AcGePoint3d centre, first, second;
        if (!GetBulgeArcCenter(vertex, next, -bulge, centre, first, second)) continue;
        double radius = centre.distanceTo(first);
        double a = GetAngle(centre, first);
        AcGePoint3d middle;
        GetPolarPoint(middle, centre, a + GetAngleDelta(a, GetAngle(centre, second)) / 2, radius);
        AcGePoint3d t1 = transformed(vertex, m), t2 = transformed(middle, m), t3 = transformed(next, m);
        AcGePoint3d newCentre, ccwFirst, ccwSecond;
        double newBulge = bulge;
        if (GetArcBulge3P(t1, t2, t3, newCentre, ccwFirst, ccwSecond, newBulge) &&
            t1.distanceTo(ccwFirst) > t1.distanceTo(ccwSecond))
            newBulge = -newBulge;
        vertices[i].set(t1.x, t1.y, newBulge);
    }
}

}  // namespace

void CGeoEntity_DataLine::TransformBy(const AcGeMatrix3d& matrix) {
    start.transformBy(matrix);
    end.transformBy(matrix);
}

double CGeoEntity_DataCircle::TransformBy(const AcGeMatrix3d& matrix) {
    center.transformBy(matrix);
    radius *= matrix.scale();
    return radius;
}

void CGeoEntity_DataCircle::GetDiagonalPoints(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const {
    GetPolarPoint(lowerLeft, center, DegToRad(225), radius);
    GetPolarPoint(upperRight, center, DegToRad(45), radius);
}

void CGeoEntity_DataArc::TransformBy(const AcGeMatrix3d& matrix) {
    AcGePoint3d s, e, mid;
    GetPolarPoint(s, center, startAngle, radius);
    GetPolarPoint(e, center, endAngle, radius);
    GetPolarPoint(mid, center, startAngle + GetAngleDelta(startAngle, endAngle) / 2, radius);
    s.transformBy(matrix);
    e.transformBy(matrix);
    mid.transformBy(matrix);
    AcGePoint3d newCentre, first, second;
    if (!GetCircleCenter3P(s, mid, e, newCentre, first, second)) return;
    center = newCentre;
    radius = newCentre.distanceTo(s);
    startAngle = GetAngle(newCentre, first);
    endAngle = GetAngle(newCentre, second);
}

void CGeoEntity_DataText::TransformBy(const AcGeMatrix3d& matrix) {
    AcGePoint3d along;
    GetPolarPoint(along, alignPoint, rotation, height);
    AcGePoint3d moved = transformed(alignPoint, matrix);
    along.transformBy(matrix);
    alignPoint = moved;
    rotation = GetAngle(moved, along);
}

void CGeoEntity_DataPolyline::TransformBy(const AcGeMatrix3d& matrix) {
    transformBulgedVertices(vertices, IsClosed(), matrix);
}

void CGeoEntity_DataSolid::TransformBy(const AcGeMatrix3d& matrix) {
    for (AcGePoint3d& corner : corners) {
        AcGePoint3d moved = transformed(flat(corner), matrix);
        corner.x = moved.x;
        corner.y = moved.y;
    }
}

void CGeoEntity_DataHatch::TransformBy(const AcGeMatrix3d& matrix) {
    AcGePoint3dArray result;
    int next = 0;
    for (int size : loopSizes) {
        AcGePoint3dArray loop;
        for (int k = 0; k < size && next < loopVertices.length(); ++k) loop.append(loopVertices[next++]);
        transformBulgedVertices(loop, true, matrix);
        result.append(loop);
    }
    loopVertices = result;
}
