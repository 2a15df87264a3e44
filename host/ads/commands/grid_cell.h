// The cell of a grid that a coordinate falls in, for finding points near each other
// without comparing every pair.
#pragma once

#include <algorithm>
#include <cmath>

namespace planegeom {

// floor(coordinate / cellSize), with cells past 2^62 from the origin (a far point in
// cells of a small tolerance, up to infinity) taken as the last: the number and its
// neighbours' (one more or less) fit a long long.
inline long long gridCell(double coordinate, double cellSize) {
    constexpr double kLastCell = 4611686018427387904.0;  // 2^62
    const double cells = std::floor(coordinate / cellSize);
    if (std::isnan(cells)) return 0;
    return static_cast<long long>(std::clamp(cells, -kLastCell, kLastCell));
}

}  // namespace planegeom
