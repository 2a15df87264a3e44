// Views between the plain double arrays of the C interface (ads_point, ads_matrix) and
// the geometry classes. AcGePoint3d and AcGeVector3d are exactly three doubles and
// AcGeMatrix3d's entry is the sixteen doubles of an ads_matrix, row by row, so the
// conversions are reinterpretations or plain copies.
#pragma once

#include <cstring>
#include <type_traits>

#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

static_assert(sizeof(AcGePoint3d) == 3 * sizeof(double) && std::is_standard_layout_v<AcGePoint3d>);
static_assert(sizeof(AcGeVector3d) == 3 * sizeof(double) && std::is_standard_layout_v<AcGeVector3d>);
static_assert(sizeof(AcGePoint2d) == 2 * sizeof(double) && std::is_standard_layout_v<AcGePoint2d>);
static_assert(sizeof(AcGeMatrix3d::entry) == 16 * sizeof(double));

inline AcGePoint3d& asPnt3d(double* p) { return *reinterpret_cast<AcGePoint3d*>(p); }
inline const AcGePoint3d& asPnt3d(const double* p) { return *reinterpret_cast<const AcGePoint3d*>(p); }
inline AcGePoint2d& asPnt2d(double* p) { return *reinterpret_cast<AcGePoint2d*>(p); }
inline const AcGePoint2d& asPnt2d(const double* p) { return *reinterpret_cast<const AcGePoint2d*>(p); }
inline AcGeVector3d& asVec3d(double* p) { return *reinterpret_cast<AcGeVector3d*>(p); }
inline const AcGeVector3d& asVec3d(const double* p) { return *reinterpret_cast<const AcGeVector3d*>(p); }
inline AcGeVector2d& asVec2d(double* p) { return *reinterpret_cast<AcGeVector2d*>(p); }
inline const AcGeVector2d& asVec2d(const double* p) { return *reinterpret_cast<const AcGeVector2d*>(p); }

inline double* asDblArray(AcGePoint3d& p) { return &p.x; }
inline const double* asDblArray(const AcGePoint3d& p) { return &p.x; }
inline double* asDblArray(AcGeVector3d& v) { return &v.x; }
inline const double* asDblArray(const AcGeVector3d& v) { return &v.x; }
inline double* asDblArray(AcGePoint2d& p) { return &p.x; }
inline const double* asDblArray(const AcGePoint2d& p) { return &p.x; }

// Copies between an ads_matrix (double[4][4]) and a matrix, row by row.
inline void copyToAdsMatrix(const AcGeMatrix3d& m, double out[4][4]) { std::memcpy(out, m.entry, sizeof m.entry); }
inline AcGeMatrix3d matrixFromAds(const double in[4][4]) {
    AcGeMatrix3d m;
    std::memcpy(m.entry, in, sizeof m.entry);
    return m;
}
