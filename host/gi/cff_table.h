// The CFF table of an OpenType font with CID-keyed outlines: glyph i is CID i, one font
// dictionary for every glyph, no hints and no subroutines. Only assembles the table from
// finished charstrings (gi/type2_charstring.h); it reads no font.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace gi {

struct CffOutlines {
    std::string name;                      // the font's name in the table
    std::vector<std::string> charstrings;  // of glyphs 0, 1, ...; at least one
    int defaultWidth = 0, nominalWidth = 0;
    int unitsPerEm = 1000;
    std::array<int, 4> boundingBox{};  // xMin, yMin, xMax, yMax
};

std::string cidKeyedCffTable(const CffOutlines& outlines);

}  // namespace gi
