// Regions from closed curves: area, subtraction of inner regions, wireframe and filing.
#include "db/entities/region.h"

#include <cmath>

#include "db/entities/circle.h"
#include "db/entities/curve_parts.h"
#include "db/entities/ellipse.h"
#include "db/entities/polyline.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "ads/print.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, REGION, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbRegion)

namespace {

constexpr double kPi = 3.141592653589793;
// Chords per bulged segment in the wireframe (a multiple of 4, so that circles keep their
// quadrant points and their extents).
constexpr int kArcChords = 16;
constexpr int kEllipseVertices = 64;
constexpr Adesk::Int32 kMostLoops = 1 << 16;
constexpr Adesk::Int32 kMostVertices = 1 << 20;

// Signed area of a loop: the polygon plus the circular segment of each bulge.
double loopArea(const AcDbRegion::Loop& loop) {
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d& a = loop[i].point;
        const AcGePoint2d& b = loop[(i + 1) % loop.size()].point;
        area += (a.x * b.y - b.x * a.y) / 2;
        const double bulge = loop[i].bulge;
        if (bulge == 0) continue;
        const double chord = (b - a).length();
        const double sweep = 4 * std::atan(bulge);
        const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
        area += (bulge > 0 ? 1 : -1) * radius * radius * (std::fabs(sweep) - std::sin(std::fabs(sweep))) / 2;
    }
    return area;
}

// The loop's outline as points in the plane (arcs as chords), closed.
std::vector<AcGePoint2d> loopPoints(const AcDbRegion::Loop& loop) {
    std::vector<AcGePoint2d> points;
    for (size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d& a = loop[i].point;
        const AcGePoint2d& b = loop[(i + 1) % loop.size()].point;
        points.push_back(a);
        const double bulge = loop[i].bulge;
        if (bulge == 0) continue;
        const double sweep = 4 * std::atan(bulge);
        const AcGeVector2d chord = b - a;
        const double length = chord.length();
        const double radius = length / (2 * std::sin(sweep / 2));
        // The centre off the chord's middle along its left normal.
        const double offset = length / 2 * (1 - bulge * bulge) / (2 * bulge);
        const AcGeVector2d left(-chord.y / length, chord.x / length);
        const AcGePoint2d centre(a.x + chord.x / 2 + offset * left.x, a.y + chord.y / 2 + offset * left.y);
        const double start = std::atan2(a.y - centre.y, a.x - centre.x);
        for (int k = 1; k < kArcChords; ++k) {
            const double t = start + sweep * k / kArcChords;
            points.emplace_back(centre.x + std::fabs(radius) * std::cos(t), centre.y + std::fabs(radius) * std::sin(t));
        }
    }
    if (!points.empty()) points.push_back(points.front());
    return points;
}

bool insidePolygon(const AcGePoint2d& p, const std::vector<AcGePoint2d>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const AcGePoint2d& a = polygon[i];
        const AcGePoint2d& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

AcGeMatrix3d planeOf(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    AcGeVector3d x, y, z;
    curvegeom::arbitraryAxes(normal, x, y, z);
    AcGeMatrix3d m;
    m.setCoordSystem(origin, x, y, z);
    return m;
}

// The region of one closed curve, or null.
AcDbRegion* regionOf(const AcDbEntity* curve, AcGeMatrix3d& plane, AcDbRegion::Loop& loop) {
    if (auto* circle = AcDbCircle::cast(curve)) {
        if (circle->radius() <= 0) return nullptr;
        plane = planeOf(circle->center(), circle->normal());
        loop = {{AcGePoint2d(circle->radius(), 0), 1.0}, {AcGePoint2d(-circle->radius(), 0), 1.0}};
        return new AcDbRegion();
    }
    if (auto* polyline = AcDbPolyline::cast(curve)) {
        if (!polyline->isClosed() || polyline->numVerts() < 2) return nullptr;
        plane = planeOf(AcGePoint3d::kOrigin + polyline->normal() * polyline->elevation(), polyline->normal());
        for (unsigned i = 0; i < polyline->numVerts(); ++i) {
            AcDbRegion::Vertex v;
            polyline->getPointAt(i, v.point);
            polyline->getBulgeAt(i, v.bulge);
            loop.push_back(v);
        }
        return new AcDbRegion();
    }
    if (auto* ellipse = AcDbEllipse::cast(curve)) {
        if (!ellipse->isClosed() || ellipse->isNull()) return nullptr;
        const AcGeVector3d major = ellipse->majorAxis();
        const AcGeVector3d minor = ellipse->minorAxis();
        plane.setCoordSystem(ellipse->center(), major.normal(), minor.normal(), ellipse->normal());
        for (int i = 0; i < kEllipseVertices; ++i) {
            const double t = 2 * kPi * i / kEllipseVertices;
            loop.push_back({AcGePoint2d(major.length() * std::cos(t), minor.length() * std::sin(t)), 0.0});
        }
        return new AcDbRegion();
    }
    return nullptr;
}

}  // namespace

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
    AcDbVoidPtrArray made;
    for (void* item : curveSegments) {
        AcGeMatrix3d plane;
        Loop loop;
        AcDbRegion* region = regionOf(static_cast<const AcDbEntity*>(item), plane, loop);
        if (!region) {
            for (void* r : made) delete static_cast<AcDbRegion*>(r);
            return Acad::eInvalidInput;
        }
        region->m_plane = plane;
        region->m_loops = {std::move(loop)};
        made.append(region);
    }
    for (void* r : made) regions.append(r);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
    assertReadEnabled();
    if (m_loops.empty()) return Acad::eNotApplicable;
    area = std::fabs(loopArea(m_loops[0]));
    for (size_t i = 1; i < m_loops.size(); ++i) area -= std::fabs(loopArea(m_loops[i]));
    // Areas scale with the plane's axes.
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    m_plane.getCoordSystem(origin, x, y, z);
    area *= x.length() * y.length();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPerimeter(double& perimeter) const {
    perimeter = 0;
    for (const Chain& chain : wireframe())
        for (size_t i = 1; i < chain.size(); ++i) perimeter += chain[i - 1].distanceTo(chain[i]);
    return m_loops.empty() ? Acad::eNotApplicable : Acad::eOk;
}

AcGeVector3d AcDbRegion::normal() const {
    assertReadEnabled();
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    m_plane.getCoordSystem(origin, x, y, z);
    return x.crossProduct(y).normal();
}

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* other) {
    assertWriteEnabled();
    if (operation != AcDb::kBoolSubtract || !other) return Acad::eNotImplementedYet;
    if (m_loops.empty() || other->m_loops.empty()) return Acad::eNotApplicable;
    // The other outline in this region's plane coordinates; it must lie in the plane.
    const AcGeMatrix3d toPlane = m_plane.inverse();
    Loop hole;
    for (const Vertex& v : other->m_loops[0]) {
        AcGePoint3d p = AcGePoint3d(v.point.x, v.point.y, 0).transformBy(other->m_plane).transformBy(toPlane);
        if (std::fabs(p.z) > 1e-9) return Acad::eNotApplicable;
        hole.push_back({AcGePoint2d(p.x, p.y), v.bulge});
    }
    if (!normal().isCodirectionalTo(other->normal()))
        for (Vertex& v : hole) v.bulge = -v.bulge;
    const std::vector<AcGePoint2d> outline = loopPoints(m_loops[0]);
    for (const AcGePoint2d& p : loopPoints(hole)) {
        if (!insidePolygon(p, outline)) return Acad::eNotApplicable;
        for (size_t i = 1; i < m_loops.size(); ++i)
            if (insidePolygon(p, loopPoints(m_loops[i]))) return Acad::eNotApplicable;
    }
    m_loops.push_back(std::move(hole));
    other->assertWriteEnabled();
    other->m_loops.clear();
    return Acad::eOk;
}

std::vector<ModelerShape::Chain> AcDbRegion::wireframe() const {
    std::vector<Chain> chains;
    for (const Loop& loop : m_loops) {
        Chain chain;
        for (const AcGePoint2d& p : loopPoints(loop)) chain.push_back(AcGePoint3d(p.x, p.y, 0).transformBy(m_plane));
        chains.push_back(std::move(chain));
    }
    return chains;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_plane = xform * m_plane;
    return Acad::eOk;
}

void AcDbRegion::subList() const {
    AcDbEntity::subList();
    double area = 0;
    getArea(area);
    acutPrintf(L"\n            Area: %.4f", area);
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    modelerfiling::writeMatrix(filer, m_plane);
    filer->writeInt32(static_cast<Adesk::Int32>(m_loops.size()));
    for (const Loop& loop : m_loops) {
        filer->writeInt32(static_cast<Adesk::Int32>(loop.size()));
        for (const Vertex& v : loop) {
            filer->writePoint2d(v.point);
            filer->writeDouble(v.bulge);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    modelerfiling::readMatrix(filer, m_plane);
    Adesk::Int32 loops = 0;
    filer->readInt32(&loops);
    if (filer->filerStatus() != Acad::eOk || loops > kMostLoops || !hostCountFits(filer, loops, 1)) return Acad::eFilerError;
    m_loops.assign(static_cast<size_t>(loops), Loop());
    for (Loop& loop : m_loops) {
        Adesk::Int32 n = 0;
        filer->readInt32(&n);
        if (filer->filerStatus() != Acad::eOk || n > kMostVertices || !hostCountFits(filer, n, 2)) return Acad::eFilerError;
        loop.resize(static_cast<size_t>(n));
        for (Vertex& v : loop) {
            filer->readPoint2d(&v.point);
            filer->readDouble(&v.bulge);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    return writeModelerGeometry(filer);
}

Acad::ErrorStatus AcDbRegion::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    m_loops.clear();
    return readModelerGeometry(filer);
}
