// Moving primitive records by a matrix (in practice a rotation with a translation, or a
// mirroring). Arcs are carried by their end points, polyline segments by their ends and
// middle points, texts by a point one height along their direction. Every TransformBy
// answers 0.
#include <cmath>

#include "annocore/entity/primitive_records.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr double kStraightBulge = 1e-6;

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// Whether the matrix turns the XY plane over (a mirroring): the sense of arcs reverses.
bool Mirrors(const AcGeMatrix3d& m) { return m.entry[0][0] * m.entry[1][1] - m.entry[0][1] * m.entry[1][0] < 0; }

// One closed or open run of vertices (x, y, bulge) moved by the matrix; the untransformed
// neighbours define each segment.
void TransformVertices(AcGePoint3d* vertices, int count, bool closed, const AcGeMatrix3d& m) {
    AcGePoint3dArray moved;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& vertex = vertices[i];
        const bool last = i == count - 1;
        const double bulge = vertex.z;
        const AcGePoint3d here = Flat(vertex);
        if ((last && !closed) || std::fabs(bulge) < kStraightBulge) {
            AcGePoint3d p = here;
            p.transformBy(m);
            moved.append(AcGePoint3d(p.x, p.y, 0));
            continue;
        }
        const AcGePoint3d next = Flat(vertices[last ? 0 : i + 1]);
        AcGePoint3d centre, first, second;
        GetBulgeArcCenter(here, next, -bulge, centre, first, second);
        const double a1 = GetAngle(centre, first);
        const double sweep = GetAngleDelta(a1, GetAngle(centre, second));
        AcGePoint3d middle;
        GetPolarPoint(middle, centre, a1 + sweep / 2, centre.distanceTo(first));
        AcGePoint3d p = here, q = Flat(middle), r = next;
        p.transformBy(m);
        q.transformBy(m);
        r.transformBy(m);
        double newBulge = 0;
        AcGePoint3d newCentre, start, end;
        GetArcBulge3P(Flat(p), Flat(q), Flat(r), newCentre, start, end, newBulge);
        if (Flat(p).distanceTo(end) < Flat(p).distanceTo(start)) newBulge = -newBulge;
        moved.append(AcGePoint3d(p.x, p.y, newBulge));
    }
    for (int i = 0; i < count; ++i) vertices[i] = moved[i];
}

}  // namespace

int CommonEntity_DataLine::TransformBy(const AcGeMatrix3d& matrix) {
    startPoint.transformBy(matrix);
    endPoint.transformBy(matrix);
    return 0;
}

int CommonEntity_DataCircle::TransformBy(const AcGeMatrix3d& matrix) {
    centre.transformBy(matrix);
    radius *= matrix.scale();
    return 0;
}

int CommonEntity_DataArc::TransformBy(const AcGeMatrix3d& matrix) {
    AcGePoint3d start, end;
    GetPolarPoint(start, centre, startAngle, radius);
    GetPolarPoint(end, centre, endAngle, radius);
    start.transformBy(matrix);
    end.transformBy(matrix);
    centre.transformBy(matrix);
    radius = centre.distanceTo(start);
    startAngle = GetAngle(centre, start);
    endAngle = GetAngle(centre, end);
    // Mirrored, the arc runs the other way round: from the image of its end.
    if (Mirrors(matrix)) std::swap(startAngle, endAngle);
    return 0;
}

int CommonEntity_DataSolid::TransformBy(const AcGeMatrix3d& matrix) {
    for (int i = 0; i < corners.length(); ++i) {
        AcGePoint3d p(corners[i].x, corners[i].y, 0);
        p.transformBy(matrix);
        corners[i].x = p.x;
        corners[i].y = p.y;
    }
    return 0;
}

int CommonEntity_DataText::TransformBy(const AcGeMatrix3d& matrix) {
    AcGePoint3d along;
    GetPolarPoint(along, position, rotation, height);
    position.transformBy(matrix);
    along.transformBy(matrix);
    rotation = GetAngle(position, along);
    return 0;
}

int CommonEntity_DataPolyline::TransformBy(const AcGeMatrix3d& matrix) {
    if (!vertices.isEmpty()) TransformVertices(vertices.asArrayPtr(), vertices.length(), closed != 0, matrix);
    return 0;
}

int CommonEntity_DataHatch::TransformBy(const AcGeMatrix3d& matrix) {
    int first = 0;
    for (int loop = 0; loop < loopVertexCounts.length(); ++loop) {
        const int count = loopVertexCounts[loop];
        if (count <= 0 || first + count > vertices.length()) break;
        TransformVertices(vertices.asArrayPtr() + first, count, true, matrix);
        first += count;
    }
    return 0;
}
