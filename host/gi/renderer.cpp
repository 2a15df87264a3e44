// Rendering of recorded primitives with cairo (see renderer.h).
#include "gi/renderer.h"
#include "gi/png_image.h"
#include "gi/tiff_image.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>

#include "gi/pdf_picture.h"
#include "gi/primitive_queries.h"
#include "gi/renderer_bands.h"
#include "gi/renderer_paint.h"
#include "gi/stroke_paths.h"
#include "win/file_replace.h"

namespace gi {
namespace {

// Turns recorded primitives into a picture held in memory, then hands the finished bytes over to
// be written in one go. In renderPrimitives each step feeds the next: extents give the window,
// window and size give the mapping, and styles are resolved against that mapping. PDF is left to
// pdfPicture, SVG is painted by paintResolved straight onto its surface, and PNG and TIFF are
// painted in bands and then encoded. paintPrimitives shares the style and paint steps but draws on
// the caller's context, with no window, size or file of its own.
constexpr double kMargin = 0.05;

// A picture is written through a new file and a rename, but not waited for until it is
// on the disk (some 40 ms for a large drawing's PDF): it is made again from its drawing.
constexpr WinFileFlush kPictureFlush = WinFileFlush::kToSystem;

}  // namespace

std::optional<RenderFormat> renderFormatForPath(const std::string& path) {
    // The last dot of the whole path counts, even one in a folder name: "out.v2/plan" yields
    // "v2/plan", which matches no format.
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string ext = path.substr(dot + 1);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png")
        return RenderFormat::Png;
    if (ext == "svg")
        return RenderFormat::Svg;
    if (ext == "pdf")
        return RenderFormat::Pdf;
    return std::nullopt;
}

ResolvedStyle defaultResolvedStyle(const PrimitiveTraits& traits) {
    ResolvedStyle s;
    s.colorIndex = (traits.color >= 1 && traits.color <= 255) ? traits.color : 7;
    s.trueColor = traits.trueColor;
    // Lineweights are hundredths of a millimetre: 35 becomes 0.35. Zero stays 0.0 and is widened
    // to minLineWidth when the paint style is made.
    s.lineWeightMm = traits.lineWeight >= 0 ? traits.lineWeight / 100.0 : 0.25;
    return s;
}

namespace {

// The window of the options, or the extents with a margin.
std::pair<AcGePoint2d, AcGePoint2d> windowAround(const std::optional<WorldExtents>& extents,
                                                 const RenderOptions& options) {
    // A window asked for is taken as it stands, without margin or widening.
    if (options.window)
        return *options.window;
    if (!extents)
        return {AcGePoint2d(0, 0), AcGePoint2d(1, 1)};
    double x0 = extents->min.x, y0 = extents->min.y, x1 = extents->max.x, y1 = extents->max.y;
    // A window with no width or height takes the other side, or one unit.
    const double side = std::max({x1 - x0, y1 - y0, 0.0}) > 0.0 ? std::max(x1 - x0, y1 - y0) : 1.0;
    // A level line from (0,5) to (10,5) has side 10, so y becomes 0 to 10 and the margin 0.5 on
    // each side. A single point takes side 1 in both directions.
    if (x1 - x0 <= 0.0) { x0 -= side / 2; x1 += side / 2; }
    if (y1 - y0 <= 0.0) { y0 -= side / 2; y1 += side / 2; }
    const double mx = (x1 - x0) * kMargin, my = (y1 - y0) * kMargin;
    return {AcGePoint2d(x0 - mx, y0 - my), AcGePoint2d(x1 + mx, y1 + my)};
}

}  // namespace

std::pair<AcGePoint2d, AcGePoint2d> renderWindow(const std::vector<RecordedPrimitive>& record,
                                                 const RenderOptions& options) {
    // With a window given, the extents would go unread, so the record isn't walked for them.
    return windowAround(options.window ? std::nullopt : recordExtents(record), options);
}

void paintPrimitives(cairo_t* cr, const std::vector<RecordedPrimitive>& record, const ViewMapping& map,
                     const RenderOptions& options) {
    // Zero unitsPerMm means 96 dpi here for vector targets too; the 72 dpi default for pages is
    // set only in renderPrimitives.
    paintResolved(cr, record, resolvePaintStyles(record, map, options, !isVectorTarget(cr)), map, options);
}

namespace {
// Cairo delivers the SVG piece by piece; closure is the string given when the surface was created,
// which must outlive that surface.
cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

namespace {

RenderOutcome notDrawn(std::string fault) { return {RenderStatus::kNotDrawn, std::move(fault)}; }
RenderOutcome notDrawn(cairo_status_t status) { return notDrawn(cairo_status_to_string(status)); }

// The picture's bytes written as a whole.
RenderOutcome written(const std::string& path, const std::string& bytes) {
    if (winReplaceNativeFileBytes(path, bytes, kPictureFlush)) return {};
    return {RenderStatus::kNotWritten, ""};
}

}  // namespace

RenderOutcome renderPrimitives(const std::vector<RecordedPrimitive>& record, const std::string& path,
                               RenderFormat format, const RenderOptions& options) {
    // Each primitive's extents, taken once for the window and the primitives' boxes.
    const std::vector<std::optional<WorldExtents>> extents = extentsOfEach(record);
    std::optional<WorldExtents> all;
    for (const std::optional<WorldExtents>& e : extents)
        if (e) {
            // Primitives without extents don't affect the window; if none has any, it falls back
            // to the unit square.
            if (all) all->add(*e);
            else all = e;
        }
    const auto [wmin, wmax] = windowAround(all, options);
    double width = std::clamp(options.width, 1, 20000);
    double height = options.height;
    if (height <= 0) {
        // A window 200 wide and 100 high at width 1200 gives height 600. The lower bound on the
        // divisor keeps a window of no width from dividing by zero.
        const double aspect = (wmax.y - wmin.y) / std::max(wmax.x - wmin.x, 1e-12);
        height = static_cast<double>(std::lround(width * aspect));
    }
    height = std::clamp(height, 1.0, 20000.0);
    const bool image = format == RenderFormat::Png || format == RenderFormat::Tiff;
    if (options.pagePoints && !image) {
        width = std::clamp(options.pagePoints->first, 1.0, 20000.0);
        height = std::clamp(options.pagePoints->second, 1.0, 20000.0);
    }

    RenderOptions effective = options;
    // Filled in before styles are resolved, since resolvePaintStyles would take 96 dpi for a page
    // as well. At 96 dpi a 0.25 mm line is about 0.94 pixels, which the default minLineWidth
    // raises to 1.
    if (effective.unitsPerMm <= 0.0)
        effective.unitsPerMm = (image ? 96.0 : 72.0) / 25.4;

    // The picture is made in memory and written as a whole, so that a failed write
    // leaves no part of a file and an older picture untouched.
    const ViewMapping map = ViewMapping::fit(wmin, wmax, width, height);
    if (format == RenderFormat::Pdf) {
        const std::optional<std::string> pdf =
            pdfPicture(record, resolvePaintStyles(record, map, effective, false, &extents), width, height, map, effective);
        return pdf ? written(path, *pdf) : notDrawn("the page cannot be drawn");
    }
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    switch (format) {
    case RenderFormat::Png:
    case RenderFormat::Tiff:
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
        break;
    case RenderFormat::Svg: surface = cairo_svg_surface_create_for_stream(appendToBytes, &bytes, width, height); break;
    case RenderFormat::Pdf: return notDrawn("no page");  // made above
    }
    // Cairo reports a failed creation through the surface's status rather than a null pointer, and
    // such a surface must still be destroyed.
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return notDrawn(status);
    }
    cairo_t* cr = cairo_create(surface);
    setSourceColor(cr, options.background);
    cairo_paint(cr);
    bool ok = true;
    if (image) {
        // An image is painted in bands side by side, each pixel as one pass would paint it.
        cairo_surface_flush(surface);
        // Bands write to the pixels through surfaces of their own, so the background must be
        // flushed before them and the surface marked dirty after.
        ok = paintImageInBands(surface, record, resolvePaintStyles(record, map, effective, true, &extents), map, effective);
        cairo_surface_mark_dirty(surface);
    } else {
        paintResolved(cr, record, resolvePaintStyles(record, map, effective, false, &extents), map, effective);
    }
    cairo_status_t status = cairo_status(cr);
    // A band's failure shows only in ok, because the bands don't draw through this context.
    ok = ok && status == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (format == RenderFormat::Png && ok) {
        cairo_surface_flush(surface);
        bytes = encodePng(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                          cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface));
        ok = !bytes.empty();
    }
    if (format == RenderFormat::Tiff && ok) {
        cairo_surface_flush(surface);
        // The last argument is pixels per inch: 96 / 25.4 per millimetre gives back 96.
        bytes = encodeUncompressedTiff(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                                       cairo_image_surface_get_height(surface),
                                       cairo_image_surface_get_stride(surface), effective.unitsPerMm * 25.4);
        ok = !bytes.empty();
    }
    // Finishing makes cairo deliver the rest of the SVG, so bytes is complete and the surface's
    // status final only after it. Image pixels must be encoded earlier, as they can't be read from
    // a finished surface.
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return notDrawn(status);
    return ok ? written(path, bytes) : notDrawn("the image cannot be drawn");
}

}  // namespace gi
