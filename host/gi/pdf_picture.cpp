// A PDF picture (see pdf_picture.h).
#include "gi/pdf_picture.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>

#include "gi/page_parts.h"
#include "gi/pdf_packing.h"
#include "gi/renderer_paint.h"
#include "gi/stroke_paths.h"

namespace gi {
namespace {

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A PDF surface that writes its page contents plain: the packing deflates them on several
// threads (cairo deflates them on one, and the packing would inflate them again), and the
// page strokes find their stand-ins in them. cairo has no call for it; it reads the
// variable CAIRO_DEBUG_PDF when a surface is made.
cairo_surface_t* plainPdfSurface(std::string* bytes, double width, double height) {
    const bool wasSet = std::getenv("CAIRO_DEBUG_PDF") != nullptr;
    if (!wasSet) ::setenv("CAIRO_DEBUG_PDF", "1", 0);
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendToBytes, bytes, width, height);
    if (!wasSet) ::unsetenv("CAIRO_DEBUG_PDF");
    return surface;
}

// The page painted and packed; with pageParts the strokes' paths are the renderer's own,
// and none comes back when their stand-ins cannot all be found.
std::optional<std::string> paintedPage(const std::vector<RecordedPrimitive>& record,
                                       const std::vector<PaintStyle>& styles, double width, double height,
                                       const ViewMapping& map, const RenderOptions& options,
                                       PageParts* pageParts) {
    std::string bytes;
    cairo_surface_t* surface = plainPdfSurface(&bytes, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    setSourceColor(cr, options.background);
    cairo_paint(cr);
    paintResolved(cr, record, styles, map, options, std::nullopt, nullptr, pageParts);
    if (pageParts)
        pageParts->showGlyphKey(cr);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok)
        return std::nullopt;
    if (!pageParts)
        return packPdfObjects(bytes);
    std::optional<std::string> packed =
        packPdfObjects(bytes, [&](std::string_view data) { return pageParts->replaceIn(data); });
    if (!packed || !pageParts->allReplaced())
        return std::nullopt;
    return packed;
}

}  // namespace

std::optional<std::string> pdfPicture(const std::vector<RecordedPrimitive>& record,
                                      const std::vector<PaintStyle>& styles, double width, double height,
                                      const ViewMapping& map, const RenderOptions& options) {
    PageParts pageParts;
    if (auto page = paintedPage(record, styles, width, height, map, options, &pageParts))
        return page;
    // A page whose stand-ins do not all show as stroked is made by cairo alone.
    return paintedPage(record, styles, width, height, map, options, nullptr);
}

}  // namespace gi
