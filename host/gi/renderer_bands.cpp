// Image painting in bands (see renderer_bands.h).
#include "gi/renderer_bands.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace gi {
namespace {

// A band of fewer rows would spend more on the outlines it shares with its neighbours
// than it gains.
constexpr int kLeastBandRows = 64;
constexpr int kMostBands = 8;

}  // namespace

int imageBandCount(int height) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min(cores, height / kLeastBandRows), 1, kMostBands);
}

bool paintImageInBands(cairo_surface_t* image, const std::vector<RecordedPrimitive>& record,
                       const std::vector<PaintStyle>& styles, const ViewMapping& map, const RenderOptions& options) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int bands = imageBandCount(height);
    std::atomic<bool> ok = true;
    auto paintBand = [&](int band) {
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        // The image down to the band's last row, clipped to the band's rows: every path
        // and glyph has the coordinates it has in the whole, and only the band's pixels
        // are touched.
        cairo_surface_t* rows = cairo_image_surface_create_for_data(data, format, width, bottom, stride);
        cairo_t* cr = cairo_create(rows);
        cairo_rectangle(cr, 0.0, top, width, bottom - top);
        cairo_clip(cr);
        paintResolved(cr, record, styles, map, options, PictureRect{0.0, 0.0, double(width), double(height)});
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            ok = false;
        cairo_destroy(cr);
        cairo_surface_finish(rows);
        cairo_surface_destroy(rows);
    };
    if (bands == 1) {
        paintBand(0);
        return ok;
    }
    std::vector<std::thread> threads;
    threads.reserve(bands - 1);
    for (int band = 1; band < bands; ++band)
        threads.emplace_back(paintBand, band);
    paintBand(0);
    for (std::thread& t : threads)
        t.join();
    return ok;
}

}  // namespace gi
