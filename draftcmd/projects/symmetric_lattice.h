// Positions of a rectangular lattice symmetric about a centre that leaves a clear cross
// band through it: the units of a ceramic sheet's array and the copies of a block array.
#pragma once

#include <vector>

namespace lattice {

struct Extent {
    double field;  // the extent the count is taken from
    double band;   // the clear band through the centre
    double pitch;
};

struct Position {
    double x, y;
};

// Whole pitches in field - band, made even (a quotient that is no finite number or does
// not fit a 32-bit integer counts as negative); half of them on each side, the first at
// (band + pitch) / 2 from the centre. Quadrants (+,+), (-,+), (-,-), (+,-), column by
// column outward, row by row outward; none when a side has no column or no row.
std::vector<Position> LatticePositions(const Extent& x, const Extent& y, double centreX, double centreY);

}  // namespace lattice
