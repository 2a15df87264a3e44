// Helix splines, tubes along curves and solid primitives at a point.
#include "annocore/frame/solid_builders.h"

#include <functional>
#include <memory>
#include <vector>

#include "annocore/frame/entity_creation.h"
#include "annocore/frame/plane_points.h"
#include "db/db.h"
#include "db/entities/circle.h"
#include "db/entities/region.h"
#include "db/entities/solid3d.h"
#include "db/entities/spline.h"

namespace {

constexpr int kPointsPerTurn = 30;
constexpr double kTwoPi = 6.283185307179586;

// A new solid made by make, placed at the point with the world axes, coloured and put
// on the layer; the null id when it cannot be made or added.
AcDbObjectId placeSolid(const AcGePoint3d& centre, int colour, const wchar_t* layer,
                        const std::function<Acad::ErrorStatus(AcDb3dSolid&)>& make) {
    auto* solid = new AcDb3dSolid();
    if (make(*solid) != Acad::eOk) {
        delete solid;
        return AcDbObjectId();
    }
    AcGeMatrix3d placement;
    placement.setCoordSystem(centre, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    solid->transformBy(placement);
    solid->setColorIndex(static_cast<Adesk::UInt16>(colour));
    if (layer) solid->setLayer(layer);
    return AddEntityAndClose(solid);
}

}  // namespace

AcDbObjectId AddHelixSpline(const AcGePoint3d& centre, double startAngle, double radius, double height, int turns,
                            int colour, const wchar_t* layer) {
    if (turns < 1) return AcDbObjectId();
    const double pitch = height / turns;
    const double rise = pitch / (kPointsPerTurn - 1);
    const double step = kTwoPi / (kPointsPerTurn - 1);
    AcGePoint3dArray points;
    for (int i = 0; i < turns; ++i) {
        double z = i * pitch;
        for (int j = 0; j < kPointsPerTurn; ++j) {
            AcGePoint3d p;
            PolarPoint(AcGePoint3d(centre.x, centre.y, z), startAngle + j * step, radius, p);
            points.append(p);
            z += rise;
        }
    }
    auto* spline = new AcDbSpline(points, 4, 0.0);
    spline->setColorIndex(static_cast<Adesk::UInt16>(colour));
    if (layer) spline->setLayer(layer);
    return AddEntityAndClose(spline);
}

AcDbObjectId AddTubeAlongCurve(AcDbObjectId curveId, double outerRadius, double innerRadius) {
    const double outer = outerRadius > 0 ? outerRadius : 0;
    const double inner = innerRadius > 0 && outerRadius > innerRadius ? innerRadius : 0;
    if (outer == 0) return AcDbObjectId();
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, curveId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    auto* curve = AcDbCurve::cast(entity);
    AcGePoint3d start;
    AcGeVector3d direction;
    double startParam = 0;
    if (!curve || curve->getStartPoint(start) != Acad::eOk || curve->getStartParam(startParam) != Acad::eOk ||
        curve->getFirstDeriv(startParam, direction) != Acad::eOk || direction.isZeroLength()) {
        entity->close();
        return AcDbObjectId();
    }
    AcDbVoidPtrArray circles;
    circles.append(new AcDbCircle(start, direction.normal(), outer));
    if (inner > 0) circles.append(new AcDbCircle(start, direction.normal(), inner));
    AcDbVoidPtrArray regions;
    AcDbRegion::createFromCurves(circles, regions);
    auto cleanUp = [&] {
        for (void* c : circles) delete static_cast<AcDbEntity*>(c);
        for (void* r : regions) delete static_cast<AcDbEntity*>(r);
    };
    if (regions.isEmpty()) {
        cleanUp();
        entity->close();
        return AcDbObjectId();
    }
    auto* profile = static_cast<AcDbRegion*>(regions[0]);
    if (regions.length() == 2) {
        auto* other = static_cast<AcDbRegion*>(regions[1]);
        double a = 0, b = 0;
        profile->getArea(a);
        other->getArea(b);
        if (b > a) std::swap(profile, other);
        profile->booleanOper(AcDb::kBoolSubtract, other);
    }
    auto* solid = new AcDb3dSolid();
    if (solid->extrudeAlongPath(profile, curve, 0.0) != Acad::eOk) {
        delete solid;
        cleanUp();
        entity->close();
        return AcDbObjectId();
    }
    solid->setPropertiesFrom(entity);
    entity->close();
    cleanUp();
    return AddEntityAndClose(solid);
}

AcDbObjectId AddBoxSolid(const AcGePoint3d& centre, double xLen, double yLen, double zLen, int colour,
                         const wchar_t* layer) {
    return placeSolid(centre, colour, layer, [&](AcDb3dSolid& s) { return s.createBox(xLen, yLen, zLen); });
}

AcDbObjectId AddFrustumSolid(const AcGePoint3d& centre, double height, double xRadius, double yRadius,
                             double topXRadius, int colour, const wchar_t* layer) {
    return placeSolid(centre, colour, layer,
                      [&](AcDb3dSolid& s) { return s.createFrustum(height, xRadius, yRadius, topXRadius); });
}

AcDbObjectId AddSphereSolid(const AcGePoint3d& centre, double radius, int colour, const wchar_t* layer) {
    return placeSolid(centre, colour, layer, [&](AcDb3dSolid& s) { return s.createSphere(radius); });
}
