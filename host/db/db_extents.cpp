// Extents boxes.
#include "db/db_extents.h"

#include <algorithm>

#include "ge/vector3d.h"

AcDbExtents::AcDbExtents() : m_min(1e20, 1e20, 1e20), m_max(-1e20, -1e20, -1e20) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) { set(minPoint, maxPoint); }

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) {
    if (minPoint.x > maxPoint.x || minPoint.y > maxPoint.y || minPoint.z > maxPoint.z) return Acad::eInvalidExtents;
    m_min = minPoint;
    m_max = maxPoint;
    m_valid = true;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
    if (!m_valid) {
        m_min = m_max = p;
        m_valid = true;
        return;
    }
    m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
    m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
    if (!other.m_valid) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void AcDbExtents::expandBy(const AcGeVector3d& v) {
    if (!m_valid) return;
    addPoint(m_min + v);
    addPoint(m_max + v);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
    if (!m_valid) return;
    AcGePoint3d a = m_min, b = m_max;
    m_valid = false;
    for (int i = 0; i < 8; ++i) {
        AcGePoint3d p((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
        addPoint(p.transformBy(m));
    }
}
