// XY extents of the entity-data records; arcs add the quadrant points that lie on them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draftlib/fixed_line.h"
#include "draftlib/geo_entity_data.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr double kZeroBulge = 1e-6;
// Half the length of the cross lines through an arc's centre, in radii.
constexpr double kCrossReach = 1.1;

// The points where the arc meets the horizontal and vertical lines through its centre.
void addQuadrantPoints(const AcGePoint3d& centre, const AcGePoint3d& start, const AcGePoint3d& end, double radius,
                       std::vector<AcGePoint3d>& points) {
    AcGeFixedLine arc;
    arc.InitArc(centre, start, end);
    AcGeFixedLine across[2];
    double reach = kCrossReach * radius;
    across[0].InitLine(AcGePoint3d(centre.x + reach, centre.y, centre.z), AcGePoint3d(centre.x - reach, centre.y, centre.z));
    across[1].InitLine(AcGePoint3d(centre.x, centre.y + reach, centre.z), AcGePoint3d(centre.x, centre.y - reach, centre.z));
    for (AcGeFixedLine& line : across) {
        int count = 0;
        AcGePoint3d p1, p2;
        if (!arc.GetIntersections(line, count, p1, p2, 1)) continue;
        if (count >= 1) points.push_back(p1);
        if (count == 2) points.push_back(p2);
    }
}

void extentsOf(const std::vector<AcGePoint3d>& points, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    if (points.empty()) return;
    double z = points.front().z;
    AcGePoint3d low = points.front(), high = points.front();
    for (const AcGePoint3d& p : points) {
        low.set(std::min(low.x, p.x), std::min(low.y, p.y), z);
        high.set(std::max(high.x, p.x), std::max(high.y, p.y), z);
    }
    lowerLeft.set(low.x, low.y, z);
    upperRight.set(high.x, high.y, z);
}

}  // namespace

void CGeoEntity_DataLine::GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const {
    extentsOf({start, end}, lowerLeft, upperRight);
}

void CGeoEntity_DataArc::GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const {
    AcGePoint3d s, e;
    GetPolarPoint(s, center, startAngle, radius);
    GetPolarPoint(e, center, endAngle, radius);
    std::vector<AcGePoint3d> points = {s, e};
    addQuadrantPoints(center, s, e, radius, points);
    extentsOf(points, lowerLeft, upperRight);
}

void CGeoEntity_DataPolyline::GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const {
    std::vector<AcGePoint3d> points;
    int n = vertices.length();
    for (int i = 0; i < n; ++i) points.emplace_back(vertices[i].x, vertices[i].y, 0);
    for (int i = 0; i < n; ++i) {
        bool last = i == n - 1;
        if (last && !IsClosed()) break;
        double bulge = vertices[i].z;
        if (std::fabs(bulge) < kZeroBulge) continue;
        AcGePoint3d from(vertices[i].x, vertices[i].y, 0);
        const AcGePoint3d& to = vertices[last ? 0 : i + 1];
        AcGePoint3d centre, first, second;
        GetBulgeArcCenter(from, AcGePoint3d(to.x, to.y, 0), -bulge, centre, first, second);
        addQuadrantPoints(centre, first, second, centre.distanceTo(from), points);
    }
    extentsOf(points, lowerLeft, upperRight);
}

void CGeoEntity_DataSolid::GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const {
    extentsOf(std::vector<AcGePoint3d>(corners.begin(), corners.end()), lowerLeft, upperRight);
}
