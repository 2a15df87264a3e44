// Geometric tolerances: AcGeTol (a point and a vector tolerance) and the library-wide
// default AcGeContext::gTol that callers pass where the platform takes a tolerance.
// Points are equal when their distance is within equalPoint(); vectors when their
// difference is within equalVector(). Both default to 1e-10.
#pragma once

#include "base/platform_types.h"

class HOST_API AcGeTol {
public:
    constexpr AcGeTol() = default;
    constexpr AcGeTol(double point, double vector) : equalPoint_(point), equalVector_(vector) {}

    constexpr double equalPoint() const { return equalPoint_; }
    constexpr double equalVector() const { return equalVector_; }
    void setEqualPoint(double value) { equalPoint_ = value; }
    void setEqualVector(double value) { equalVector_ = value; }

private:
    double equalPoint_ = 1e-10;
    double equalVector_ = 1e-10;
};

struct HOST_API AcGeContext {
    // The default tolerance of the geometry library; changing it affects every call that
    // uses the default.
    static AcGeTol gTol;
};
