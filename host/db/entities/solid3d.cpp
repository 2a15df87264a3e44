// 3D solid primitives and sweeps as wireframes: making, transforming and filing them.
#include "db/entities/solid3d.h"

#include <cmath>

#include "ads/print.h"
#include "db/db_curve.h"
#include "db/entities/line.h"
#include "db/entities/region.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, 3DSOLID, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb3dSolid)

namespace {

constexpr double kPi = 3.141592653589793;
// Chords of a full circle or ellipse in the wireframe (a multiple of 4, so that the
// quadrant points and the extents are exact).
constexpr int kCircleChords = 64;
// Chords along a curved path.
constexpr int kPathChords = 64;
constexpr Adesk::Int32 kMostPathPoints = 1 << 20;

ModelerShape::Chain ellipse(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double a,
                            double b) {
    ModelerShape::Chain chain;
    for (int i = 0; i <= kCircleChords; ++i) {
        const double t = 2 * kPi * i / kCircleChords;
        chain.push_back(centre + u * (a * std::cos(t)) + v * (b * std::sin(t)));
    }
    return chain;
}

// The rotation that turns direction from onto direction to (the shortest turn).
AcGeMatrix3d turning(const AcGeVector3d& from, const AcGeVector3d& to) {
    const AcGeVector3d axis = from.crossProduct(to);
    if (axis.isZeroLength()) {
        if (from.dotProduct(to) >= 0) return AcGeMatrix3d::kIdentity;
        return AcGeMatrix3d::rotation(kPi, from.perpVector());
    }
    return AcGeMatrix3d::rotation(from.angleTo(to), axis);
}

}  // namespace

Acad::ErrorStatus AcDb3dSolid::createBox(double xLen, double yLen, double zLen) {
    assertWriteEnabled();
    if (xLen <= 0 || yLen <= 0 || zLen <= 0) return Acad::eInvalidInput;
    m_kind = Kind::kBox;
    m_size[0] = xLen;
    m_size[1] = yLen;
    m_size[2] = zLen;
    m_transform.setToIdentity();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::createFrustum(double height, double xRadius, double yRadius, double topXRadius) {
    assertWriteEnabled();
    if (height <= 0 || xRadius <= 0 || yRadius <= 0 || topXRadius < 0) return Acad::eInvalidInput;
    m_kind = Kind::kFrustum;
    m_size[0] = height;
    m_size[1] = xRadius;
    m_size[2] = yRadius;
    m_size[3] = topXRadius;
    m_transform.setToIdentity();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::createSphere(double radius) {
    assertWriteEnabled();
    if (radius <= 0) return Acad::eInvalidInput;
    m_kind = Kind::kSphere;
    m_size[0] = radius;
    m_transform.setToIdentity();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::extrudeAlongPath(const AcDbRegion* region, const AcDbCurve* path, double taperAngle) {
    assertWriteEnabled();
    if (taperAngle != 0) return Acad::eNotImplementedYet;
    if (!region || !path || region->isNull()) return Acad::eInvalidInput;
    double start = 0;
    double end = 0;
    if (path->getStartParam(start) != Acad::eOk || path->getEndParam(end) != Acad::eOk || end <= start)
        return Acad::eInvalidInput;
    const int chords = AcDbLine::cast(path) ? 1 : kPathChords;
    std::vector<AcGePoint3d> points;
    std::vector<AcGeVector3d> tangents;
    for (int i = 0; i <= chords; ++i) {
        const double t = start + (end - start) * i / chords;
        AcGePoint3d p;
        AcGeVector3d d;
        if (path->getPointAtParam(t, p) != Acad::eOk || path->getFirstDeriv(t, d) != Acad::eOk) return Acad::eInvalidInput;
        if (d.isZeroLength()) return Acad::eInvalidInput;
        points.push_back(p);
        tangents.push_back(d.normal());
    }
    if (points.front().isEqualTo(points.back()) && chords == 1) return Acad::eInvalidInput;
    m_kind = Kind::kSweep;
    m_profile = region->wireframe();
    m_path = std::move(points);
    m_tangents = std::move(tangents);
    m_transform.setToIdentity();
    return Acad::eOk;
}

std::vector<ModelerShape::Chain> AcDb3dSolid::localWireframe() const {
    std::vector<Chain> chains;
    const AcGeVector3d X = AcGeVector3d::kXAxis, Y = AcGeVector3d::kYAxis, Z = AcGeVector3d::kZAxis;
    switch (m_kind) {
    case Kind::kEmpty: break;
    case Kind::kBox: {
        const double x = m_size[0] / 2, y = m_size[1] / 2, z = m_size[2] / 2;
        for (double h : {-z, z})
            chains.push_back({{-x, -y, h}, {x, -y, h}, {x, y, h}, {-x, y, h}, {-x, -y, h}});
        for (double cx : {-x, x})
            for (double cy : {-y, y}) chains.push_back({{cx, cy, -z}, {cx, cy, z}});
        break;
    }
    case Kind::kFrustum: {
        const double h = m_size[0] / 2, rx = m_size[1], ry = m_size[2], top = m_size[3];
        const double topY = ry * top / rx;
        chains.push_back(ellipse(AcGePoint3d(0, 0, -h), X, Y, rx, ry));
        if (top > 0) chains.push_back(ellipse(AcGePoint3d(0, 0, h), X, Y, top, topY));
        for (int q = 0; q < 4; ++q) {
            const double c = std::cos(q * kPi / 2), s = std::sin(q * kPi / 2);
            chains.push_back({{rx * c, ry * s, -h}, {top * c, topY * s, h}});
        }
        break;
    }
    case Kind::kSphere: {
        const double r = m_size[0];
        const AcGePoint3d o = AcGePoint3d::kOrigin;
        chains.push_back(ellipse(o, X, Y, r, r));
        chains.push_back(ellipse(o, X, Z, r, r));
        chains.push_back(ellipse(o, Y, Z, r, r));
        break;
    }
    case Kind::kSweep: {
        if (m_path.empty()) break;
        // The frame at each path point turns the start direction with the path.
        std::vector<AcGeMatrix3d> frames;
        AcGeMatrix3d turn;
        for (size_t i = 0; i < m_path.size(); ++i) {
            if (i > 0) turn = turning(m_tangents[i - 1], m_tangents[i]) * turn;
            frames.push_back(AcGeMatrix3d::translation(m_path[i].asVector()) * turn *
                             AcGeMatrix3d::translation(-m_path[0].asVector()));
        }
        auto placed = [&](const AcGePoint3d& p, size_t i) { return AcGePoint3d(p).transformBy(frames[i]); };
        for (const Chain& outline : m_profile) {
            Chain first, last;
            for (const AcGePoint3d& p : outline) {
                first.push_back(placed(p, 0));
                last.push_back(placed(p, m_path.size() - 1));
            }
            chains.push_back(std::move(first));
            chains.push_back(std::move(last));
        }
        if (!m_profile.empty() && m_profile[0].size() > 1) {
            const Chain& outline = m_profile[0];
            const size_t n = outline.size() - 1;  // a closed chain repeats its first point
            for (size_t q = 0; q < 4; ++q) {
                Chain isoline;
                for (size_t i = 0; i < m_path.size(); ++i) isoline.push_back(placed(outline[q * n / 4], i));
                chains.push_back(std::move(isoline));
            }
        }
        break;
    }
    }
    return chains;
}

std::vector<ModelerShape::Chain> AcDb3dSolid::wireframe() const {
    std::vector<Chain> chains = localWireframe();
    for (Chain& chain : chains)
        for (AcGePoint3d& p : chain) p.transformBy(m_transform);
    return chains;
}

Acad::ErrorStatus AcDb3dSolid::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_transform = xform * m_transform;
    return Acad::eOk;
}

void AcDb3dSolid::subList() const {
    AcDbEntity::subList();
    static const wchar_t* kinds[] = {L"empty", L"box", L"frustum", L"sphere", L"sweep"};
    acutPrintf(L"\n            Primitive: %s", kinds[static_cast<int>(m_kind)]);
}

Acad::ErrorStatus AcDb3dSolid::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(static_cast<Adesk::Int16>(m_kind));
    for (double v : m_size) filer->writeDouble(v);
    modelerfiling::writeMatrix(filer, m_transform);
    modelerfiling::writeChains(filer, m_profile);
    filer->writeInt32(static_cast<Adesk::Int32>(m_path.size()));
    for (size_t i = 0; i < m_path.size(); ++i) {
        filer->writePoint3d(m_path[i]);
        filer->writeVector3d(m_tangents[i]);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int16 kind = 0;
    filer->readInt16(&kind);
    if (kind < 0 || kind > static_cast<Adesk::Int16>(Kind::kSweep)) return Acad::eFilerError;
    m_kind = static_cast<Kind>(kind);
    for (double& v : m_size) filer->readDouble(&v);
    modelerfiling::readMatrix(filer, m_transform);
    if (!modelerfiling::readChains(filer, m_profile)) return Acad::eFilerError;
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    if (filer->filerStatus() != Acad::eOk || n > kMostPathPoints || !hostCountFits(filer, n, 2)) return Acad::eFilerError;
    m_path.assign(static_cast<size_t>(n), AcGePoint3d());
    m_tangents.assign(static_cast<size_t>(n), AcGeVector3d());
    for (Adesk::Int32 i = 0; i < n; ++i) {
        filer->readPoint3d(&m_path[i]);
        filer->readVector3d(&m_tangents[i]);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    if ((es = writeModelerGeometry(filer)) != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDb3dSolid");
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    m_kind = Kind::kEmpty;
    m_profile.clear();
    m_path.clear();
    m_tangents.clear();
    if ((es = readModelerGeometry(filer)) != Acad::eOk) return es;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
    }
    return Acad::eOk;
}
