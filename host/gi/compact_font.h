// A small TrueType font cut from a large one: only the glyphs of the characters a page
// shows (and the parts composite glyphs are built from), with their metrics and a
// character map of them, and without the hinting programs and glyph instructions, which
// a vector page never runs. What a PDF page embeds of a CJK font is then little more than
// the outlines it shows. Plain bytes in, bytes out: no font library is involved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gi {

// The complete TrueType file cut from face faceIndex of font (a TrueType font or a
// collection of them) for the given Unicode characters. Characters the font does not map
// are left out (they show its missing-glyph shape, which the cut font keeps as glyph 0).
// Empty when font is not a TrueType outline font this can read, or is damaged.
std::string compactTrueTypeFont(std::string_view font, unsigned faceIndex, const std::vector<char32_t>& characters);

}  // namespace gi
