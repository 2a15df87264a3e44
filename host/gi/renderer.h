// The renderer: draws recorded primitives (plan view) to a PNG, SVG or PDF file through
// cairo, or onto a cairo context the caller owns (previews). Colours come from the colour
// index table (7 drawn black on a light background), line widths from lineweights, filled
// polygons, shells and closed arcs are filled, and text is placed by the text-metrics
// model: each character sits in its model cell at the model's height, the glyph shaped
// by the font and squeezed to its cell when wider.
#pragma once

#include <string>
#include <vector>

#include "gi/recorded_primitive.h"
#include "gi/render_options.h"
#include "gi/view_mapping.h"

typedef struct _cairo cairo_t;

namespace gi {

// The window that options ask for, or the extents of the record with a margin.
HOST_API std::pair<AcGePoint2d, AcGePoint2d> renderWindow(const std::vector<RecordedPrimitive>& record,
                                                          const RenderOptions& options);

// What became of a picture: written; not drawn (what the record holds cannot be drawn:
// no file is written, an older one is left as it was); or drawn but the file cannot be
// written. True only when written.
enum class RenderStatus { kWritten, kNotDrawn, kNotWritten };
struct RenderOutcome {
    RenderStatus status = RenderStatus::kWritten;
    std::string fault;  // why it was not drawn, in the drawing library's words
    explicit operator bool() const { return status == RenderStatus::kWritten; }
};

// Writes the picture to path in the given format.
HOST_API RenderOutcome renderPrimitives(const std::vector<RecordedPrimitive>& record, const std::string& path,
                                        RenderFormat format, const RenderOptions& options = {});

// Draws the primitives onto a cairo context whose user space is the picture (x right,
// y down), through the mapping; the background is not painted.
HOST_API void paintPrimitives(cairo_t* cr, const std::vector<RecordedPrimitive>& record,
                              const ViewMapping& mapping, const RenderOptions& options);

}  // namespace gi
