// Painting of one text primitive with cairo: each shown character in its model cell
// (gi/text_metrics.h), glyphs from the given font family, decorations as lines.
// Internal to the renderer.
#pragma once

#include <string>

#include "gi/aci_colors.h"
#include "gi/recorded_primitive.h"
#include "gi/view_mapping.h"

typedef struct _cairo cairo_t;

namespace gi {

void paintText(cairo_t* cr, const RecordedPrimitive& text, const ViewMapping& mapping, Rgb color,
               double decorationWidth, const std::string& fontFamily);

}  // namespace gi
