// GDI objects over cairo: pens, brushes, fonts, bitmaps (cairo image surfaces) and
// regions, with the platform's handle calls and the framework's wrapper classes. A
// handle points at the object's data; stock objects are never freed, shared icons only
// with their module.
//
// Fonts: every face name draws with the CJK font of the machine (WenQuanYi Micro Hei);
// the LOGFONT height is the character height in pixels (negative) or the cell height
// (positive, the character height being 7/8 of it); 0 means 12 pixels.
//
// LoadBitmap(id) reads "<id>.png" (or "<id>.bmp") of the resource folder of the module of
// the resource handle (mfc/resource_handle.h): "<module folder>/res/<module file name less
// extension>", the host program's folder and name for a null handle;
// setBitmapResourceFolder overrides the folder. Icons and bitmaps of one id are kept apart
// by kind: a bitmap is read from the folder's "bitmap" subfolder and an icon from its
// "icon" subfolder when the picture is there, else from the folder itself.
#pragma once

#include <string>
#include <vector>

#include "mfc/cobject.h"
#include "mfc/win_geometry.h"
#include "mfc/win_messages.h"

typedef struct _cairo_surface cairo_surface_t;
class CDC;

#define RGB(r, g, b) (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>((c) & 0xFF))
#define GetGValue(c) (static_cast<BYTE>(((c) >> 8) & 0xFF))
#define GetBValue(c) (static_cast<BYTE>(((c) >> 16) & 0xFF))
#define CLR_INVALID 0xFFFFFFFF

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17
#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define GB2312_CHARSET 134
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0
#define FF_SWISS 0x20
#define LF_FACESIZE 32
#define ALTERNATE 1
#define WINDING 2
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

struct LOGFONTW {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    WCHAR lfFaceName[LF_FACESIZE] = {};
};
using LOGFONT = LOGFONTW;
using LPLOGFONT = LOGFONTW*;

struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};
struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    ULONG_PTR lbHatch = 0;
};
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    LPVOID bmBits = nullptr;
};

// The data behind a GDI handle.
struct GdiObjectData {
    enum class Kind { Pen, Brush, Font, Bitmap, Region } kind;
    bool stock = false;
    bool shared = false;  // an icon LoadIcon hands out: DeleteObject leaves it (see icons.h)
    LOGPEN pen;
    LOGBRUSH brush;
    LOGFONTW font;
    cairo_surface_t* surface = nullptr;  // bitmaps: an RGB24 image surface
    // Regions: closed polygons filled with the rule (ALTERNATE or WINDING).
    std::vector<std::vector<POINT>> polygons;
    int fillMode = ALTERNATE;
};
HOST_API GdiObjectData* gdiData(HGDIOBJ handle);
// The pixel size of a font's characters and its line height.
HOST_API double fontPixelSize(const LOGFONTW& font);

HOST_API HGDIOBJ GetStockObject(int index);
HOST_API BOOL DeleteObject(HGDIOBJ object);
HOST_API HPEN CreatePen(int style, int width, COLORREF color);
HOST_API HBRUSH CreateSolidBrush(COLORREF color);
HOST_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HOST_API HFONT CreateFontIndirectW(const LOGFONTW* font);
HOST_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HOST_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
HOST_API HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HOST_API BOOL PtInRegion(HRGN region, int x, int y);
HOST_API int GetObjectW(HGDIOBJ object, int size, LPVOID out);
HOST_API HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name);
HOST_API void setBitmapResourceFolder(HINSTANCE module, const std::wstring& folder);
// The file of a resource of a module, without its extension (see LoadBitmap above): in
// the kind's subfolder when a .png or .bmp of the name is there, else in the folder.
enum class ResourceKind { Icon, Bitmap };
HOST_API std::string resourceFilePath(HINSTANCE module, LPCWSTR name, ResourceKind kind);
// The resource folder of a module (see LoadBitmap above).
HOST_API std::wstring moduleResourceFolder(HINSTANCE module);
// A bitmap handle owning an RGB24 image surface (ARGB32 for icons).
HOST_API HBITMAP bitmapFromSurface(cairo_surface_t* surface);
#define MAKEINTRESOURCE(id) (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id))))
#define MAKEINTRESOURCEW MAKEINTRESOURCE
inline int GetObject(HGDIOBJ object, int size, LPVOID out) { return GetObjectW(object, size, out); }
inline HFONT CreateFontIndirect(const LOGFONTW* font) { return CreateFontIndirectW(font); }
inline HBITMAP LoadBitmap(HINSTANCE module, LPCWSTR name) { return LoadBitmapW(module, name); }

class HOST_API CGdiObject : public CObject {
public:
    HGDIOBJ m_hObject = nullptr;
    CGdiObject() = default;
    // An object deletes its GDI object, except the temporary ones FromHandle gives.
    ~CGdiObject() override {
        if (!m_temporary) DeleteObject();
    }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, LPVOID out) const { return ::GetObjectW(m_hObject, size, out); }
    BOOL CreateStockObject(int index);
    static CGdiObject* FromHandle(HGDIOBJ object);

protected:
    bool m_temporary = false;
};

class HOST_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
    BOOL CreatePenIndirect(const LOGPEN* pen) { return CreatePen(pen->lopnStyle, pen->lopnWidth.x, pen->lopnColor); }
    operator HPEN() const { return m_hObject; }
    static CPen* FromHandle(HPEN pen) { return static_cast<CPen*>(CGdiObject::FromHandle(pen)); }
};

class HOST_API CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
    BOOL CreateSysColorBrush(int index);
    operator HBRUSH() const { return m_hObject; }
    static CBrush* FromHandle(HBRUSH brush) { return static_cast<CBrush*>(CGdiObject::FromHandle(brush)); }
};

class HOST_API CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTW* font) { return Attach(::CreateFontIndirectW(font)); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCWSTR faceName);
    // Tenths of a point at 96 pixels per inch.
    BOOL CreatePointFont(int pointSizeTenths, LPCWSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONTW* font) const { return GetObject(sizeof(LOGFONTW), font); }
    operator HFONT() const { return m_hObject; }
    static CFont* FromHandle(HFONT font) { return static_cast<CFont*>(CGdiObject::FromHandle(font)); }
};

class HOST_API CBitmap : public CGdiObject {
public:
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCWSTR name);
    int GetBitmap(BITMAP* out) const { return GetObject(sizeof(BITMAP), out); }
    CSize GetBitmapDimension() const;
    operator HBITMAP() const { return m_hObject; }
    static CBitmap* FromHandle(HBITMAP bitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap)); }
};

class HOST_API CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(LPCRECT rect) { return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode) {
        return Attach(::CreatePolygonRgn(points, count, fillMode));
    }
    BOOL CreateEllipticRgn(int l, int t, int r, int b);
    int CombineRgn(CRgn* a, CRgn* b, int mode);
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, x, y); }
    BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
    int GetRgnBox(LPRECT rect) const;
    operator HRGN() const { return m_hObject; }
    static CRgn* FromHandle(HRGN region) { return static_cast<CRgn*>(CGdiObject::FromHandle(region)); }
};
