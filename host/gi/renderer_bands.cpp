// Image painting in bands (see renderer_bands.h).
#include "gi/renderer_bands.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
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
    // Each band's primitives: those whose ink may reach its rows.
    std::vector<std::vector<size_t>> bandPrimitives(bands);
    for (size_t i = 0; i < record.size(); ++i) {
        if (!styles[i].visible)
            continue;
        int first = 0, last = bands - 1;
        if (const std::optional<PictureRect>& reach = styles[i].reach) {
            if (reach->y1 < 0.0 || reach->y0 > height)
                continue;
            // Clamped before the conversion: a far point may lie beyond any int.
            auto bandOf = [&](double y) {
                return static_cast<int>(std::clamp(std::floor(y * bands / height), 0.0, bands - 1.0));
            };
            if (std::isfinite(reach->y0) && std::isfinite(reach->y1)) {
                first = std::max(bandOf(reach->y0) - 1, 0);
                last = std::min(bandOf(reach->y1) + 1, bands - 1);
            }
        }
        for (int band = first; band <= last; ++band)
            bandPrimitives[band].push_back(i);
    }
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
        paintResolved(cr, record, styles, map, options, PictureRect{0.0, 0.0, double(width), double(height)},
                      &bandPrimitives[band]);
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
