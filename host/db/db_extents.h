// AcDbExtents: an axis-aligned box of world points, empty until a point is added.
#pragma once

#include "base/error_status.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

class HOST_API AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    bool isValid() const { return m_valid; }
    Acad::ErrorStatus set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    void expandBy(const AcGeVector3d& vector);
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& transform);

private:
    AcGePoint3d m_min;
    AcGePoint3d m_max;
    bool m_valid = false;
};
