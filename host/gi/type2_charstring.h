// A glyph drawn as a Type 2 charstring (the glyph programs of CFF fonts) from TrueType
// contours: each quadratic piece becomes the cubic curve of the same shape (control points
// at two thirds of the way from each end to the quadratic's control point), points rounded
// to whole font units, lines and curves along an axis written in their shorter forms, each
// contour started at the end of its longest line, since the line back to the start is
// implied.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gi/truetype_glyphs.h"

namespace gi {

// The charstring of the contours; widthOperand is the glyph's advance less the font's
// nominal width, written only when the advance is not the font's default one.
std::string type2Charstring(const std::vector<Contour>& contours, std::optional<int> widthOperand);

// An integer from -32768 to 32767 in the form charstrings and CFF dictionaries share: one
// byte near zero, two up to 1131 from zero, else three.
void putCffInteger(std::string& out, int v);

}  // namespace gi
