// The symmetric lattice.
#include "draftcmd/projects/symmetric_lattice.h"

#include <climits>
#include <cmath>

namespace lattice {

namespace {

// Lays out a lattice in four mirrored quadrants around a centre, using a per-side count for each
// axis.
int PerSide(const Extent& e) {
    const double q = (e.field - e.band) / e.pitch;
    // Tested before the cast, which is undefined for values an int cannot hold; a zero pitch ends
    // here too.
    if (!std::isfinite(q) || q > INT_MAX || q < INT_MIN) return 0;
    int n = static_cast<int>(q);
    if (n > 0 && n % 2 == 1) --n;
    return n / 2;
}

}  // namespace

std::vector<Position> LatticePositions(const Extent& x, const Extent& y, double centreX, double centreY) {
    std::vector<Position> positions;
    const int columns = PerSide(x), rows = PerSide(y);
    if (columns <= 0 || rows <= 0) return positions;
    const int signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& s : signs) {
        for (int j = 0; j < columns; ++j) {
            // With band 100 and pitch 200 the columns lie 150 and 350 from the centre.
            const double px = centreX + s[0] * ((x.band + x.pitch) / 2 + j * x.pitch);
            for (int k = 0; k < rows; ++k)
                positions.push_back({px, centreY + s[1] * ((y.band + y.pitch) / 2 + k * y.pitch)});
        }
    }
    return positions;
}

}  // namespace lattice
