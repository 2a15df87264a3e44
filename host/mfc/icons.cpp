// Icons as pictures with transparency, blended with cairo; frame controls.
#include "mfc/icons.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "mfc/gdi_api.h"
#include "win/file_system.h"
#include "win/modules.h"

#include <cwchar>

namespace {

// Turns PNG files into bitmap handles holding cairo ARGB surfaces, and draws those pictures, state
// text and frame controls into a DC. Loading runs from loadIconPicture through scaled to
// bitmapFromSurface; LoadIconW adds a table of shared icons on top, which a module unload handler
// empties for that module. Icon drawing runs through pictureOf, which finds the surface behind a
// handle, and blend, which places it on the DC's target. A fresh cairo image surface is fully
// transparent, so a blank icon needs no painting.
cairo_surface_t* blankIcon(int cx, int cy) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cx, cy); }

// Takes over the source surface: it is either returned as it is or destroyed and replaced, so
// callers must use only the result. A size of 0 keeps that dimension, so a 32x32 picture asked for
// at 16 by 0 becomes 16x32.
cairo_surface_t* scaled(cairo_surface_t* source, int cx, int cy) {
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    if ((cx <= 0 || cx == w) && (cy <= 0 || cy == h)) return source;
    cx = cx > 0 ? cx : w;
    cy = cy > 0 ? cy : h;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cx, cy);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, static_cast<double>(cx) / w, static_cast<double>(cy) / h);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    return out;
}

// Blends a picture into the DC at a logical point, optionally greyed.
BOOL blend(HDC dc, cairo_surface_t* picture, int x, int y, int cx, int cy, bool disabled) {
    DcState* s = CDC::FromHandle(dc)->state();
    if (s == nullptr || s->target == nullptr || picture == nullptr) return FALSE;
    int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cx = cx > 0 ? cx : w;
    cy = cy > 0 ? cy : h;
    cairo_t* cr = cairo_create(s->target);
    // The clip is set before the translation because its box is in target pixels. An empty box
    // means that no clip is applied.
    if (!s->clip.IsRectEmpty()) {
        cairo_rectangle(cr, s->clip.left, s->clip.top, s->clip.Width(), s->clip.Height());
        cairo_clip(cr);
    }
    // Logical to target coordinates: with a device origin of 100, a viewport origin of 10 and a
    // window origin of 5, x = 20 lands at 125. Translating before scaling keeps this offset from
    // being scaled with the picture.
    cairo_translate(cr, s->deviceOrigin.x + s->viewportOrg.x - s->windowOrg.x + x,
                    s->deviceOrigin.y + s->viewportOrg.y - s->windowOrg.y + y);
    cairo_scale(cr, static_cast<double>(cx) / w, static_cast<double>(cy) / h);
    cairo_set_source_surface(cr, picture, 0, 0);
    if (disabled) {
        cairo_paint_with_alpha(cr, 0.35);  // greyed: a faint picture over the background
    } else {
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return TRUE;
}

// The surface still belongs to the handle, so callers must not destroy it. Handles of another kind
// give null, which blend answers with FALSE.
cairo_surface_t* pictureOf(HGDIOBJ handle) {
    GdiObjectData* d = gdiData(handle);
    return d && d->kind == GdiObjectData::Kind::Bitmap ? d->surface : nullptr;
}

}  // namespace

HICON loadIconPicture(HINSTANCE module, LPCWSTR name, int cx, int cy, bool fromFile) {
    // The name may be a resource number carried in the pointer, so it is compared as a number
    // before anything reads it as text.
    auto id = reinterpret_cast<ULONG_PTR>(name);
    if (module == nullptr && id >= 32512 && id <= 32517 && !fromFile) return bitmapFromSurface(scaled(blankIcon(32, 32), cx, cy));
    std::string path = fromFile ? winNativePath(name) : resourceFilePath(module, name, ResourceKind::Icon) + ".png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through an error surface rather than null, and that surface has
    // to be released too.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    // A PNG without transparency may load in another pixel format; repainting it onto an ARGB
    // surface gives every icon the same one.
    if (cairo_image_surface_get_format(png) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_t* argb = blankIcon(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(png);
        png = argb;
    }
    return bitmapFromSurface(scaled(png, cx, cy));
}

namespace {

// The icons LoadIconW hands out: one per module and resource, shared by every caller
// as the platform shares them. DestroyIcon leaves them; they go when their module is
// unloaded, the host's own (a null module) with the process. The table keeps each icon's
// picture, which it owns, and is never destroyed (the handle table may be gone before a
// module is unloaded at exit).
struct SharedIcon {
    HICON icon;
    cairo_surface_t* picture;
};
using SharedIconKey = std::pair<HINSTANCE, std::string>;  // the module and the resource's file

// Declared ahead because sharedIcons registers it, while its body in turn calls sharedIcons.
void releaseSharedIconsOf(HMODULE module);

std::map<SharedIconKey, SharedIcon>& sharedIcons() {
    // The initializer runs once, at first use, so the unload handler is registered a single time
    // and before any icon is in the table.
    static auto* table = [] {
        winAddModuleUnloadHandler(releaseSharedIconsOf);
        return new std::map<SharedIconKey, SharedIcon>;
    }();
    return *table;
}

void releaseSharedIconsOf(HMODULE module) {
    auto& table = sharedIcons();
    // Keys sort by module, then by file, and the empty string sorts before every other, so this
    // finds the module's first entry; the loop ends at the first key of another module.
    for (auto it = table.lower_bound({module, std::string()}); it != table.end() && it->first.first == module;) {
        if (GdiObjectData* d = gdiData(it->second.icon)) {
            // The mark is cleared first, so the object is no longer a shared one when it is
            // deleted.
            d->shared = false;
            DeleteObject(it->second.icon);
        } else {
            cairo_surface_destroy(it->second.picture);  // the handle table is gone already
        }
        it = table.erase(it);
    }
}

}  // namespace

HICON LoadIconW(HINSTANCE module, LPCWSTR name) {
    if (name == nullptr) return nullptr;
    auto& table = sharedIcons();
    // The key holds the resolved file, so different names that lead to one file share an icon.
    const SharedIconKey key{module, resourceFilePath(module, name, ResourceKind::Icon)};
    // An entry whose handle no longer has an object is passed over; the icon is loaded again and
    // replaces it in the table.
    if (auto known = table.find(key); known != table.end() && gdiData(known->second.icon)) return known->second.icon;
    HICON icon = loadIconPicture(module, name, 0, 0, false);
    GdiObjectData* d = icon ? gdiData(icon) : nullptr;
    // A failed load is not recorded, so the next call tries the file again.
    if (!d) return icon;
    d->shared = true;
    table[key] = SharedIcon{icon, d->surface};
    return icon;
}

BOOL DestroyIcon(HICON icon) {
    if (GdiObjectData* d = gdiData(icon); d && d->shared) return TRUE;  // a shared icon stays
    return DeleteObject(icon);
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH background, UINT) {
    // The background is filled before blending so that it shows through the transparent parts; a
    // size of 0 means the picture's own, as in blend.
    if (background) {
        cairo_surface_t* p = pictureOf(icon);
        if (p) {
            CRect r(x, y, x + (cx ? cx : cairo_image_surface_get_width(p)), y + (cy ? cy : cairo_image_surface_get_height(p)));
            FillRect(dc, &r, background);
        }
    }
    return blend(dc, pictureOf(icon), x, y, cx, cy, false);
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL DrawStateW(HDC dc, HBRUSH, void*, LPARAM data, WPARAM textLength, int x, int y, int cx, int cy, UINT flags) {
    bool disabled = flags & DSS_DISABLED;
    // The low four bits choose the kind of picture and the state bits lie above them: 0x23 is
    // DST_ICON with DSS_DISABLED.
    switch (flags & 0xF) {
    case DST_ICON:
    case DST_BITMAP:
        return blend(dc, pictureOf(reinterpret_cast<HGDIOBJ>(data)), x, y, cx, cy, disabled);
    case DST_TEXT:
    case DST_PREFIXTEXT: {
        auto text = reinterpret_cast<LPCWSTR>(data);
        CDC* c = CDC::FromHandle(dc);
        COLORREF old = c->GetTextColor();
        if (disabled) c->SetTextColor(RGB(160, 160, 160));
        int oldMode = c->SetBkMode(TRANSPARENT);
        // A length of 0 means the text is measured, so it must then end with a null character.
        c->TextOut(x, y, text, textLength ? static_cast<int>(textLength) : static_cast<int>(wcslen(text)));
        c->SetBkMode(oldMode);
        c->SetTextColor(old);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
    CDC* c = CDC::FromHandle(dc);
    CRect r(rect);
    // Push buttons are tested first because check boxes and radio buttons share the type
    // DFC_BUTTON and would otherwise be caught by the next branch.
    if (type == DFC_BUTTON && (state & DFCS_BUTTONPUSH)) {
        c->FillSolidRect(&r, (state & DFCS_PUSHED) ? RGB(204, 228, 247) : RGB(225, 225, 225));
        c->Draw3dRect(&r, RGB(173, 173, 173), RGB(173, 173, 173));
        return TRUE;
    }
    if (type == DFC_BUTTON) {
        bool on = !(state & DFCS_INACTIVE);
        // The box is a square at the top left of the rectangle: 40 by 16 gives a box of side 16,
        // and the mark, inset by a quarter on each side, measures 8 by 8.
        int side = std::min(r.Width(), r.Height());
        CRect box(r.left, r.top, r.left + side, r.top + side);
        c->FillSolidRect(&box, on ? RGB(255, 255, 255) : RGB(240, 240, 240));
        c->Draw3dRect(&box, RGB(51, 51, 51), RGB(51, 51, 51));
        if (state & DFCS_CHECKED) {
            CRect inner = box;
            inner.DeflateRect(side / 4, side / 4);
            c->FillSolidRect(&inner, on ? RGB(0, 0, 0) : RGB(160, 160, 160));
        }
        return TRUE;
    }
    if (type == DFC_SCROLL) {
        c->FillSolidRect(&r, RGB(225, 225, 225));
        c->Draw3dRect(&r, RGB(173, 173, 173), RGB(173, 173, 173));
        CPoint m = r.CenterPoint();
        // Every scroll state other than DFCS_SCROLLDOWN draws the arrow pointing up.
        bool down = (state & 0xF) == DFCS_SCROLLDOWN;
        // Around a centre of (10, 10), the down arrow has its base from (7, 9) to (13, 9) and its
        // tip at (10, 12).
        POINT tri[3] = {{m.x - 3, down ? m.y - 1 : m.y + 1}, {m.x + 3, down ? m.y - 1 : m.y + 1}, {m.x, down ? m.y + 2 : m.y - 2}};
        CBrush brush(RGB(96, 96, 96));
        CPen pen(PS_SOLID, 1, RGB(96, 96, 96));
        CBrush* ob = c->SelectObject(&brush);
        CPen* op = c->SelectObject(&pen);
        c->Polygon(tri, 3);
        // The old brush and pen go back before the local ones are destroyed at the end of this
        // block.
        c->SelectObject(ob);
        c->SelectObject(op);
        return TRUE;
    }
    return FALSE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

// The caller's kind bits are replaced by DST_ICON, while state bits such as DSS_DISABLED pass
// through.
BOOL CDC::DrawState(CPoint at, CSize size, HANDLE picture, UINT flags, HBRUSH brush) {
    return DrawStateW(m_hDC, brush, nullptr, reinterpret_cast<LPARAM>(picture), 0, at.x, at.y, size.cx, size.cy,
                      (flags & ~0xFu) | DST_ICON);
}

// A length of 0 is passed on and makes DrawStateW measure the text.
BOOL CDC::DrawState(CPoint at, CSize size, LPCTSTR text, UINT flags, BOOL prefixText, int length, HBRUSH brush) {
    return DrawStateW(m_hDC, brush, nullptr, reinterpret_cast<LPARAM>(text), static_cast<WPARAM>(length), at.x, at.y,
                      size.cx, size.cy, (flags & ~0xFu) | (prefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) { return ::DrawFrameControl(m_hDC, rect, type, state); }
