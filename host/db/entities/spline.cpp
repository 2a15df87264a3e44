// AcDbSpline: fit-point interpolation, sampling for drawing, extents and intersections,
// transforms, grips and filing.
#include "db/entities/spline.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, SPLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbSpline)

namespace {
std::vector<AcGePoint3d> toVector(const AcGePoint3dArray& a) {
    std::vector<AcGePoint3d> v;
    for (int i = 0; i < a.length(); ++i) v.push_back(a[i]);
    return v;
}
}  // namespace

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int order, double fitTolerance)
    : m_fitPoints(toVector(fitPoints)), m_fitTolerance(fitTolerance) {
    m_spline.degree = std::max(1, order - 1);
    refit();
}

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                       int order, double fitTolerance)
    : m_fitPoints(toVector(fitPoints)), m_startTangent(startTangent), m_endTangent(endTangent), m_fitTolerance(fitTolerance) {
    m_spline.degree = std::max(1, order - 1);
    refit();
}

AcDbSpline::AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
                       const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots, const AcGeDoubleArray& weights,
                       double, double) {
    m_spline.degree = degree;
    m_spline.controlPoints = toVector(controlPoints);
    for (int i = 0; i < knots.length(); ++i) m_spline.knots.push_back(knots[i]);
    if (rational)
        for (int i = 0; i < weights.length(); ++i) m_spline.weights.push_back(weights[i]);
    m_flags = static_cast<Adesk::Int16>((closed ? 1 : 0) | (periodic ? 2 : 0) | (rational ? 4 : 0));
    updatePlanarity();
}

void AcDbSpline::refit() {
    const int wanted = m_spline.degree;
    m_spline = splinemath::interpolate(m_fitPoints, wanted);
    if (m_spline.controlPoints.empty()) m_spline.degree = wanted;
    updatePlanarity();
}

void AcDbSpline::updatePlanarity() {
    const std::vector<AcGePoint3d>& pts = m_spline.controlPoints.empty() ? m_fitPoints : m_spline.controlPoints;
    // Planar when every point lies in the plane of the first three that span one.
    AcGeVector3d n;
    for (size_t i = 2; i < pts.size() && n.isZeroLength(); ++i) n = (pts[1] - pts[0]).crossProduct(pts[i] - pts[0]);
    bool planar = true;
    if (!n.isZeroLength()) {
        n.normalize();
        for (const AcGePoint3d& p : pts) planar = planar && std::fabs((p - pts[0]).dotProduct(n)) < 1e-9;
        if (n.z < 0.0) n = -n;
    } else {
        n = AcGeVector3d::kZAxis;
    }
    m_normal = planar ? n : AcGeVector3d::kZAxis;
    m_flags = static_cast<Adesk::Int16>(planar ? (m_flags | 8) : (m_flags & ~8));
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index < 0 || index >= numFitPoints()) return Acad::eInvalidIndex;
    point = m_fitPoints[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFitPointAt(int index, const AcGePoint3d& point) {
    if (index < 0 || index >= static_cast<int>(m_fitPoints.size())) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_fitPoints[index] = point;
    refit();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index < 0 || index >= numControlPoints()) return Acad::eInvalidIndex;
    point = m_spline.controlPoints[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                         Adesk::Boolean& tangentsExist, AcGeVector3d& startTangent,
                                         AcGeVector3d& endTangent) const {
    assertReadEnabled();
    if (m_fitPoints.empty()) return Acad::eNotApplicable;
    for (const AcGePoint3d& p : m_fitPoints) fitPoints.append(p);
    degree = m_spline.degree;
    fitTolerance = m_fitTolerance;
    tangentsExist = !m_startTangent.isZeroLength() || !m_endTangent.isZeroLength();
    startTangent = m_startTangent;
    endTangent = m_endTangent;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                         const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
    if (fitPoints.length() < 2 || degree < 1) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fitPoints = toVector(fitPoints);
    m_spline.degree = degree;
    m_fitTolerance = fitTolerance;
    m_startTangent = startTangent;
    m_endTangent = endTangent;
    refit();
    return Acad::eOk;
}

std::vector<AcGePoint3d> AcDbSpline::samples() const {
    const int count = std::max(8, 16 * static_cast<int>(m_spline.controlPoints.size()));
    return splinemath::sample(m_spline, count);
}

curvegeom::Pieces AcDbSpline::curvePieces() const {
    const std::vector<AcGePoint3d> pts = samples();
    curvegeom::Pieces pieces;
    for (size_t i = 1; i < pts.size(); ++i) pieces.push_back(curvegeom::CurvePiece::line(pts[i - 1], pts[i]));
    return pieces;
}

Adesk::Boolean AcDbSpline::subWorldDraw(AcGiWorldDraw* mode) {
    const std::vector<AcGePoint3d> pts = samples();
    if (pts.size() >= 2) mode->geometry().polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
    return Adesk::kTrue;
}

void AcDbSpline::subList() const {
    AcDbCurve::subList();
    entitylist::real(L"Degree: ", m_spline.degree);
    for (const AcGePoint3d& p : m_spline.controlPoints) entitylist::point(L"Control Point ", p);
    for (const AcGePoint3d& p : m_fitPoints) entitylist::point(L"Fit Point ", p);
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    for (AcGePoint3d& p : m_spline.controlPoints) p.transformBy(xform);
    for (AcGePoint3d& p : m_fitPoints) p.transformBy(xform);
    m_startTangent.transformBy(xform);
    m_endTangent.transformBy(xform);
    updatePlanarity();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& p : m_fitPoints.empty() ? m_spline.controlPoints : m_fitPoints) gripPoints.append(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    std::vector<AcGePoint3d>& pts = m_fitPoints.empty() ? m_spline.controlPoints : m_fitPoints;
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] >= 0 && static_cast<size_t>(indices[k]) < pts.size()) pts[indices[k]] += offset;
    if (!m_fitPoints.empty()) refit();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSpline");
    if (m_flags & 8) filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), m_flags);
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), static_cast<Adesk::Int16>(m_spline.degree));
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), static_cast<Adesk::Int16>(m_spline.knots.size()));
    filer->writeInt16(static_cast<AcDb::DxfCode>(73), static_cast<Adesk::Int16>(m_spline.controlPoints.size()));
    filer->writeInt16(static_cast<AcDb::DxfCode>(74), static_cast<Adesk::Int16>(m_fitPoints.size()));
    filer->writeDouble(static_cast<AcDb::DxfCode>(42), 1e-10);
    filer->writeDouble(static_cast<AcDb::DxfCode>(43), 1e-10);
    if (!m_fitPoints.empty()) filer->writeDouble(static_cast<AcDb::DxfCode>(44), m_fitTolerance);
    if (!m_startTangent.isZeroLength()) filer->writeVector3d(static_cast<AcDb::DxfCode>(12), m_startTangent);
    if (!m_endTangent.isZeroLength()) filer->writeVector3d(static_cast<AcDb::DxfCode>(13), m_endTangent);
    for (double k : m_spline.knots) filer->writeDouble(static_cast<AcDb::DxfCode>(40), k);
    for (double w : m_spline.weights) filer->writeDouble(static_cast<AcDb::DxfCode>(41), w);
    for (const AcGePoint3d& p : m_spline.controlPoints) filer->writePoint3d(AcDb::kDxfXCoord, p);
    for (const AcGePoint3d& p : m_fitPoints) filer->writePoint3d(static_cast<AcDb::DxfCode>(11), p);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    splinemath::Spline s;
    std::vector<AcGePoint3d> fit;
    AcGeVector3d t0, t1;
    Adesk::Int16 flags = 0;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        const double* p = item.resval.rpoint;
        switch (item.restype) {
        case AcDb::kDxfSubclass:
            if (item.resval.rstring && std::wstring(item.resval.rstring) != L"AcDbSpline") return Acad::eBadDxfSequence;
            break;
        case 70: flags = item.resval.rint; break;
        case 71: s.degree = item.resval.rint; break;
        case 44: m_fitTolerance = item.resval.rreal; break;
        case 12: t0.set(p[0], p[1], p[2]); break;
        case 13: t1.set(p[0], p[1], p[2]); break;
        case 40: s.knots.push_back(item.resval.rreal); break;
        case 41: s.weights.push_back(item.resval.rreal); break;
        case 10: s.controlPoints.emplace_back(p[0], p[1], p[2]); break;
        case 11: fit.emplace_back(p[0], p[1], p[2]); break;
        default: break;
        }
    }
    // A value the filer refused (one that is not finite) makes the record bad, rather than
    // leave the rest of it unread.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_flags = flags;
    m_fitPoints = fit;
    m_startTangent = t0;
    m_endTangent = t1;
    if (!(flags & 4)) s.weights.clear();
    if (splinemath::isValid(s)) {
        m_spline = s;
        updatePlanarity();
    } else if (!fit.empty()) {
        m_spline.degree = s.degree;
        refit();
    } else {
        m_spline = s;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_flags);
    filer->writeInt32(m_spline.degree);
    filer->writeDouble(m_fitTolerance);
    filer->writeVector3d(m_startTangent);
    filer->writeVector3d(m_endTangent);
    filer->writeInt32(static_cast<Adesk::Int32>(m_spline.knots.size()));
    for (double k : m_spline.knots) filer->writeDouble(k);
    filer->writeInt32(static_cast<Adesk::Int32>(m_spline.weights.size()));
    for (double w : m_spline.weights) filer->writeDouble(w);
    filer->writeInt32(static_cast<Adesk::Int32>(m_spline.controlPoints.size()));
    for (const AcGePoint3d& p : m_spline.controlPoints) filer->writePoint3d(p);
    filer->writeInt32(static_cast<Adesk::Int32>(m_fitPoints.size()));
    for (const AcGePoint3d& p : m_fitPoints) filer->writePoint3d(p);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    auto readCount = [&](Adesk::Int32& n) {
        filer->readInt32(&n);
        return filer->filerStatus() == Acad::eOk && hostCountFits(filer, n, 1);
    };
    splinemath::Spline s;
    Adesk::Int32 n = 0;
    filer->readInt16(&m_flags);
    filer->readInt32(&n);
    s.degree = n;
    filer->readDouble(&m_fitTolerance);
    filer->readVector3d(&m_startTangent);
    filer->readVector3d(&m_endTangent);
    if (!readCount(n)) return Acad::eFilerError;
    s.knots.resize(static_cast<size_t>(n));
    for (double& k : s.knots) filer->readDouble(&k);
    if (!readCount(n)) return Acad::eFilerError;
    s.weights.resize(static_cast<size_t>(n));
    for (double& w : s.weights) filer->readDouble(&w);
    if (!readCount(n)) return Acad::eFilerError;
    s.controlPoints.resize(static_cast<size_t>(n));
    for (AcGePoint3d& p : s.controlPoints) filer->readPoint3d(&p);
    if (!readCount(n)) return Acad::eFilerError;
    m_fitPoints.resize(static_cast<size_t>(n));
    for (AcGePoint3d& p : m_fitPoints) filer->readPoint3d(&p);
    m_spline = s;
    updatePlanarity();
    return filer->filerStatus();
}
