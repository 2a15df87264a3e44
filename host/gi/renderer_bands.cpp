// Image painting in bands (see renderer_bands.h).
#include "gi/renderer_bands.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "base/side_by_side.h"
#include "gi/work_threads.h"

namespace gi {
namespace {

// A band of fewer rows would spend more on the outlines it shares with its neighbours
// than it gains. Eight bands at least, as many as the free cores up to 16: more bands
// paint the outlines that cross their edges more often.
constexpr int kLeastBandRows = 64;
constexpr int kFewestBands = 8;
constexpr int kMostBands = 16;

}  // namespace

int imageBandCount(int height) {
    return std::clamp(std::min(workThreads(kFewestBands, kMostBands), height / kLeastBandRows), 1, kMostBands);
}

bool paintImageInBands(cairo_surface_t* image, const std::vector<RecordedPrimitive>& record,
                       const std::vector<PaintStyle>& styles, const ViewMapping& map, const RenderOptions& options) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int bands = imageBandCount(height);
    // Where each primitive's ink may reach, in rows of the image (first, last); none for
    // primitives that reach no row, all rows for those that have no box.
    std::vector<std::pair<int, int>> reaches(record.size(), {0, height - 1});
    std::vector<double> rowWork(static_cast<size_t>(height) + 1, 0.0);
    for (size_t i = 0; i < record.size(); ++i) {
        const std::optional<PictureRect>& reach = styles[i].reach;
        if (!styles[i].visible || (reach && (reach->y1 < 0.0 || reach->y0 > height))) {
            reaches[i] = {1, 0};
            continue;
        }
        // Clamped before the conversion: a far point may lie beyond any int.
        if (reach && std::isfinite(reach->y0) && std::isfinite(reach->y1))
            reaches[i] = {static_cast<int>(std::clamp(std::floor(reach->y0), 0.0, height - 1.0)),
                          static_cast<int>(std::clamp(std::floor(reach->y1), 0.0, height - 1.0))};
        rowWork[reaches[i].first] += 1.0;
        rowWork[reaches[i].second + 1] -= 1.0;
    }
    // Bands of about equal work: a row's work is the number of primitives that cross it.
    std::vector<int> tops(bands + 1, height);
    double total = 0.0, crossing = 0.0;
    for (int y = 0; y < height; ++y) {
        crossing += rowWork[y];
        rowWork[y] = crossing;
        total += crossing;
    }
    tops[0] = 0;
    double done = 0.0;
    int band = 1;
    for (int y = 0; y < height && band < bands; ++y) {
        done += rowWork[y];
        while (band < bands && done >= total * band / bands) tops[band++] = y + 1;
    }
    for (int b = 1; b < bands; ++b)  // every band at least one row, in order
        tops[b] = std::clamp(tops[b], tops[b - 1] + 1, height - (bands - b));
    // Each band's primitives: those whose ink may reach its rows.
    std::vector<std::vector<size_t>> bandPrimitives(bands);
    for (size_t i = 0; i < record.size(); ++i) {
        const auto [first, last] = reaches[i];
        if (first > last)
            continue;
        const auto from = std::upper_bound(tops.begin(), tops.end(), first) - tops.begin() - 1;
        for (auto b = from; b < bands && tops[b] <= last; ++b)
            bandPrimitives[b].push_back(i);
    }
    std::atomic<bool> ok = true;
    auto paintBand = [&](int band) {
        const int top = tops[band], bottom = tops[band + 1];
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
    hostRunSideBySide(static_cast<size_t>(bands), [&](size_t band) { paintBand(static_cast<int>(band)); });
    return ok;
}

}  // namespace gi
