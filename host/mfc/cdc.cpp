// CDC drawing with cairo: each call makes a cairo context on the target bitmap, clips
// it to the DC's area, maps logical to device points and draws aliased shapes (text is
// smoothed). Raster operations other than plain copies work on the pixels directly.
#include "mfc/cdc.h"

#include <cairo.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "base/platform_types.h"
#include "mfc/cwnd.h"
#include "mfc/window_painter.h"
#include "mfc/window_system.h"

namespace {

// Implements device contexts over cairo surfaces. An HDC is a pointer to a DcState, which holds
// the selected objects, colours, origins, clip and target surface; SelectObject, the setters and
// bindToWindow fill it. Shape calls build a Canvas from it, fill with the brush and then stroke
// with the pen, while text is measured in contexts kept per thread. Pixel calls flush the surface,
// change its memory and mark it dirty, mapping points with toDevice instead of Canvas. The table
// returned here owns the wrappers FromHandle makes, and a CDC that owns its handle removes the
// wrapper when destroyed.
std::map<HDC, std::unique_ptr<CDC>>& dcWrappers() {
    static std::map<HDC, std::unique_ptr<CDC>> table;
    return table;
}

void setColor(cairo_t* cr, COLORREF c) { cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0); }

// A cairo context on the DC's target with the clip and the logical-to-device mapping.
struct Canvas {
    // Stays null when the DC has no target, so drawing code tests the Canvas before it uses this.
    cairo_t* cr = nullptr;
    explicit Canvas(const DcState* s, bool smooth = false) {
        if (s == nullptr || s->target == nullptr) return;
        cr = cairo_create(s->target);
        // An empty clip means no clipping at all. That is why bindToWindow gives an empty window a
        // rectangle off the surface instead. The clip is in device coordinates, so it has to be
        // set before the translation below.
        if (!s->clip.IsRectEmpty()) {
            cairo_rectangle(cr, s->clip.left, s->clip.top, s->clip.Width(), s->clip.Height());
            cairo_clip(cr);
        }
        cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
        // The same sum as in toDevice: with deviceOrigin 10, viewportOrg 5 and windowOrg 2,
        // logical 0 lands on device 13. The two must agree, or shapes and pixel copies would land
        // in different places.
        cairo_translate(cr, s->deviceOrigin.x + s->viewportOrg.x - s->windowOrg.x,
                        s->deviceOrigin.y + s->viewportOrg.y - s->windowOrg.y);
    }
    ~Canvas() {
        if (cr) cairo_destroy(cr);
    }
    explicit operator bool() const { return cr != nullptr; }
};

// Sets the pen as the cairo source and line style; false for a null pen.
bool applyPen(cairo_t* cr, const DcState* s) {
    GdiObjectData* pen = gdiData(s->pen);
    if (pen == nullptr || pen->pen.lopnStyle == PS_NULL) return false;
    setColor(cr, pen->pen.lopnColor);
    // A pen of width 0 still draws one pixel wide. penWidth applies the same minimum, because
    // shapes use it to place the stroke made here.
    cairo_set_line_width(cr, std::max<LONG>(pen->pen.lopnWidth.x, 1));
    // Butt caps end a stroke exactly at its end point; LineTo relies on this to leave out the last
    // pixel.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Lengths alternate between drawn and skipped. A solid pen sets no dash and relies on the
    // context being new, so a context must not be reused for a second pen.
    static const double dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6}, dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (pen->pen.lopnStyle) {
    case PS_DASH: cairo_set_dash(cr, dash, 2, 0); break;
    case PS_DOT: cairo_set_dash(cr, dot, 2, 0); break;
    case PS_DASHDOT: cairo_set_dash(cr, dashDot, 4, 0); break;
    case PS_DASHDOTDOT: cairo_set_dash(cr, dashDotDot, 6, 0); break;
    default: break;
    }
    return true;
}

int penWidth(const DcState* s) {
    GdiObjectData* pen = gdiData(s->pen);
    // 0 stands for no visible pen, which lets shapes fill right up to their edge.
    return (pen == nullptr || pen->pen.lopnStyle == PS_NULL) ? 0 : std::max<LONG>(pen->pen.lopnWidth.x, 1);
}

// Sets the brush as the cairo source; false for a null brush.
bool applyBrush(cairo_t* cr, HGDIOBJ brushHandle) {
    GdiObjectData* brush = gdiData(brushHandle);
    if (brush == nullptr || brush->brush.lbStyle == BS_NULL) return false;
    // A brush of another style than hatched is painted as its plain colour.
    if (brush->brush.lbStyle != BS_HATCHED) {
        setColor(cr, brush->brush.lbColor);
        return true;
    }
    // An 8x8 hatch pattern in the brush colour over transparent.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* t = cairo_create(tile);
    cairo_set_antialias(t, CAIRO_ANTIALIAS_NONE);
    setColor(t, brush->brush.lbColor);
    int hatch = static_cast<int>(brush->brush.lbHatch);
    // Each step adds one pixel per line of the pattern: HS_FDIAGONAL sets (0,0), (1,1) up to
    // (7,7), HS_BDIAGONAL sets (7,0), (6,1) up to (0,7), and the two cross styles draw both of
    // their lines.
    for (int i = 0; i < 8; ++i) {
        if (hatch == HS_HORIZONTAL || hatch == HS_CROSS) cairo_rectangle(t, i, 3, 1, 1);
        if (hatch == HS_VERTICAL || hatch == HS_CROSS) cairo_rectangle(t, 3, i, 1, 1);
        if (hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS) cairo_rectangle(t, i, i, 1, 1);
        if (hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS) cairo_rectangle(t, 7 - i, i, 1, 1);
    }
    // One fill covers the collected squares. Pixel (3,3) of HS_CROSS is added twice, but under
    // cairo's default winding rule it is still filled.
    cairo_fill(t);
    cairo_destroy(t);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // Without repetition the hatch would show in a single 8x8 square and nowhere else.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, and the pattern one to the tile, so both
    // local references can be dropped here.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
    return true;
}

void applyFont(cairo_t* cr, const DcState* s) {
    // A DC without a font draws with the default GUI font; MeasureContexts makes the same choice,
    // so measured and drawn text match.
    GdiObjectData* font = gdiData(s->font ? s->font : GetStockObject(DEFAULT_GUI_FONT));
    const LOGFONTW& lf = font->font;
    // Slant, weight and size are what this function takes from the LOGFONT, and bold starts at
    // FW_BOLD, so weight 600 is drawn normal. MeasureContexts::Key lists the same three: an
    // attribute added here must be added there too, or text would be measured in a context set up
    // for another font.
    cairo_select_font_face(cr, "WenQuanYi Micro Hei", lf.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           lf.lfWeight >= FW_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fontPixelSize(lf));
}

std::string utf8(const wchar_t* text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        uint32_t c = static_cast<uint32_t>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+4E2D becomes E4 B8 AD.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

struct FontBox {
    double ascent, descent, height;
};
FontBox fontBox(cairo_t* cr) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // The height is the sum of the rounded parts, so ascent plus descent equals it exactly: 12.3
    // and 3.4 give 13 + 4 = 17, where rounding the sum would give 16.
    return FontBox{std::ceil(fe.ascent), std::ceil(fe.descent), std::ceil(fe.ascent) + std::ceil(fe.descent)};
}

double advance(cairo_t* cr, const std::wstring& text) {
    if (text.empty()) return 0;
    cairo_text_extents_t te;
    std::string u = utf8(text.c_str(), static_cast<int>(text.size()));
    cairo_text_extents(cr, u.c_str(), &te);
    // The advance, unlike the inked width, counts spaces at the end of the text, which line
    // breaking and alignment need.
    return te.x_advance;
}

// The scratch contexts text is measured in, one per font as applyFont sets it (slant,
// weight, size): measuring leaves a context as it was, so each is made once per thread.
class MeasureContexts {
public:
    ~MeasureContexts() {
        for (const Kept& kept : m_kept) {
            cairo_destroy(kept.cr);
            cairo_surface_destroy(kept.surface);
        }
    }
    cairo_t* of(const DcState* st) {
        const LOGFONTW& lf = gdiData(st->font ? st->font : GetStockObject(DEFAULT_GUI_FONT))->font;
        // Sizes can be compared with == below, because equal fonts run through the same
        // fontPixelSize calculation and give the same number.
        const Key key{lf.lfItalic != 0, lf.lfWeight >= FW_BOLD, fontPixelSize(lf)};
        for (const Kept& kept : m_kept)
            if (kept.key.italic == key.italic && kept.key.bold == key.bold && kept.key.size == key.size) return kept.cr;
        Kept made{key, cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), nullptr};
        made.cr = cairo_create(made.surface);
        applyFont(made.cr, st);
        // Kept has no destructor, so copying it into the vector copies pointers and frees nothing.
        // The vector may grow later without harming contexts already handed out; they live until
        // the thread's MeasureContexts is destroyed.
        m_kept.push_back(made);
        return made.cr;
    }

private:
    struct Key {
        bool italic = false, bold = false;
        double size = 0.0;
    };
    struct Kept {
        Key key;
        cairo_surface_t* surface = nullptr;
        cairo_t* cr = nullptr;
    };
    std::vector<Kept> m_kept;
};

// A context for measuring text with the DC's font.
struct Measure {
    // Borrowed from the thread's MeasureContexts, so Measure does not destroy it. It is shared by
    // later measurements with the same font and must be left with its font and matrix unchanged.
    cairo_t* cr;
    explicit Measure(const DcState* st) : cr(contexts().of(st)) {}
    static MeasureContexts& contexts() {
        // One set per thread, so that two threads do not work on the same cairo context at once.
        static thread_local MeasureContexts kept;
        return kept;
    }
};

uint32_t* pixelAt(cairo_surface_t* s, int x, int y) {
    // Points off the surface give nullptr, which the copy loops take as a pixel to skip.
    if (s == nullptr || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) return nullptr;
    // The stride counts bytes and is added before the cast; x counts whole pixels and is added
    // after it. Callers flush the surface before reading through the pointer and mark it dirty
    // after writing.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + static_cast<size_t>(y) * cairo_image_surface_get_stride(s)) + x;
}
// Surface pixels hold red in the high byte, a COLORREF holds it in the low one: pixel 0xFF8000
// becomes 0x0080FF. fromColorRef is the way back.
COLORREF toColorRef(uint32_t px) { return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF); }
uint32_t fromColorRef(COLORREF c) { return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

CPoint toDevice(const DcState* s, int x, int y) {
    return CPoint(x + s->deviceOrigin.x + s->viewportOrg.x - s->windowOrg.x, y + s->deviceOrigin.y + s->viewportOrg.y - s->windowOrg.y);
}
// Takes a point already mapped by toDevice, since the clip is kept in device coordinates; as in
// Canvas, an empty clip lets everything through.
bool insideClip(const DcState* s, CPoint device) { return s->clip.IsRectEmpty() || s->clip.PtInRect(device); }

}  // namespace

CDC::CDC() {
    auto* s = new DcState;
    s->pen = GetStockObject(BLACK_PEN);
    s->brush = GetStockObject(WHITE_BRUSH);
    s->font = GetStockObject(DEFAULT_GUI_FONT);
    m_hDC = s;
    m_hAttribDC = s;
}

CDC::~CDC() {
    if (m_ownsHandle && m_hDC) {
        // Drops the wrapper FromHandle may have made for this handle. If it stayed, a later
        // DcState at the same address would be given the old wrapper. The wrapper's own destructor
        // does not come back here, because its m_ownsHandle is false.
        dcWrappers().erase(m_hDC);
        delete static_cast<DcState*>(m_hDC);
    }
}

DcState* CDC::state() const { return static_cast<DcState*>(m_hDC); }

CDC* CDC::FromHandle(HDC dc) {
    if (dc == nullptr) return nullptr;
    auto& w = dcWrappers();
    auto it = w.find(dc);
    if (it != w.end()) return it->second.get();
    auto wrapper = std::make_unique<CDC>();
    // The default constructor has just made a DcState of its own; it is freed before the wrapper
    // takes the caller's handle, or it would leak.
    delete static_cast<DcState*>(wrapper->m_hDC);
    wrapper->m_hDC = wrapper->m_hAttribDC = dc;
    // The wrapper only borrows the handle. With ownership left on, the state would be deleted once
    // by the wrapper and once by its real owner.
    wrapper->m_ownsHandle = false;
    CDC* raw = wrapper.get();
    w[dc] = std::move(wrapper);
    return raw;
}

BOOL CDC::Attach(HDC dc) {
    if (m_ownsHandle && m_hDC) delete static_cast<DcState*>(m_hDC);
    m_hDC = m_hAttribDC = dc;
    // The attached state belongs to someone else, so the destructor will leave it alone.
    m_ownsHandle = false;
    return dc != nullptr;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    // From here state() is null. The colour, mode and origin setters use state() without a test,
    // so a handle must be attached before they are called again.
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    // A new memory DC holds a 1x1 bitmap until one is selected: one for the whole process.
    // Its surface is kept here too, so that it is still reachable when the GDI table has
    // gone at the end of the process (leak checks do not count it).
    static HGDIOBJ oneByOne = CreateBitmap(1, 1, 1, 1, nullptr);
    static cairo_surface_t* const oneByOneSurface = gdiData(oneByOne)->surface;
    // DCs made here share this single pixel as their target until SelectObject gives them a bitmap
    // of their own.
    state()->bitmap = oneByOne;
    state()->target = oneByOneSurface;
    state()->clip.SetRectEmpty();
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // Without a target, Canvas stays empty and the pixel calls return early, so drawing stops. The
    // DcState itself lives on until the CDC is destroyed, and CreateCompatibleDC can give it a
    // target again.
    if (state()) state()->target = nullptr;
    return TRUE;
}

int CDC::SaveDC() {
    // Copies the whole state, target and clip included. The returned level counts from 1, so the
    // first save gives 1.
    m_saved.push_back(*state());
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    // Positive values name a level, negative ones count back from the newest. With three saves, -1
    // picks index 2 and 1 picks index 0; the chosen copy and those made after it are then dropped.
    // 0 gives index -1 and fails.
    int index = saved < 0 ? static_cast<int>(m_saved.size()) + saved : saved - 1;
    if (index < 0 || index >= static_cast<int>(m_saved.size())) return FALSE;
    *state() = m_saved[index];
    m_saved.resize(index);
    return TRUE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    GdiObjectData* d = gdiData(object);
    DcState* s = state();
    if (d == nullptr || s == nullptr) return nullptr;
    HGDIOBJ old = nullptr;
    switch (d->kind) {
    case GdiObjectData::Kind::Pen: old = s->pen; s->pen = object; break;
    case GdiObjectData::Kind::Brush: old = s->brush; s->brush = object; break;
    case GdiObjectData::Kind::Font: old = s->font; s->font = object; break;
    case GdiObjectData::Kind::Bitmap:
        old = s->bitmap;
        s->bitmap = object;
        // The target must change together with the bitmap, since drawing goes to the target alone.
        // No reference to the surface is taken here, so the bitmap has to outlive its selection.
        s->target = d->surface;
        break;
    case GdiObjectData::Kind::Region:
        SelectClipRgn(CRgn::FromHandle(object));
        // A region becomes the clip and is not kept as a selected object, so there is no old
        // handle to return: the result is a region code in the handle's type.
        return reinterpret_cast<HGDIOBJ>(SIMPLEREGION);
    }
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) { return CGdiObject::FromHandle(SelectObject(object ? object->m_hObject : nullptr)); }
CPen* CDC::SelectObject(CPen* pen) { return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pen))); }
CBrush* CDC::SelectObject(CBrush* brush) { return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(brush))); }
CFont* CDC::SelectObject(CFont* font) { return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(font))); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) { return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(bitmap))); }
CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(SelectObject(GetStockObject(index))); }
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(state()->pen); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(state()->brush); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(state()->font); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(state()->bitmap); }

// The setters in this group hand back the previous value, so that a caller can put it back
// afterwards; DrawText does this with the text alignment.
COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(state()->textColor, c); }
COLORREF CDC::GetTextColor() const { return state()->textColor; }
COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(state()->bkColor, c); }
COLORREF CDC::GetBkColor() const { return state()->bkColor; }
int CDC::SetBkMode(int mode) { return std::exchange(state()->bkMode, mode); }
int CDC::GetBkMode() const { return state()->bkMode; }
UINT CDC::SetTextAlign(UINT align) { return std::exchange(state()->textAlign, align); }
int CDC::SetROP2(int mode) { return std::exchange(state()->rop2, mode); }
int CDC::SetMapMode(int mode) { return std::exchange(state()->mapMode, mode); }
int CDC::GetMapMode() const { return state()->mapMode; }
CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(state()->viewportOrg, CPoint(x, y)); }
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    CPoint old = state()->viewportOrg;
    state()->viewportOrg.Offset(dx, dy);
    return old;
}
CPoint CDC::GetViewportOrg() const { return state()->viewportOrg; }
CPoint CDC::SetWindowOrg(int x, int y) { return std::exchange(state()->windowOrg, CPoint(x, y)); }
CPoint CDC::GetWindowOrg() const { return state()->windowOrg; }

void CDC::LPtoDP(LPPOINT points, int count) const {
    for (int i = 0; i < count; ++i) {
        // deviceOrigin is left out on purpose: the result is relative to the DC's own area, while
        // toDevice gives positions on the surface. With viewportOrg 20 and windowOrg 5, logical 10
        // becomes 25.
        points[i].x += state()->viewportOrg.x - state()->windowOrg.x;
        points[i].y += state()->viewportOrg.y - state()->windowOrg.y;
    }
}
void CDC::DPtoLP(LPPOINT points, int count) const {
    for (int i = 0; i < count; ++i) {
        points[i].x -= state()->viewportOrg.x - state()->windowOrg.x;
        points[i].y -= state()->viewportOrg.y - state()->windowOrg.y;
    }
}

void CDC::HIMETRICtoDP(LPSIZE size) const {
    if (size == nullptr) return;
    const auto toPixels = [](LONG himetric, int perInch) {
        // The product is formed in 64 bits, because a large size times 96 could overflow a LONG.
        const long long scaled = static_cast<long long>(himetric) * perInch;
        // An inch has 2540 units. Adding half of that, with the sign of the value, rounds to the
        // nearest pixel: 1000 gives (96000 + 1270) / 2540 = 38, and -1000 gives -38.
        return static_cast<LONG>((scaled + (scaled < 0 ? -1270 : 1270)) / 2540);
    };
    size->cx = toPixels(size->cx, GetDeviceCaps(LOGPIXELSX));
    size->cy = toPixels(size->cy, GetDeviceCaps(LOGPIXELSY));
}

int CDC::IntersectClipRect(int l, int t, int r, int b) {
    DcState* s = state();
    // The caller's corners are logical, the stored clip is in device coordinates, so they are
    // mapped before the two are combined.
    CPoint a = toDevice(s, l, t), z = toDevice(s, r, b);
    CRect wanted(a.x, a.y, z.x, z.y);
    // With no clip yet there is nothing to intersect with, so the wanted rectangle becomes the
    // clip as it is.
    if (s->clip.IsRectEmpty()) s->clip = wanted;
    else s->clip.IntersectRect(&s->clip, &wanted);
    return s->clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(CRgn* region) {
    if (region == nullptr) return SIMPLEREGION;
    CRect box;
    // The clip is a single rectangle, so the region's bounding box stands in for its shape.
    region->GetRgnBox(&box);
    // Region coordinates are relative to the DC's area and not affected by the viewport or window
    // origin, so deviceOrigin is the one offset added. FillRgn treats regions the same way.
    box.OffsetRect(state()->deviceOrigin);
    state()->clip = box;
    return SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT rect) const {
    DcState* s = state();
    CRect box = s->clip;
    // An empty clip means the whole surface may be drawn on, so its full size is reported.
    if (box.IsRectEmpty() && s->target) box = CRect(0, 0, cairo_image_surface_get_width(s->target), cairo_image_surface_get_height(s->target));
    // Undoes the sum of toDevice, since callers expect logical coordinates: with deviceOrigin.x 30
    // and the other origins 0, a clip starting at 30 is reported as starting at 0.
    box.OffsetRect(-(s->deviceOrigin.x + s->viewportOrg.x - s->windowOrg.x), -(s->deviceOrigin.y + s->viewportOrg.y - s->windowOrg.y));
    *rect = box;
    return SIMPLEREGION;
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(state()->position, CPoint(x, y)); }
CPoint CDC::GetCurrentPosition() const { return state()->position; }

BOOL CDC::LineTo(int x, int y) {
    DcState* s = state();
    CPoint from = s->position;
    // The position moves before the early returns, so a chain of LineTo calls goes on from the
    // right place even with a null pen or no target.
    s->position = CPoint(x, y);
    Canvas c(s);
    if (!c || !applyPen(c.cr, s)) return TRUE;
    // From the first pixel's centre to the last pixel's centre, each moved back half a
    // pixel along the line: the last point is not drawn.
    double dx = x - from.x, dy = y - from.y, len = std::hypot(dx, dy);
    // A line of no length has no direction, and the division below would be by zero.
    if (len == 0) return TRUE;
    // Half a unit along the line. From (0,0) to (4,0) ux is 0.5, so the stroke runs from x 0 to 4
    // at y 0.5 and covers pixels 0 to 3.
    double ux = dx / len * 0.5, uy = dy / len * 0.5;
    cairo_move_to(c.cr, from.x + 0.5 - ux, from.y + 0.5 - uy);
    cairo_line_to(c.cr, x + 0.5 - ux, y + 0.5 - uy);
    cairo_stroke(c.cr);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
    DcState* s = state();
    Canvas c(s);
    if (!c) return FALSE;
    CRect rc(l, t, r, b);
    rc.NormalizeRect();
    int w = penWidth(s);
    if (applyBrush(c.cr, s->brush)) {
        // With a visible pen the fill leaves out a one-pixel edge that the border covers; without
        // a pen it takes the full box. For 0 to 10 that is pixels 1 to 8 against 0 to 9.
        cairo_rectangle(c.cr, rc.left + (w ? 1 : 0), rc.top + (w ? 1 : 0), rc.Width() - (w ? 2 : 0), rc.Height() - (w ? 2 : 0));
        cairo_fill(c.cr);
    }
    if (applyPen(c.cr, s)) {
        // A cairo stroke is centred on its path, so the path moves in by half the width to keep
        // the border inside the box. For 0 to 10 and a 3-pixel pen, the path runs from 1.5 to 8.5
        // and the ink from 0 to 10.
        double inset = w / 2.0;
        cairo_rectangle(c.cr, rc.left + inset, rc.top + inset, rc.Width() - w, rc.Height() - w);
        cairo_stroke(c.cr);
    }
    return TRUE;
}

static void ellipsePath(cairo_t* cr, double l, double t, double r, double b) {
    cairo_save(cr);
    cairo_translate(cr, (l + r) / 2, (t + b) / 2);
    // The lower limit of 0.01 keeps a flat or empty box from giving a scale of 0, which cairo
    // treats as an error that disables the context.
    cairo_scale(cr, std::max((r - l) / 2, 0.01), std::max((b - t) / 2, 0.01));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring brings back the old matrix but keeps the path. The later stroke is therefore drawn
    // with an even line width, not one stretched by the scale.
    cairo_restore(cr);
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
    DcState* s = state();
    Canvas c(s);
    if (!c) return FALSE;
    // Moves the outline in by half the pen so that the stroke stays inside the box; it is 0 for a
    // null pen.
    double half = penWidth(s) / 2.0;
    if (applyBrush(c.cr, s->brush)) {
        ellipsePath(c.cr, l + half, t + half, r - half, b - half);
        cairo_fill(c.cr);
    }
    if (applyPen(c.cr, s)) {
        ellipsePath(c.cr, l + half, t + half, r - half, b - half);
        cairo_stroke(c.cr);
    }
    return TRUE;
}

// The arc runs counter-clockwise (as seen on the screen) from the radial through the
// start point to the radial through the end point.
static void arcPath(cairo_t* cr, int l, int t, int r, int b, int xs, int ys, int xe, int ye, double inset) {
    double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    double rx = std::max((r - l) / 2.0 - inset, 0.01), ry = std::max((b - t) / 2.0 - inset, 0.01);
    // Dividing by the radii takes the point into the space of the unit circle drawn below. Without
    // that, the angles would miss the radials wherever the box is not square.
    double a1 = std::atan2((ys - cy) / ry, (xs - cx) / rx);
    double a2 = std::atan2((ye - cy) / ry, (xe - cx) / rx);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // With y pointing down, falling angles run counter-clockwise on the screen. From the right (0)
    // to the top (-pi/2) is a quarter turn. An end angle that is not below the start is moved back
    // a full turn, so equal start and end points give the whole ellipse.
    cairo_arc_negative(cr, 0, 0, 1, a1, a2 >= a1 ? a2 - 2 * M_PI : a2);
    cairo_restore(cr);
}

BOOL CDC::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    DcState* s = state();
    Canvas c(s);
    if (!c || !applyPen(c.cr, s)) return TRUE;
    arcPath(c.cr, l, t, r, b, xs, ys, xe, ye, penWidth(s) / 2.0);
    cairo_stroke(c.cr);
    return TRUE;
}

BOOL CDC::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    DcState* s = state();
    Canvas c(s);
    if (!c) return FALSE;
    // cairo_fill and cairo_stroke both consume the path, so it is built anew for the brush and for
    // the pen.
    auto path = [&] {
        // Starting at the centre makes cairo join it to the start of the arc with a straight line;
        // closing the path draws the second radius.
        cairo_move_to(c.cr, (l + r) / 2.0, (t + b) / 2.0);
        arcPath(c.cr, l, t, r, b, xs, ys, xe, ye, penWidth(s) / 2.0);
        cairo_close_path(c.cr);
    };
    if (applyBrush(c.cr, s->brush)) {
        path();
        cairo_fill(c.cr);
    }
    if (applyPen(c.cr, s)) {
        path();
        cairo_stroke(c.cr);
    }
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
    DcState* s = state();
    if (count < 2) return FALSE;
    Canvas c(s);
    if (!c || !applyPen(c.cr, s)) return TRUE;
    // The half pixel puts the stroke on pixel centres, so a one-pixel pen covers whole pixels.
    cairo_move_to(c.cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int i = 1; i < count; ++i) cairo_line_to(c.cr, points[i].x + 0.5, points[i].y + 0.5);
    cairo_stroke(c.cr);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    DcState* s = state();
    if (count < 2) return FALSE;
    Canvas c(s);
    if (!c) return FALSE;
    // The fill uses offset 0, so that its edges fall between pixels, and the stroke uses 0.5, so
    // that it runs through pixel centres.
    auto path = [&](double offset) {
        cairo_move_to(c.cr, points[0].x + offset, points[0].y + offset);
        for (int i = 1; i < count; ++i) cairo_line_to(c.cr, points[i].x + offset, points[i].y + offset);
        cairo_close_path(c.cr);
    };
    // Even-odd leaves doubly enclosed parts open, such as the middle of a five-pointed star drawn
    // in one line.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (applyBrush(c.cr, s->brush)) {
        path(0);
        cairo_fill(c.cr);
    }
    if (applyPen(c.cr, s)) {
        path(0.5);
        cairo_stroke(c.cr);
    }
    return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    Canvas c(state());
    if (!c || rect == nullptr || !applyBrush(c.cr, brush ? brush->m_hObject : nullptr)) return;
    CRect r(rect);
    // Right and bottom are exclusive: a rectangle from 0 to 10 fills pixels 0 to 9. The DC's
    // selected brush is neither used nor changed.
    cairo_rectangle(c.cr, r.left, r.top, r.Width(), r.Height());
    cairo_fill(c.cr);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    // As the framework does it: the background colour is set and an opaque empty text
    // paints the rectangle, so the background colour stays changed.
    SetBkColor(color);
    Canvas c(state());
    if (!c || rect == nullptr) return;
    CRect r(rect);
    setColor(c.cr, color);
    cairo_rectangle(c.cr, r.left, r.top, r.Width(), r.Height());
    cairo_fill(c.cr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    CRect r(x, y, x + cx, y + cy);
    // Negative extents would otherwise give a reversed rectangle: x 10 with cx -4 becomes 6 to 10.
    r.NormalizeRect();
    FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    CRect r(rect);
    if (r.IsRectEmpty()) return;
    // The frame is four one-pixel strips inside the rectangle; the lower and right ones start at
    // the edge minus 1 because those edges are exclusive. The strips overlap in the corners, where
    // the same brush paints twice.
    FillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
    FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
    FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), brush);
    FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), brush);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // The top and left strips stop one pixel short, which leaves the top-right and bottom-left
    // corners to the bottomRight colour. Since FillSolidRect changes the background colour, the DC
    // ends with bottomRight as its background.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
    CRect r(rect);
    Draw3dRect(r.left, r.top, r.Width(), r.Height(), topLeft, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect) {
    CRect r(rect);
    Canvas c(state());
    if (!c) return;
    static const double dots[] = {1, 1};
    // One pixel on, one off. The dots are painted over what is there, so the mark goes away when
    // the area is repainted and not through a second call.
    cairo_set_dash(c.cr, dots, 2, 0);
    cairo_set_line_width(c.cr, 1);
    setColor(c.cr, RGB(0, 0, 0));
    cairo_rectangle(c.cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1);
    cairo_stroke(c.cr);
}

static void regionPath(cairo_t* cr, const GdiObjectData* d) {
    cairo_set_fill_rule(cr, d->fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    // The polygons are joined into one path, so that the fill rule works across them: with the
    // even-odd rule, a square inside another square leaves a hole.
    for (const auto& poly : d->polygons) {
        if (poly.empty()) continue;
        cairo_move_to(cr, poly[0].x, poly[0].y);
        for (size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
        cairo_close_path(cr);
    }
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
    GdiObjectData* d = region ? gdiData(region->m_hObject) : nullptr;
    Canvas c(state());
    if (!c || d == nullptr || !applyBrush(c.cr, brush ? brush->m_hObject : nullptr)) return FALSE;
    // Takes back the viewport and window part of Canvas's translation, so that the deviceOrigin
    // alone still shifts the region. It comes after applyBrush, so a hatch keeps the alignment it
    // has in other shapes.
    cairo_translate(c.cr, -(state()->viewportOrg.x - state()->windowOrg.x), -(state()->viewportOrg.y - state()->windowOrg.y));
    regionPath(c.cr, d);
    cairo_fill(c.cr);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int) {
    GdiObjectData* d = region ? gdiData(region->m_hObject) : nullptr;
    Canvas c(state());
    if (!c || d == nullptr || !applyBrush(c.cr, brush ? brush->m_hObject : nullptr)) return FALSE;
    regionPath(c.cr, d);
    cairo_set_line_width(c.cr, std::max(width, 1));
    cairo_stroke(c.cr);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region) { return FillRgn(region, GetCurrentBrush()); }

// ---- text

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) { return ExtTextOut(x, y, 0, nullptr, text, static_cast<UINT>(count)); }
BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, LPINT) {
    DcState* s = state();
    Canvas c(s, true);
    if (!c) return FALSE;
    if (rect && (options & ETO_OPAQUE)) {
        CRect r(rect);
        // Smoothing is off for the background, so its edges stay sharp, and is turned on again for
        // the glyphs.
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
        setColor(c.cr, s->bkColor);
        cairo_rectangle(c.cr, r.left, r.top, r.Width(), r.Height());
        cairo_fill(c.cr);
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_GRAY);
    }
    // Clipping follows the opaque fill and narrows the DC's own clip for this call; it ends with
    // the Canvas and is not written to the DcState.
    if (rect && (options & ETO_CLIPPED)) {
        CRect r(rect);
        cairo_rectangle(c.cr, r.left, r.top, r.Width(), r.Height());
        cairo_clip(c.cr);
    }
    // This test stands after the opaque fill, so a call with empty text still paints the
    // rectangle.
    if (text == nullptr || count == 0) return TRUE;
    applyFont(c.cr, s);
    // A font's escapement turns the text about its reference point, counter-clockwise on
    // the screen in tenths of a degree.
    if (GdiObjectData* turned = gdiData(s->font); turned && turned->font.lfEscapement != 0) {
        // Moving to (x, y), turning, and moving back keeps the reference point in place while the
        // background, text and underline turn around it.
        cairo_translate(c.cr, x, y);
        // Cairo's positive angles run clockwise on the screen, hence the minus: an escapement of
        // 900 turns by -pi/2, and the text runs upwards.
        cairo_rotate(c.cr, -turned->font.lfEscapement * M_PI / 1800.0);
        cairo_translate(c.cr, -x, -y);
    }
    FontBox box = fontBox(c.cr);
    std::wstring w(text, count);
    double width = advance(c.cr, w);
    double left = x, top = y;
    // TA_CENTER contains the bit of TA_RIGHT, so the full value must be compared first; tested the
    // other way round, centred text would be set flush right.
    if ((s->textAlign & TA_CENTER) == TA_CENTER) left -= width / 2;
    else if (s->textAlign & TA_RIGHT) left -= width;
    // The same holds here: TA_BASELINE contains the bit of TA_BOTTOM.
    if ((s->textAlign & TA_BASELINE) == TA_BASELINE) top -= box.ascent;
    else if (s->textAlign & TA_BOTTOM) top -= box.height;
    // In opaque mode the text's own box is painted first, unless ETO_OPAQUE was asked for. The
    // left edge is rounded down and the width up to whole pixels.
    if (s->bkMode == OPAQUE && !(options & ETO_OPAQUE)) {
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
        setColor(c.cr, s->bkColor);
        cairo_rectangle(c.cr, std::floor(left), top, std::ceil(width), box.height);
        cairo_fill(c.cr);
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_GRAY);
    }
    setColor(c.cr, s->textColor);
    // cairo_show_text starts at the baseline, while top is the upper edge of the text box.
    cairo_move_to(c.cr, left, top + box.ascent);
    std::string u = utf8(w.c_str(), static_cast<int>(w.size()));
    cairo_show_text(c.cr, u.c_str());
    GdiObjectData* font = gdiData(s->font);
    if (font && font->font.lfUnderline) {
        cairo_set_line_width(c.cr, 1);
        // Cairo's simple text calls have no underline, so it is drawn as a line. With top 10 and
        // ascent 13 it is centred on y 24.5, which is pixel row 24, just below the baseline.
        cairo_move_to(c.cr, left, top + box.ascent + 1.5);
        cairo_line_to(c.cr, left + width, top + box.ascent + 1.5);
        cairo_stroke(c.cr);
    }
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    Measure m(state());
    FontBox box = fontBox(m.cr);
    // A null text measures 0 wide but keeps the line height. The count must be the real length: a
    // negative one does not mean a terminated string here, as it does in DrawText.
    double width = text ? advance(m.cr, std::wstring(text, count)) : 0;
    return CSize(static_cast<int>(std::ceil(width)), static_cast<int>(box.height));
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

BOOL CDC::GetTextMetrics(TEXTMETRICW* tm) const {
    if (tm == nullptr) return FALSE;
    Measure m(state());
    FontBox box = fontBox(m.cr);
    tm->tmAscent = static_cast<LONG>(box.ascent);
    tm->tmDescent = static_cast<LONG>(box.descent);
    tm->tmHeight = static_cast<LONG>(box.height);
    // The letter x stands for the average width, and below a CJK character, as wide as the font's
    // full-width glyphs, for the largest.
    tm->tmAveCharWidth = static_cast<LONG>(std::ceil(advance(m.cr, L"x")));
    tm->tmMaxCharWidth = static_cast<LONG>(std::ceil(advance(m.cr, L"中")));
    GdiObjectData* font = gdiData(state()->font);
    tm->tmWeight = font ? font->font.lfWeight : FW_NORMAL;
    return TRUE;
}

// Lines of a DrawText: split at line ends, and at the box width with DT_WORDBREAK
// (between words, or between any two CJK characters).
static std::vector<std::wstring> layoutLines(cairo_t* cr, const std::wstring& text, UINT format, double width) {
    std::vector<std::wstring> paragraphs;
    if (format & DT_SINGLELINE) {
        std::wstring one;
        // Line ends vanish without a space in their place: "a", a line feed and "b" become "ab".
        for (wchar_t ch : text) {
            if (ch != L'\r' && ch != L'\n') one.push_back(ch);
        }
        paragraphs.push_back(one);
    } else {
        std::wstring current;
        for (size_t i = 0; i < text.size(); ++i) {
            // Carriage returns are dropped and line feeds end the line, so both "\r\n" and "\n"
            // give one break.
            if (text[i] == L'\r') continue;
            if (text[i] == L'\n') {
                paragraphs.push_back(current);
                current.clear();
            } else {
                current.push_back(text[i]);
            }
        }
        // Added even when empty, so the result has at least one line, and text that ends in a line
        // feed gets an empty last line.
        paragraphs.push_back(current);
    }
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) return paragraphs;
    std::vector<std::wstring> lines;
    for (const std::wstring& p : paragraphs) {
        std::wstring line;
        size_t i = 0;
        while (i < p.size()) {
            // The next unit: a run of non-space Latin characters, or one other character.
            size_t j = i + 1;
            if (p[i] < 0x2E80 && p[i] != L' ') {
                while (j < p.size() && p[j] < 0x2E80 && p[j] != L' ') ++j;
            }
            std::wstring unit = p.substr(i, j - i);
            // The line is measured as a whole with the new unit. In a box three characters wide,
            // "ab cd" collects "ab ", finds "cd" too wide, stores "ab" without its blank and
            // starts again with "cd". An empty line is not broken, so a unit wider than the box
            // stands alone and runs over.
            if (!line.empty() && advance(cr, line + unit) > width) {
                while (!line.empty() && line.back() == L' ') line.pop_back();
                lines.push_back(line);
                line.clear();
                // The space that caused the break is swallowed, so the next line does not begin
                // with it.
                if (unit == L" ") {
                    i = j;
                    continue;
                }
            }
            line += unit;
            i = j;
        }
        // An empty paragraph ends up here as an empty line, which keeps blank lines in the text.
        lines.push_back(line);
    }
    return lines;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
    if (text == nullptr || rect == nullptr) return 0;
    DcState* s = state();
    // A negative count means the text ends at its terminating null.
    std::wstring raw = count < 0 ? std::wstring(text) : std::wstring(text, count);
    std::wstring shown;
    for (size_t i = 0; i < raw.size(); ++i) {
        // A single & is a shortcut mark and is left out, a double one stands for the character:
        // "Save && E&xit" is shown as "Save & Exit".
        if (!(format & DT_NOPREFIX) && raw[i] == L'&') {
            if (i + 1 < raw.size() && raw[i + 1] == L'&') shown.push_back(L'&'), ++i;
            continue;
        }
        shown.push_back(raw[i]);
    }
    Measure m(s);
    FontBox box = fontBox(m.cr);
    CRect r(rect);
    std::vector<std::wstring> lines = layoutLines(m.cr, shown, format, r.Width());
    if ((format & DT_END_ELLIPSIS) && !lines.empty()) {
        std::wstring& last = lines.back();
        // Characters are taken off the last line until it fits together with the dots. In a box
        // too narrow even for the dots, the dots alone remain.
        if (advance(m.cr, last) > r.Width()) {
            while (!last.empty() && advance(m.cr, last + L"...") > r.Width()) last.pop_back();
            last += L"...";
        }
    }
    int height = static_cast<int>(box.height * lines.size());
    if (format & DT_CALCRECT) {
        double widest = 0;
        for (const auto& l : lines) widest = std::max(widest, advance(m.cr, l));
        // Nothing is drawn in this branch. Wrapped text keeps the caller's width unless one
        // unbreakable unit is wider; other text gets the width of its widest line, larger or
        // smaller than before.
        if (!(format & DT_WORDBREAK) || widest > r.Width()) r.right = r.left + static_cast<int>(std::ceil(widest));
        r.bottom = r.top + height;
        *rect = r;
        return height;
    }
    double y = r.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = r.top + (r.Height() - box.height) / 2.0;
        else if (format & DT_BOTTOM) y = r.bottom - box.height;
    }
    // The positions below are the upper left corners of the lines, so an alignment chosen by the
    // caller must not shift them a second time.
    UINT savedAlign = SetTextAlign(TA_LEFT | TA_TOP);
    CRect savedClip = s->clip;
    // The clip takes logical coordinates and is cut down further, not replaced, so text stays
    // inside the DC's earlier clip as well.
    if (!(format & DT_NOCLIP)) IntersectClipRect(r.left, r.top, r.right, r.bottom);
    for (const auto& line : lines) {
        double w = advance(m.cr, line);
        double x = r.left;
        if (format & DT_CENTER) x = r.left + (r.Width() - w) / 2.0;
        else if (format & DT_RIGHT) x = r.right - w;
        ExtTextOut(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 0, nullptr, line.c_str(),
                   static_cast<UINT>(line.size()));
        y += box.height;
    }
    // Puts back the clip from before the call; otherwise later drawing would stay confined to this
    // text rectangle.
    s->clip = savedClip;
    SetTextAlign(savedAlign);
    return height;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) { return DrawText(text.GetString(), text.GetLength(), rect, format); }

// ---- pixels and copies

static uint32_t applyRop(DWORD rop, uint32_t src, uint32_t dst) {
    switch (rop) {
    case SRCCOPY: return src;
    case SRCPAINT: return src | dst;
    case SRCAND: return src & dst;
    case SRCINVERT: return src ^ dst;
    // The mask keeps the unused high byte at 0: the inverse of 0x0000FF is 0xFFFF00.
    case NOTSRCCOPY: return ~src & 0xFFFFFF;
    case DSTINVERT: return ~dst & 0xFFFFFF;
    case BLACKNESS: return 0;
    case WHITENESS: return 0xFFFFFF;
    default: return src;
    }
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
    DcState* d = state();
    if (d == nullptr || d->target == nullptr) return FALSE;
    // PatBlt handles PATCOPY itself and sends the other codes back here without a source, so the
    // two do not call each other endlessly.
    if (rop == PATCOPY) return PatBlt(x, y, width, height, rop);
    DcState* s = source ? source->state() : nullptr;
    // Pending cairo drawing must reach the memory before the pixels are read or written directly.
    cairo_surface_flush(d->target);
    if (s && s->target) cairo_surface_flush(s->target);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            CPoint dp = toDevice(d, x + i, y + j);
            if (!insideClip(d, dp)) continue;
            uint32_t* dst = pixelAt(d->target, dp.x, dp.y);
            if (dst == nullptr) continue;
            // Stands in when there is no source; DSTINVERT, BLACKNESS and WHITENESS give their
            // result without it.
            uint32_t srcPixel = 0;
            if (s && s->target) {
                CPoint sp = toDevice(s, xSrc + i, ySrc + j);
                uint32_t* src = pixelAt(s->target, sp.x, sp.y);
                // Where the source has no pixel, the destination keeps its own.
                if (src == nullptr) continue;
                srcPixel = *src & 0xFFFFFF;
            }
            *dst = applyRop(rop, srcPixel, *dst & 0xFFFFFF);
        }
    }
    cairo_surface_mark_dirty(d->target);
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                     DWORD rop) {
    DcState* d = state();
    DcState* s = source ? source->state() : nullptr;
    if (d == nullptr || d->target == nullptr || s == nullptr || s->target == nullptr || width == 0 || height == 0) return FALSE;
    cairo_surface_flush(d->target);
    cairo_surface_flush(s->target);
    for (int j = 0; j < std::abs(height); ++j) {
        for (int i = 0; i < std::abs(width); ++i) {
            // A negative extent writes leftwards or upwards from the start point while the source
            // is still read in its usual direction, which mirrors the picture.
            int di = width < 0 ? -i : i, dj = height < 0 ? -j : j;
            CPoint dp = toDevice(d, x + di, y + dj);
            if (!insideClip(d, dp)) continue;
            uint32_t* dst = pixelAt(d->target, dp.x, dp.y);
            if (dst == nullptr) continue;
            // Takes the source pixel under the middle of the target pixel. Two pixels stretched to
            // four give 0.25, 0.75, 1.25 and 1.75, so 0, 0, 1, 1. Rounding down instead of towards
            // zero matters for a negative source width: -0.25 becomes -1, the pixel left of xSrc.
            int si = static_cast<int>(std::floor((i + 0.5) * srcWidth / std::abs(width)));
            int sj = static_cast<int>(std::floor((j + 0.5) * srcHeight / std::abs(height)));
            CPoint sp = toDevice(s, xSrc + si, ySrc + sj);
            uint32_t* src = pixelAt(s->target, sp.x, sp.y);
            if (src == nullptr) continue;
            *dst = applyRop(rop, *src & 0xFFFFFF, *dst & 0xFFFFFF);
        }
    }
    cairo_surface_mark_dirty(d->target);
    return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    if (rop == PATCOPY) {
        CRect r(x, y, x + width, y + height);
        r.NormalizeRect();
        FillRect(&r, GetCurrentBrush());
        return TRUE;
    }
    return BitBlt(x, y, width, height, nullptr, 0, 0, rop);
}

// Inverts the pixels of the rectangle's border of the given thickness where the
// halftone pattern (a checkerboard of the device's pixels) is set.
static void invertHalftoneBorder(DcState* d, const RECT& rect, SIZE size) {
    CRect outer(rect);
    outer.NormalizeRect();
    CRect inner(outer);
    inner.DeflateRect(size.cx, size.cy);
    // When the border is so thick that nothing is left inside, the whole rectangle is inverted.
    const bool hollow = inner.left < inner.right && inner.top < inner.bottom;
    for (int y = outer.top; y < outer.bottom; ++y) {
        for (int x = outer.left; x < outer.right; ++x) {
            if (hollow && inner.PtInRect(CPoint(x, y))) continue;
            CPoint dp = toDevice(d, x, y);
            // The checkerboard is tied to device positions, not to the rectangle, so a moved
            // rectangle meets the same pattern. Inverting the same border twice therefore restores
            // the picture.
            if (((dp.x + dp.y) & 1) != 0 || !insideClip(d, dp)) continue;
            if (uint32_t* pixel = pixelAt(d->target, dp.x, dp.y)) *pixel ^= 0xFFFFFF;
        }
    }
}

void CDC::DrawDragRect(LPCRECT rect, SIZE size, LPCRECT lastRect, SIZE lastSize, CBrush*, CBrush*) {
    DcState* d = state();
    if (d == nullptr || d->target == nullptr) return;
    cairo_surface_flush(d->target);
    // Removes the previous frame by inverting it again, which works only if the caller passes the
    // same rectangle and thickness as before. Pixels that lie in both frames are inverted twice
    // and stay as they are, so the frame does not flicker there.
    if (lastRect) invertHalftoneBorder(d, *lastRect, lastSize);
    if (rect) invertHalftoneBorder(d, *rect, size);
    cairo_surface_mark_dirty(d->target);
}

COLORREF CDC::GetPixel(int x, int y) const {
    DcState* s = state();
    if (s == nullptr || s->target == nullptr) return CLR_INVALID;
    CPoint p = toDevice(s, x, y);
    if (!insideClip(s, p)) return CLR_INVALID;
    // Makes earlier cairo drawing visible in the memory that is about to be read.
    cairo_surface_flush(s->target);
    uint32_t* px = pixelAt(s->target, p.x, p.y);
    return px ? toColorRef(*px) : CLR_INVALID;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    DcState* s = state();
    if (s == nullptr || s->target == nullptr) return CLR_INVALID;
    CPoint p = toDevice(s, x, y);
    if (!insideClip(s, p)) return CLR_INVALID;
    cairo_surface_flush(s->target);
    uint32_t* px = pixelAt(s->target, p.x, p.y);
    if (px == nullptr) return CLR_INVALID;
    *px = fromColorRef(color);
    cairo_surface_mark_dirty(s->target);
    return color;
}

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
    case LOGPIXELSX:
    // HIMETRICtoDP scales by this value, so changing it changes those pixel sizes too.
    case LOGPIXELSY: return 96;
    case HORZRES: return kScreenWidth;
    case VERTRES: return kScreenHeight;
    case BITSPIXEL: return 32;
    default: return 0;
    }
}

// ---- window DCs

void CDC::bindToWindow(CWnd* window, bool wholeWindow) {
    DcState* s = state();
    HWND h = window ? window->m_hWnd : nullptr;
    s->window = h;
    WindowRecord* w = findWindowRecord(h);
    // For a window without a record, the handle has been stored but no target, clip or origin is
    // bound.
    if (w == nullptr) return;
    HWND top = topLevelWindowOf(h);
    // Child windows have no surface here: drawing goes to the surface of the top-level window,
    // shifted and clipped to the child's area.
    s->target = backingSurfaceOf(top);
    WindowRecord* t = findWindowRecord(top);
    CPoint topOrigin = t ? t->rect.TopLeft() : CPoint(0, 0);
    CRect area;
    if (wholeWindow) {
        RECT rc;
        ::GetWindowRect(h, &rc);
        area = rc;
    } else {
        CPoint origin = clientOriginOnScreen(h);
        area = clientRectOf(*w);
        area.OffsetRect(origin);
    }
    // From screen to surface coordinates: with the top-level window at (100,50) and a client area
    // at (130,90), deviceOrigin becomes (30,40).
    area.OffsetRect(-topOrigin.x, -topOrigin.y);
    s->deviceOrigin = area.TopLeft();
    s->clip = area.IsRectEmpty() ? CRect(-2, -2, -1, -1) : area;  // an empty window clips everything away
    // The static class draws with its parent's clipping (CS_PARENTDC): a client DC of a
    // static control reaches onto the parent around it.
    if (!wholeWindow && w->kind == WindowKind::Static && (w->style & WS_CHILD)) {
        if (WindowRecord* p = findWindowRecord(w->parent)) {
            CRect parentArea = clientRectOf(*p);
            parentArea.OffsetRect(clientOriginOnScreen(w->parent));
            parentArea.OffsetRect(-topOrigin.x, -topOrigin.y);
            // Only the clip grows to the parent's area; deviceOrigin stays at the control, so its
            // own (0,0) does not move.
            if (!parentArea.IsRectEmpty()) s->clip = parentArea;
        }
    }
    // The window's font replaces the default one chosen by the constructor.
    if (w->font) s->font = w->font;
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    bindToWindow(window, false);
    m_ps.hdc = m_hDC;
    m_ps.fErase = TRUE;
    // Starts as zeros, so rcPaint is defined even if the call below writes nothing. The paint
    // rectangle is the whole client area, not just a changed part of it.
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    m_ps.rcPaint = rc;
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) { bindToWindow(window, false); }

// Here (0,0) is the corner of the whole window, frame included, whereas CClientDC starts at the
// client area.
CWindowDC::CWindowDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) { bindToWindow(window, true); }
