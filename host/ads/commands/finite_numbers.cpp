// Checks of the numbers commands give entities.
#include "ads/commands/finite_numbers.h"

#include <cmath>
#include <vector>

// Tests for infinities and NaN in single points and in the distances between points.
bool isFinitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool isFinitePoint(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Points 1e200 apart fail, as the square 1e400 overflows; fewer than two points pass.
bool withinReach(std::initializer_list<AcGePoint3d> points) {
    const std::vector<AcGePoint3d> all(points);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t k = i + 1; k < all.size(); ++k)
            if (!std::isfinite(all[i].distanceTo(all[k]))) return false;
    return true;
}
