// Hatch patterns as line families, and the hatch lines a pattern makes inside a set of
// boundary loops. A family is a set of parallel lines at an angle through a base point,
// repeated by an offset; dashes are kept for the DXF groups but lines are generated
// continuous. The predefined patterns the stand-in knows are held here as data; a user-
// defined pattern is one family (two, crossed, when double) at the given spacing.
#pragma once

#include <string>
#include <vector>

#include "db/entities/curve_parts.h"

namespace hatchpattern {

struct Family {
    double angle = 0.0;   // radians
    double baseX = 0.0, baseY = 0.0;
    double offsetX = 0.0, offsetY = 0.0;  // from one line to the next, in the pattern's frame
    std::vector<double> dashes;
};

// The families of a predefined pattern (empty for SOLID or an unknown name), scaled and
// rotated.
std::vector<Family> predefined(const std::wstring& name, double scale, double angle);
// A user-defined pattern: lines at angle spaced by spacing, crossed when double.
std::vector<Family> userDefined(double angle, double spacing, bool isDouble);

struct Segment {
    AcGePoint2d start, end;
};

// Hatch lines of the families inside the boundary (even-odd over all loops), in the
// hatch's plane. At most maxLines segments are made; a family that would need more than
// maxLines lines across the boundary makes none.
std::vector<Segment> hatchLines(const std::vector<Family>& families, const std::vector<std::vector<curvegeom::CurvePiece>>& loops,
                                size_t maxLines = 100000);

}  // namespace hatchpattern
