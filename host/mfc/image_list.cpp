// Image lists: images stored as pixels, drawn pixel by pixel through the DC.
#include "mfc/image_list.h"

#include <cairo.h>

#include <utility>

// Cuts bitmaps and icons into equal cells of 32-bit pixels held in memory, and paints a cell with
// one SetPixel call per pixel. A successful Create fixes the cell size and empties the list; until
// then adding returns -1. A stored pixel is either 0 for transparent or has 0xFF in its top byte,
// so opaque black (0xFF000000) stays distinct from transparent, and Draw relies on that. An index
// is a position in one vector, so removing a cell moves the later ones down by one.
BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    m_cx = cx;
    m_cy = cy;
    m_created = cx > 0 && cy > 0;
    m_images.clear();
    return m_created;
}

// The bitmap's own height becomes the cell height, so a 64 by 16 bitmap with cx 16 gives four
// cells of 16 by 16. A bitmap narrower than cx yields no cell and the result is FALSE, although
// the list itself then counts as created.
BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    if (!Create(cx, bm.bmHeight, ILC_MASK, 0, 0)) return FALSE;
    return Add(&bitmap, mask) >= 0;
}

BOOL CImageList::DeleteImageList() {
    bool was = m_created;
    m_created = false;
    m_images.clear();
    return was;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    GdiObjectData* d = bitmap ? gdiData(bitmap->m_hObject) : nullptr;
    if (!m_created || d == nullptr || d->surface == nullptr) return -1;
    cairo_surface_flush(d->surface);
    int w = cairo_image_surface_get_width(d->surface), h = cairo_image_surface_get_height(d->surface);
    int stride = cairo_image_surface_get_stride(d->surface);
    const unsigned char* data = cairo_image_surface_get_data(d->surface);
    int first = static_cast<int>(m_images.size());
    // A COLORREF keeps red in its low byte while the surface's pixels keep blue there, so the mask
    // is rebuilt in pixel order: RGB(255, 128, 0), stored as 0x0080FF, becomes 0xFF8000.
    uint32_t maskPixel = (static_cast<uint32_t>(GetRValue(mask)) << 16) | (GetGValue(mask) << 8) | GetBValue(mask);
    // Only whole cells are cut: with a width of 40 and cells of 16, cells start at 0 and 16 and
    // the last 8 columns are dropped.
    for (int left = 0; left + m_cx <= w; left += m_cx) {
        Image image;
        // Starting from zeros leaves the rows below a bitmap shorter than the cell transparent.
        image.pixels.assign(static_cast<size_t>(m_cx) * m_cy, 0);
        for (int y = 0; y < std::min(h, m_cy); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < m_cx; ++x) {
                // The top byte is dropped so that the comparison with the mask sees colour alone.
                uint32_t px = row[left + x] & 0xFFFFFF;
                image.pixels[static_cast<size_t>(y) * m_cx + x] = (mask != CLR_INVALID && px == maskPixel) ? 0 : (0xFF000000u | px);
            }
        }
        m_images.push_back(std::move(image));
    }
    return static_cast<int>(m_images.size()) > first ? first : -1;
}

int CImageList::Add(CBitmap* bitmap, CBitmap*) { return Add(bitmap, CLR_INVALID); }

int CImageList::Add(HICON icon) {
    if (!m_created) return -1;
    Image image;
    image.pixels.assign(static_cast<size_t>(m_cx) * m_cy, 0);
    // An icon without a surface still takes an index, as a fully transparent cell.
    GdiObjectData* d = icon ? gdiData(icon) : nullptr;
    if (d && d->surface) {
        // The icon drawn at the list's size; pixels at least half opaque are kept.
        cairo_surface_t* sized = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_cx, m_cy);
        cairo_t* cr = cairo_create(sized);
        const int w = cairo_image_surface_get_width(d->surface), h = cairo_image_surface_get_height(d->surface);
        // The scale has to be set before the source, because cairo fixes the source's position by
        // the matrix in force at that moment. A 32-pixel icon in a 16-pixel list is scaled by 0.5.
        if (w > 0 && h > 0) cairo_scale(cr, static_cast<double>(m_cx) / w, static_cast<double>(m_cy) / h);
        cairo_set_source_surface(cr, d->surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(sized);
        const int stride = cairo_image_surface_get_stride(sized);
        const unsigned char* data = cairo_image_surface_get_data(sized);
        for (int y = 0; y < m_cy; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < m_cx; ++x) {
                const uint32_t px = row[x], alpha = px >> 24;
                if (alpha < 128) continue;
                // ARGB32 colours are premultiplied by alpha, so each is divided back: 64 stored at
                // alpha 128 gives 64 * 255 / 128 = 127. The test above also keeps the divisor from
                // being zero.
                auto channel = [&](int shift) { return ((px >> shift) & 0xFF) * 255 / alpha; };
                image.pixels[static_cast<size_t>(y) * m_cx + x] =
                    0xFF000000u | (channel(16) << 16) | (channel(8) << 8) | channel(0);
            }
        }
        cairo_surface_destroy(sized);
    }
    m_images.push_back(std::move(image));
    return static_cast<int>(m_images.size()) - 1;
}

BOOL CImageList::Remove(int index) {
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(m_images.size())) return FALSE;
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT at, UINT) {
    if (dc == nullptr || index < 0 || index >= static_cast<int>(m_images.size())) return FALSE;
    const Image& image = m_images[index];
    for (int y = 0; y < m_cy; ++y) {
        for (int x = 0; x < m_cx; ++x) {
            uint32_t px = image.pixels[static_cast<size_t>(y) * m_cx + x];
            if (px == 0) {
                // With no background colour set, transparent pixels leave what the DC already
                // shows.
                if (m_background != CLR_INVALID) dc->SetPixel(at.x + x, at.y + y, m_background);
                continue;
            }
            dc->SetPixel(at.x + x, at.y + y, RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF));
        }
    }
    return TRUE;
}
