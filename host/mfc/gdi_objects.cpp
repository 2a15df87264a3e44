// GDI objects: handle table, stock objects, creation, queries, bitmap resources.
#include "mfc/gdi_objects.h"

#include <cairo.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "mfc/bmp_reader.h"
#include "mfc/cdc.h"
#include "mfc/resource_handle.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/system_metrics.h"

namespace {
// The handle tables are destroyed at exit (so that leak checks see the objects a program
// never deleted), and know when they are gone: a module's statics, or a module unloaded
// from an exit handler, may still delete objects after that; every handle is then unknown.
template <class Value>
struct HandleTable {
    // In objects() the key is the address of the very record the value owns; in wrappers() it is
    // the same handle, with the CGdiObject made for it as the value.
    std::map<HGDIOBJ, Value> map;
    // Refers to a flag outside the table, because a member could no longer be read once the table
    // has been destroyed.
    bool& gone;
    explicit HandleTable(bool& goneFlag) : gone(goneFlag) {}
    // The body runs before the map member is destroyed, so code reached from the values'
    // destructors already finds the table gone.
    ~HandleTable() { gone = true; }
};
// Plain bools need no destruction, so they can still be read after the static tables have been
// torn down.
bool g_objectsGone = false;
bool g_wrappersGone = false;
std::map<HGDIOBJ, std::unique_ptr<GdiObjectData>>* objects() {
    static HandleTable<std::unique_ptr<GdiObjectData>> table(g_objectsGone);
    // Null means the process is exiting, so callers test the result before they use it.
    return g_objectsGone ? nullptr : &table.map;
}
std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>* wrappers() {
    static HandleTable<std::unique_ptr<CGdiObject>> table(g_wrappersGone);
    return g_wrappersGone ? nullptr : &table.map;
}
std::map<HINSTANCE, std::wstring>& resourceFolders() {
    static std::map<HINSTANCE, std::wstring> table;
    return table;
}

HGDIOBJ addObject(std::unique_ptr<GdiObjectData> data) {
    auto* table = objects();
    if (!table) return nullptr;  // at exit, after the table is gone
    // The address of the record serves as the handle. It is read before the move, which leaves
    // data empty, and stays the same because the map owns the record through a pointer.
    HGDIOBJ h = data.get();
    (*table)[h] = std::move(data);
    return h;
}

std::unique_ptr<GdiObjectData> newData(GdiObjectData::Kind kind) {
    auto d = std::make_unique<GdiObjectData>();
    d->kind = kind;
    return d;
}

HGDIOBJ makeBitmap(cairo_surface_t* surface) {
    auto d = newData(GdiObjectData::Kind::Bitmap);
    // The record takes over the surface: DeleteObject destroys it, so the caller must not.
    d->surface = surface;
    return addObject(std::move(d));
}
}  // namespace

// Accepting null lets the result of a failed read be passed straight in and come out as a null
// handle.
HBITMAP bitmapFromSurface(cairo_surface_t* surface) { return surface ? makeBitmap(surface) : nullptr; }

// The handle is looked up and never simply cast, so one that is not in the table gives null and
// not a stale pointer. The result is borrowed from the table and ends with DeleteObject.
GdiObjectData* gdiData(HGDIOBJ handle) {
    auto* table = objects();
    if (!table) return nullptr;
    auto it = table->find(handle);
    return it == table->end() ? nullptr : it->second.get();
}

double fontPixelSize(const LOGFONTW& font) {
    // A negative height is the character height itself, so -12 gives 12 pixels. A positive one is
    // the cell height with its leading, taken as seven eighths: 16 gives 14. Zero asks for the
    // default of 12.
    if (font.lfHeight < 0) return -font.lfHeight;
    if (font.lfHeight > 0) return font.lfHeight * 7.0 / 8.0;
    return 12.0;
}

HGDIOBJ GetStockObject(int index) {
    // An object is built at the first request for its index, and later requests get the same
    // handle. The stock mark set below keeps DeleteObject from freeing what this map still refers
    // to.
    static std::map<int, HGDIOBJ> stock;
    auto it = stock.find(index);
    if (it != stock.end()) return it->second;
    std::unique_ptr<GdiObjectData> d;
    auto brush = [&](UINT style, COLORREF color) {
        d = newData(GdiObjectData::Kind::Brush);
        d->brush.lbStyle = style;
        d->brush.lbColor = color;
    };
    auto pen = [&](UINT style, COLORREF color) {
        d = newData(GdiObjectData::Kind::Pen);
        d->pen.lopnStyle = style;
        d->pen.lopnWidth.x = 1;
        d->pen.lopnColor = color;
    };
    switch (index) {
    case WHITE_BRUSH: brush(BS_SOLID, RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: brush(BS_SOLID, RGB(192, 192, 192)); break;
    case GRAY_BRUSH: brush(BS_SOLID, RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: brush(BS_SOLID, RGB(64, 64, 64)); break;
    case BLACK_BRUSH: brush(BS_SOLID, RGB(0, 0, 0)); break;
    case NULL_BRUSH: brush(BS_NULL, 0); break;
    case WHITE_PEN: pen(PS_SOLID, RGB(255, 255, 255)); break;
    case BLACK_PEN: pen(PS_SOLID, RGB(0, 0, 0)); break;
    case NULL_PEN: pen(PS_NULL, 0); break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        d = newData(GdiObjectData::Kind::Font);
        d->font.lfHeight = -12;
        d->font.lfWeight = FW_NORMAL;
        wcscpy(d->font.lfFaceName, L"宋体");
        break;
    default:
        // An unknown index leaves before anything is registered or cached.
        return nullptr;
    }
    d->stock = true;
    HGDIOBJ h = addObject(std::move(d));
    stock[index] = h;
    return h;
}

BOOL DeleteObject(HGDIOBJ object) {
    auto* table = objects();
    if (!table) return FALSE;
    auto it = table->find(object);
    // Unknown handles, stock objects and shared objects are refused here, before any part of the
    // record is released.
    if (it == table->end() || it->second->stock || it->second->shared) return FALSE;
    // The surface is released while the record that points to it still exists; erasing the entry
    // then frees the record.
    if (it->second->surface) cairo_surface_destroy(it->second->surface);
    table->erase(it);
    // A temporary wrapper stays (callers may hold it) but forgets the handle.
    if (auto* w = wrappers()) {
        // Left in place, the handle in the wrapper would be an address that a later object may be
        // given.
        if (auto found = w->find(object); found != w->end()) found->second->m_hObject = nullptr;
    }
    return TRUE;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    auto d = newData(GdiObjectData::Kind::Pen);
    d->pen.lopnStyle = static_cast<UINT>(style);
    // Zero and negative widths become 1, so the stored pen is at least one pixel wide.
    d->pen.lopnWidth.x = width < 1 ? 1 : width;
    d->pen.lopnColor = color;
    return addObject(std::move(d));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto d = newData(GdiObjectData::Kind::Brush);
    d->brush.lbStyle = BS_SOLID;
    d->brush.lbColor = color;
    return addObject(std::move(d));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    auto d = newData(GdiObjectData::Kind::Brush);
    d->brush.lbStyle = BS_HATCHED;
    d->brush.lbColor = color;
    d->brush.lbHatch = static_cast<ULONG_PTR>(hatch);
    return addObject(std::move(d));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (font == nullptr) return nullptr;
    auto d = newData(GdiObjectData::Kind::Font);
    // The description is copied, so the caller's structure need not outlive the call.
    d->font = *font;
    return addObject(std::move(d));
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Starting from zero makes the bitmap black when there are no bits, and for depths other than
    // 1 and 32, whose bits the loop does not read.
    std::memset(data, 0, static_cast<size_t>(stride) * height);
    if (bits != nullptr) {
        const auto* src = static_cast<const unsigned char*>(bits);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                if (bitsPerPixel == 1) {
                    // Rows are padded to 16 bits; a set bit is white.
                    int rowBytes = ((width + 15) / 16) * 2;
                    // The leftmost pixel is the highest bit of its byte. At width 10 a row takes 2
                    // bytes, and pixel 9 is in byte 1 under the mask 0x80 >> 1, which is 0x40.
                    bool set = src[y * rowBytes + x / 8] & (0x80 >> (x % 8));
                    row[x] = set ? 0xFFFFFF : 0;
                } else if (bitsPerPixel == 32) {
                    // Source rows of 32-bit pixels follow one another without padding, so the
                    // index uses the width and not the stride. The unused top byte is dropped.
                    row[x] = reinterpret_cast<const uint32_t*>(src)[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
                }
            }
        }
    }
    cairo_surface_mark_dirty(s);
    return makeBitmap(s);
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto d = newData(GdiObjectData::Kind::Region);
    CRect r(left, top, right, bottom);
    // Edges given in reverse are put in order, so 10, 0, 2, 5 becomes left 2 and right 10, and the
    // corners below run in the same direction for any input.
    r.NormalizeRect();
    d->polygons.push_back({POINT{r.left, r.top}, POINT{r.right, r.top}, POINT{r.right, r.bottom}, POINT{r.left, r.bottom}});
    return addObject(std::move(d));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    // Fewer than three points enclose no area, so no region is made.
    if (points == nullptr || count < 3) return nullptr;
    auto d = newData(GdiObjectData::Kind::Region);
    d->polygons.emplace_back(points, points + count);
    // Any mode other than WINDING is stored as ALTERNATE.
    d->fillMode = fillMode == WINDING ? WINDING : ALTERNATE;
    return addObject(std::move(d));
}

// Crossing count (ALTERNATE) or winding number (WINDING) at the pixel's centre.
BOOL PtInRegion(HRGN region, int x, int y) {
    GdiObjectData* d = gdiData(region);
    if (d == nullptr || d->kind != GdiObjectData::Kind::Region) return FALSE;
    // The half keeps the test line off the whole-number corners. For a rectangle 0, 0, 10, 10 the
    // pixel at x 9 is inside and the one at x 10 is outside, so the right and bottom edges are
    // excluded.
    const double px = x + 0.5, py = y + 0.5;
    int winding = 0, crossings = 0;
    for (const auto& poly : d->polygons) {
        for (size_t i = 0; i < poly.size(); ++i) {
            const POINT& a = poly[i];
            const POINT& b = poly[(i + 1) % poly.size()];
            // True only for an edge with one end on each side of the line. Horizontal edges never
            // pass, which also keeps the division below from dividing by zero.
            if ((a.y <= py) != (b.y <= py)) {
                double xCross = a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
                // Only crossings to the right count. For pixel 3, 4 in that rectangle the right
                // edge crosses at 10, beyond 3.5, and the left at 0 does not, so the count is 1
                // and the pixel is inside.
                if (xCross > px) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // The two rules part where outlines overlap: a point within two rings drawn in the same
    // direction has two crossings, outside for ALTERNATE, but a winding of 2, inside for WINDING.
    return d->fillMode == WINDING ? winding != 0 : (crossings % 2) == 1;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
    GdiObjectData* d = gdiData(object);
    if (d == nullptr) return 0;
    switch (d->kind) {
    case GdiObjectData::Kind::Pen:
        // The structure is copied whole or not at all, and its size is returned either way, so a
        // caller can pass null to learn how much room it needs. The other kinds below work alike,
        // while a region gives 0.
        if (out && size >= static_cast<int>(sizeof(LOGPEN))) *static_cast<LOGPEN*>(out) = d->pen;
        return sizeof(LOGPEN);
    case GdiObjectData::Kind::Brush:
        if (out && size >= static_cast<int>(sizeof(LOGBRUSH))) *static_cast<LOGBRUSH*>(out) = d->brush;
        return sizeof(LOGBRUSH);
    case GdiObjectData::Kind::Font:
        if (out && size >= static_cast<int>(sizeof(LOGFONTW))) *static_cast<LOGFONTW*>(out) = d->font;
        return sizeof(LOGFONTW);
    case GdiObjectData::Kind::Bitmap: {
        BITMAP bm;
        bm.bmWidth = cairo_image_surface_get_width(d->surface);
        bm.bmHeight = cairo_image_surface_get_height(d->surface);
        // The surface stores four bytes per pixel, so a bitmap 10 wide reports 40.
        bm.bmWidthBytes = bm.bmWidth * 4;
        if (out && size >= static_cast<int>(sizeof(BITMAP))) *static_cast<BITMAP*>(out) = bm;
        return sizeof(BITMAP);
    }
    default:
        return 0;
    }
}

// A folder set here wins over the one resourceFolder derives from the module's path, and setting
// it again replaces it.
void setBitmapResourceFolder(HINSTANCE module, const std::wstring& folder) { resourceFolders()[module] = folder; }

namespace {

std::wstring resourceFolder(HINSTANCE module) {
    if (auto it = resourceFolders().find(module); it != resourceFolders().end()) return it->second;
    std::string path = module ? winModuleNativePath(module) : std::string();
    // Without a module, or when its path is not known, the running program stands for it.
    if (path.empty()) {
        char self[4096] = {};
        ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
        // readlink writes no terminator, so the text is taken by its returned length; on failure
        // the path stays empty and the folder comes out under ".".
        if (n > 0) path.assign(self, static_cast<size_t>(n));
    }
    std::wstring wide = winUtf8ToWide(path);
    size_t slash = wide.find_last_of(L'/');
    std::wstring dir = slash == std::wstring::npos ? L"." : wide.substr(0, slash);
    std::wstring base = slash == std::wstring::npos ? wide : wide.substr(slash + 1);
    if (size_t dot = base.find_last_of(L'.'); dot != std::wstring::npos) base = base.substr(0, dot);
    // For a module at "/opt/app/tools.so" the directory is "/opt/app" and the base "tools", which
    // gives "/opt/app/res/tools".
    return dir + L"/res/" + base;
}

bool pictureFileExists(const std::string& pathWithoutExtension) {
    struct stat info;
    // The same two extensions LoadBitmapW tries, in the same order. A directory with such a name
    // does not count as a picture.
    for (const char* extension : {".png", ".bmp"})
        if (stat((pathWithoutExtension + extension).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
    return false;
}

}  // namespace

std::wstring moduleResourceFolder(HINSTANCE module) { return resourceFolder(module); }

std::string resourceFilePath(HINSTANCE module, LPCWSTR name, ResourceKind kind) {
    auto id = reinterpret_cast<ULONG_PTR>(name);
    // A value up to 0xFFFF is a number packed into the pointer and is spelled in decimal, so
    // resource 128 is looked for as "128".
    std::wstring file = id <= 0xFFFF ? std::to_wstring(id) : std::wstring(name);
    std::wstring folder = resourceFolder(module);
    std::string ofKind = winWideToUtf8(folder + (kind == ResourceKind::Icon ? L"/icon/" : L"/bitmap/") + file);
    // The folder for the kind comes first: icon 128 is "icon/128" if a picture is there, otherwise
    // "128" in the folder itself. The result has no extension and may name nothing, which the
    // caller finds out by opening it.
    return pictureFileExists(ofKind) ? ofKind : winWideToUtf8(folder + L"/" + file);
}

HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name) {
    std::string native = resourceFilePath(module, name, ResourceKind::Bitmap);
    cairo_surface_t* png = cairo_image_surface_create_from_png((native + ".png").c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        // cairo returns a surface object even when the file cannot be read, so the failed one has
        // to be destroyed as well before the BMP is tried.
        cairo_surface_destroy(png);
        return bitmapFromSurface(readBmpFile(native + ".bmp"));
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    // The target format has no alpha. Painting white first makes the transparent parts of the
    // picture white; they would otherwise come out black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return makeBitmap(s);
}

// ---- wrappers

BOOL CGdiObject::Attach(HGDIOBJ object) {
    // Null is refused before the old object is deleted, so passing in the result of a failed
    // creation leaves the wrapper as it was.
    if (object == nullptr) return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

// Gives the object up without deleting it; from here on the caller is responsible for the handle.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    HGDIOBJ h = m_hObject;
    // Cleared before the call, so the wrapper is empty even when ::DeleteObject refuses, as it
    // does for a stock object.
    m_hObject = nullptr;
    return ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int index) {
    m_hObject = GetStockObject(index);
    return m_hObject != nullptr;
}

// Returns a wrapper owned by the table, so callers must not delete it. As long as the object
// lives, repeated calls give the same wrapper.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
    if (object == nullptr || gdiData(object) == nullptr || !wrappers()) return nullptr;  // no such object (any more)
    auto& w = *wrappers();
    auto it = w.find(object);
    if (it != w.end()) {
        // The handle may be a new object at a freed one's address (of another kind, even).
        GdiObjectData* d = gdiData(object);
        // The wrapper's real class is compared with the record's kind. A brush may get the address
        // of a deleted pen, and handing out the old CPen for it would make a cast to CBrush wrong.
        bool sameKind = (d->kind == GdiObjectData::Kind::Pen && dynamic_cast<CPen*>(it->second.get())) ||
                        (d->kind == GdiObjectData::Kind::Brush && dynamic_cast<CBrush*>(it->second.get())) ||
                        (d->kind == GdiObjectData::Kind::Font && dynamic_cast<CFont*>(it->second.get())) ||
                        (d->kind == GdiObjectData::Kind::Bitmap && dynamic_cast<CBitmap*>(it->second.get())) ||
                        (d->kind == GdiObjectData::Kind::Region && dynamic_cast<CRgn*>(it->second.get()));
        // DeleteObject empties the wrapper, so a new object of the same kind at the old address
        // fails the first test and gets a fresh wrapper.
        if (it->second->m_hObject == object && sameKind) return it->second.get();
        // Callers may still hold the old wrapper: it is kept, handle-less, for good.
        static std::vector<std::unique_ptr<CGdiObject>> retired;
        retired.push_back(std::move(it->second));
        w.erase(it);
    }
    // An object of the handle's own class, so that FromHandle's casts name what it is.
    std::unique_ptr<CGdiObject> wrapper;
    switch (gdiData(object)->kind) {
    case GdiObjectData::Kind::Pen: wrapper = std::make_unique<CPen>(); break;
    case GdiObjectData::Kind::Brush: wrapper = std::make_unique<CBrush>(); break;
    case GdiObjectData::Kind::Font: wrapper = std::make_unique<CFont>(); break;
    case GdiObjectData::Kind::Bitmap: wrapper = std::make_unique<CBitmap>(); break;
    case GdiObjectData::Kind::Region: wrapper = std::make_unique<CRgn>(); break;
    }
    wrapper->m_hObject = object;
    wrapper->m_temporary = true;
    // Read before the move below, which leaves the local pointer empty.
    CGdiObject* raw = wrapper.get();
    w[object] = std::move(wrapper);
    return raw;
}

BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCWSTR faceName) {
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName) wcsncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCWSTR faceName, CDC*) {
    LOGFONTW lf;
    // Tenths of a point become pixels at 96 to the inch, an inch being 720 tenths: 90 gives 12.
    // The sign marks it as a character height, so fontPixelSize returns it unchanged. The device
    // context is not consulted.
    lf.lfHeight = -static_cast<LONG>(std::lround(pointSizeTenths * 96.0 / 720.0));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (faceName) wcsncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    // A size below 1 creates nothing, and Attach then returns FALSE and keeps the bitmap already
    // held.
    return Attach(::CreateBitmap(width, height, 1, 32, nullptr));
}

// The picture comes from the module AfxGetResourceHandle names at the time of the call; if it
// cannot be loaded, Attach keeps the current bitmap.
BOOL CBitmap::LoadBitmap(UINT id) { return Attach(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCE(id))); }
BOOL CBitmap::LoadBitmap(LPCWSTR name) { return Attach(::LoadBitmapW(AfxGetResourceHandle(), name)); }

CSize CBitmap::GetBitmapDimension() const {
    BITMAP bm;
    GetBitmap(&bm);
    return CSize(bm.bmWidth, bm.bmHeight);
}

BOOL CRgn::CreateEllipticRgn(int l, int t, int r, int b) {
    std::vector<POINT> points;
    // The ellipse becomes a polygon of 64 points rounded to whole coordinates. For 0, 0, 100, 50
    // the centre is 50, 25 and the radii are 50 and 25, so point 0 is 100, 25 and point 16 is 50,
    // 50.
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    for (int i = 0; i < 64; ++i) {
        double a = i * 2 * M_PI / 64;
        points.push_back(POINT{static_cast<LONG>(std::lround(cx + rx * std::cos(a))), static_cast<LONG>(std::lround(cy + ry * std::sin(a)))});
    }
    return CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
}

int CRgn::CombineRgn(CRgn* a, CRgn* b, int mode) {
    GdiObjectData* da = a ? gdiData(a->m_hObject) : nullptr;
    GdiObjectData* db = b ? gdiData(b->m_hObject) : nullptr;
    GdiObjectData* self = gdiData(m_hObject);
    // This region must already exist, since its record is overwritten and not created. The first
    // operand is required too, while the second may be missing.
    if (self == nullptr || da == nullptr) return 0;
    // Built in a copy, because the target may itself be one of the operands.
    std::vector<std::vector<POINT>> polygons = da->polygons;
    // Union and exclusive-or of separate shapes both come out as the shapes together
    // under the alternate rule; intersection and difference are not kept exactly.
    if ((mode == RGN_OR || mode == RGN_XOR) && db) polygons.insert(polygons.end(), db->polygons.begin(), db->polygons.end());
    self->polygons = polygons;
    self->fillMode = ALTERNATE;
    // Judged by the number of polygons alone, so a single outline of any shape is reported as
    // simple.
    return self->polygons.size() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

int CRgn::GetRgnBox(LPRECT rect) const {
    GdiObjectData* d = gdiData(m_hObject);
    if (d == nullptr || rect == nullptr) return 0;
    // The box starts inside out, so the first point read sets its four sides and later points can
    // only widen it.
    CRect box(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (const auto& poly : d->polygons) {
        for (const POINT& p : poly) {
            box.left = std::min(box.left, p.x);
            box.top = std::min(box.top, p.y);
            box.right = std::max(box.right, p.x);
            box.bottom = std::max(box.bottom, p.y);
        }
    }
    // Still inside out means no point was read, and the caller gets an empty rectangle and not the
    // extreme values.
    if (box.left > box.right) box.SetRectEmpty();
    *rect = box;
    return d->polygons.empty() ? NULLREGION : SIMPLEREGION;
}
