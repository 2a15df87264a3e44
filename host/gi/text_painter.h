// Painting of one text primitive with cairo: each shown character in its model cell
// (gi/text_metrics.h), glyphs from the given font family, decorations as lines.
// Internal to the renderer.
#pragma once

#include <string>
#include <vector>

#include "gi/aci_colors.h"
#include "gi/recorded_primitive.h"
#include "gi/text_metrics.h"
#include "gi/view_mapping.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace gi {

class PageParts;

// Glyphs come from face when one is given (it must hold the text's characters), else from
// the family's own face. With page parts (a PDF page the renderer makes), runs of glyphs
// are written as the page's own text. placed, when given, is the text's layout (layoutText).
void paintText(cairo_t* cr, const RecordedPrimitive& text, const ViewMapping& mapping, Rgb color,
               double decorationWidth, const std::string& fontFamily, cairo_font_face_t* face = nullptr,
               PageParts* pageParts = nullptr, const std::vector<PlacedChar>* placed = nullptr);

// The characters the text primitives of the record show, each once, in code order; with
// layouts, each text's layout at the text's index in the record (none for the others).
std::vector<char32_t> shownCharacters(const std::vector<RecordedPrimitive>& record,
                                      std::vector<std::vector<PlacedChar>>* layouts = nullptr);

}  // namespace gi
