// The font face a PDF page shows its text in: the family's font, as fontconfig finds it
// for the family (the font cairo would pick), cut down to the characters the page shows
// (gi/compact_font.h) and given CFF outlines (gi/cid_keyed_font.h), so that the page
// embeds no more of a large CJK font than it uses, all its characters in one font.
// Internal to the renderer.
#pragma once

#include <string>
#include <vector>

typedef struct _cairo_font_face cairo_font_face_t;

namespace gi {

// A new reference to a face of the family's font that holds the given characters; null
// when that font cannot be found, read or cut (the caller then shows text in the family's
// own face).
cairo_font_face_t* compactFontFace(const std::string& family, const std::vector<char32_t>& characters);

}  // namespace gi
