// A PDF picture of recorded primitives: one page through cairo, its strokes' paths written
// by the renderer itself (gi/page_parts.h), the file packed (gi/pdf_packing.h).
// Internal to the renderer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gi/recorded_primitive.h"
#include "gi/render_options.h"
#include "gi/renderer_paint.h"
#include "gi/view_mapping.h"

namespace gi {

// The file's bytes for a page of width x height points, painted through the mapping on
// the options' background with the primitives' styles (resolvePaintStyles); none when
// cairo fails.
std::optional<std::string> pdfPicture(const std::vector<RecordedPrimitive>& record,
                                      const std::vector<PaintStyle>& styles, double width, double height,
                                      const ViewMapping& map, const RenderOptions& options);

}  // namespace gi
