// A TrueType font remade with CID-keyed CFF outlines (an OpenType font): the same glyphs
// in the same order, as cubic curves of the same shape rounded to font units, with the
// font's character map, metrics, names and style. A PDF writer keeps all the characters of
// such a font in one CID font, where it splits a TrueType font's characters into a Latin
// font and a CID font, each with its own dictionaries, widths and character map.
#pragma once

#include <string>
#include <string_view>

namespace gi {

// The OpenType file made from a TrueType font file (not a collection); empty when the font
// is not TrueType, is damaged, or holds what this does not convert (glyphs placed by
// matching points, points beyond what the outlines can hold).
std::string cidKeyedFontFromTrueType(std::string_view trueTypeFont);

}  // namespace gi
