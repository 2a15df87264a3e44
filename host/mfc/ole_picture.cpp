// Pictures of BMP and JPEG files, rendered through a memory device context.
#include "mfc/ole_picture.h"

#include <cairo.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "mfc/bmp_reader.h"
#include "mfc/cdc.h"
#include "mfc/gdi_api.h"
#include "mfc/gdi_objects.h"
#include "mfc/jpeg_reader.h"
#include "win/file_system.h"
#include "win/system_info.h"

const IID IID_IPicture = {0x7BF80980};

namespace {

constexpr int kPixelsPerInch = 96;

// Both conversions add half the divisor to round to the nearest unit, so 100 pixels give 2646 and
// 2646 gives 100 again.
LONG PixelsToHimetric(int pixels) { return static_cast<LONG>((pixels * HIMETRIC_INCH + kPixelsPerInch / 2) / kPixelsPerInch); }
int HimetricToPixels(LONG himetric) { return static_cast<int>((himetric * kPixelsPerInch + HIMETRIC_INCH / 2) / HIMETRIC_INCH); }

// Holds one decoded image surface and frees it with itself. The count starts at 1 for the creator,
// and the private destructor leaves Release as the way to destroy a picture.
class FilePicture : public IPicture {
public:
    explicit FilePicture(cairo_surface_t* surface) : m_surface(surface) {}
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override {
        // The count is copied because the member no longer exists after delete this.
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }
    HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override {
        if (!width) return E_INVALIDARG;
        *width = PixelsToHimetric(cairo_image_surface_get_width(m_surface));
        return S_OK;
    }
    HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override {
        if (!height) return E_INVALIDARG;
        *height = PixelsToHimetric(cairo_image_surface_get_height(m_surface));
        return S_OK;
    }
    HRESULT get_hPal(OLE_HANDLE* palette) override {
        if (!palette) return E_INVALIDARG;
        *palette = 0;
        return S_OK;
    }
    HRESULT get_Attributes(DWORD* attributes) override {
        if (!attributes) return E_INVALIDARG;
        *attributes = PICTURE_SCALABLE;
        return S_OK;
    }
    HRESULT Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc, OLE_YPOS_HIMETRIC ySrc,
                   OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc, LPCRECT) override {
        if (!dc || cxSrc == 0 || cySrc == 0) return E_INVALIDARG;
        const int height = cairo_image_surface_get_height(m_surface);
        // The source rectangle in pixels from the top; a positive cySrc draws it upside down.
        const bool upright = cySrc < 0;
        // Source y runs upward from the bottom edge, while bitmap rows run downward. For a picture
        // 100 pixels high, ySrc = 2646 with cySrc = -2646 gives top 0 and height 100; ySrc = 0
        // with cySrc = 2646 selects the same rows, to be flipped.
        const int top = height - HimetricToPixels(upright ? ySrc : ySrc + cySrc);
        const int sourceHeight = HimetricToPixels(upright ? -cySrc : cySrc);
        // The bitmap gets a reference of its own, so m_surface stays valid for later calls after
        // the bitmap is deleted.
        HBITMAP bitmap = bitmapFromSurface(cairo_surface_reference(m_surface));
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // The flip starts at the last target row with a negative height: y = 10 and cy = 50 start
        // at row 59 and fill upward to row 10.
        const BOOL drawn = upright ? StretchBlt(dc, x, y, cx, cy, memory, HimetricToPixels(xSrc), top,
                                                HimetricToPixels(cxSrc), sourceHeight, SRCCOPY)
                                   : StretchBlt(dc, x, y + cy - 1, cx, -cy, memory, HimetricToPixels(xSrc), top,
                                                HimetricToPixels(cxSrc), sourceHeight, SRCCOPY);
        // GDI does not delete a bitmap that is still selected into a device context, so the
        // previous one goes back first.
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(bitmap);
        return drawn ? S_OK : E_FAIL;
    }

private:
    ~FilePicture() override { cairo_surface_destroy(m_surface); }
    cairo_surface_t* m_surface;
    ULONG m_references = 1;
};

}  // namespace

namespace {

// Tries the bytes as JPEG, then as BMP. The new picture takes over the surface. On failure
// *picture is not written, so both loaders set it to null beforehand.
HRESULT PictureOfBytes(const std::string& bytes, void** picture) {
    cairo_surface_t* surface = readJpegBytes(bytes);
    if (!surface) surface = readBmpBytes(bytes);
    if (!surface) return E_FAIL;
    *picture = static_cast<IPicture*>(new FilePicture(surface));
    return S_OK;
}

}  // namespace

HRESULT OleLoadPicturePath(LPCOLESTR path, void*, DWORD, OLE_COLOR, REFIID, void** picture) {
    // Cleared before the argument checks, so that every failure with a usable out pointer leaves
    // null there.
    if (picture) *picture = nullptr;
    if (!path || !picture) return E_INVALIDARG;
    std::ifstream in(winNativePath(path), std::ios::binary);
    if (!in) return E_FAIL;
    return PictureOfBytes(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), picture);
}

HRESULT OleLoadPicture(IStream* stream, LONG size, BOOL, REFIID, void** picture) {
    if (picture) *picture = nullptr;
    if (!stream || !picture || size < 0) return E_INVALIDARG;
    std::string bytes;
    char chunk[4096];
    for (;;) {
        // Never asks for more than size bytes in total, so the stream is not read past them: 10000
        // is fetched as 4096, 4096 and 1808 when the reads are full.
        const ULONG wanted = size == 0 ? sizeof(chunk)
                                       : static_cast<ULONG>(std::min<size_t>(sizeof(chunk), size - bytes.size()));
        if (wanted == 0) break;
        ULONG read = 0;
        // S_FALSE is positive and does not count as an error here; the byte count decides. A short
        // read just leads to another request, and bytes received before an error or an early end
        // still go to the decoders.
        if (stream->Read(chunk, wanted, &read) < 0 || read == 0) break;
        bytes.append(chunk, read);
    }
    return PictureOfBytes(bytes, picture);
}
