// Pens, boxes and PNG writing of the parts-list module's picture programs.
#include "picture_kit.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "mfc/gdi_objects.h"

namespace {

// Writes the surface as PNG; for an icon, pixels of the key colour become transparent.
bool WriteSurface(cairo_surface_t* surface, bool icon, const std::string& path) {
    // Pending cairo drawing has to reach the pixel memory before it is read directly below.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int inStride = cairo_image_surface_get_stride(surface), outStride = cairo_image_surface_get_stride(out);
    const unsigned char* in = cairo_image_surface_get_data(surface);
    unsigned char* pixels = cairo_image_surface_get_data(out);
    // COLORREF keeps red in its lowest byte, while the cairo pixel has red in bits 16 to 23, so
    // the key is rebuilt in pixel order: RGB(255, 0, 255) gives 0xFF00FF.
    const uint32_t key = (uint32_t{GetRValue(kKey)} << 16) | (uint32_t{GetGValue(kKey)} << 8) | GetBValue(kKey);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(in + y * inStride);
        auto* target = reinterpret_cast<uint32_t*>(pixels + y * outStride);
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = source[x] & 0xFFFFFF;
            // Source alpha is ignored: every pixel ends up fully opaque or, for an exact key match
            // in an icon, zero. A shade even one step off the key stays opaque.
            target[x] = icon && rgb == key ? 0 : (0xFF000000 | rgb);
        }
    }
    // The pixels were written behind cairo's back, so it must be told before it encodes them.
    cairo_surface_mark_dirty(out);
    const bool written = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return written;
}

}  // namespace

void ThickLine(CDC& dc, COLORREF colour, int width, std::initializer_list<POINT> points) {
    CPen pen(PS_SOLID, width, colour);
    CPen* old = dc.SelectObject(&pen);
    std::vector<POINT> p(points);
    dc.Polyline(p.data(), static_cast<int>(p.size()));
    // The old pen goes back before the local pen is destroyed at the end of the scope.
    dc.SelectObject(old);
}

void Box(CDC& dc, const CRect& r, COLORREF fill, COLORREF border) {
    CPen pen(PS_SOLID, 1, border);
    CBrush brush(fill);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&r);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// Returns false when the bitmap cannot be created, has no surface, or the PNG cannot be written.
// The target is path alone; picture.file is not consulted here.
bool WritePicture(const Picture& picture, const std::string& path) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, picture.width, picture.height)) return false;
    CBitmap* old = dc.SelectObject(&bitmap);
    // Whatever the painter leaves untouched in an icon keeps the key colour and so turns
    // transparent.
    dc.FillSolidRect(0, 0, picture.width, picture.height, picture.icon ? kKey : kPaper);
    picture.paint(dc);
    dc.SelectObject(old);
    GdiObjectData* data = gdiData(bitmap.m_hObject);
    return data && data->surface && WriteSurface(data->surface, picture.icon, path);
}
