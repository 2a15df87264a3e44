// Painting an image in horizontal bands, each on a thread of its own. Every band paints
// the primitives that reach it, in drawing order, onto its own rows of the image, so each
// pixel comes out as one pass over the whole picture paints it; the work of a picture of
// many primitives is shared by the machine's cores. Internal to the renderer.
#pragma once

#include <vector>

#include "gi/recorded_primitive.h"
#include "gi/render_options.h"
#include "gi/renderer_paint.h"
#include "gi/view_mapping.h"

typedef struct _cairo_surface cairo_surface_t;

namespace gi {

// Paints the record onto an ARGB32 or RGB24 image surface whose user space is the picture;
// false when a band's painting failed.
bool paintImageInBands(cairo_surface_t* image, const std::vector<RecordedPrimitive>& record,
                       const std::vector<PaintStyle>& styles, const ViewMapping& map, const RenderOptions& options);

// How many bands an image of the given height is painted in.
int imageBandCount(int height);

}  // namespace gi
