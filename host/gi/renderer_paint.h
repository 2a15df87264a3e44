// The renderer's painting of a record onto a cairo context. The styles of the primitives
// are resolved first, once per distinct traits (a drawing's resolution opens layers and
// linetypes), so that painting itself asks nothing of the drawing and parts of one
// picture can be painted side by side. Painting skips primitives whose picture lies wholly
// outside the context's clip; on an image, arcs are flattened as finely as the picture
// needs (by cairo, from curves) and geometry that fits in one pixel is drawn as a dot.
// Internal to the renderer.
#pragma once

#include <optional>
#include <vector>

#include "gi/primitive_queries.h"
#include "gi/recorded_primitive.h"
#include "gi/render_options.h"
#include "gi/stroke_paths.h"
#include "gi/view_mapping.h"

typedef struct _cairo cairo_t;

namespace gi {

// A rectangle in picture units (x0, y0, x1, y1).
struct PictureRect {
    double x0, y0, x1, y1;
};

struct PaintStyle {
    bool visible = true;
    bool ownFaceColors = true;  // ResolvedStyle::ownFaceColors
    StrokeStyle stroke;  // colour, width and dashes in picture units
    // The box of the primitive's outline, and where it may leave ink: the box widened by
    // its line, its antialiasing and (for a text) glyphs that reach out of the text's
    // box. None for xlines, rays and primitives without extents, which are never skipped.
    std::optional<PictureRect> box;
    std::optional<PictureRect> reach;
};

// The world extents of each primitive of the record (primitiveExtents), taken once for the
// picture's window and the primitives' boxes.
std::vector<std::optional<WorldExtents>> extentsOfEach(const std::vector<RecordedPrimitive>& record);

// The style of each primitive of the record, at the mapping's scale, for an image (pixels)
// or a page; extents are those of extentsOfEach when given.
std::vector<PaintStyle> resolvePaintStyles(const std::vector<RecordedPrimitive>& record, const ViewMapping& map,
                                           const RenderOptions& options, bool image,
                                           const std::vector<std::optional<WorldExtents>>* extents = nullptr);

// Paints the record with its styles (one per primitive) in drawing order, or only the
// primitives whose indices `only` lists (in drawing order); the background is not
// painted. Xlines and rays are cut to `picture` (by default the clip's extents), so that a
// part of a picture cuts them where the whole does. With pageParts (a PDF page the
// renderer makes), the strokes' paths are written by the page strokes.
void paintResolved(cairo_t* cr, const std::vector<RecordedPrimitive>& record, const std::vector<PaintStyle>& styles,
                   const ViewMapping& map, const RenderOptions& options,
                   const std::optional<PictureRect>& picture = std::nullopt,
                   const std::vector<size_t>* only = nullptr, PageParts* pageParts = nullptr);

// The tolerance an image's arc of the given radius in picture units is flattened at: chords
// that stray from the arc by at most 1/64 unit (an edge of its line moves by no more, its
// antialiased pixels by a few levels at most), or, on arcs of more than about 400 units,
// as close as chords of kArcStep.
double pictureArcTolerance(double radius);

}  // namespace gi
