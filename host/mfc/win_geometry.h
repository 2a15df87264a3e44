// Points, sizes and rectangles of the window system (POINT, SIZE, RECT) and the
// framework's classes over them (CPoint, CSize, CRect). Rectangles are half-open:
// right and bottom lie outside, so Width() is right - left.
#pragma once

#include <algorithm>

#include "base/platform_types.h"

// Defines the plain point, size and rectangle structures, the classes that add arithmetic to them,
// and free functions and macros in the window system's style. The classes derive from the
// structures and convert to and from them, so both kinds can be mixed in calls. Most rectangle
// methods change the object in place and build on SetRect, OffsetRect and InflateRect. Coordinates
// are not put in order automatically, and a rectangle whose edges are reversed counts as empty.
struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int px, int py) { x = px; y = py; }
    CPoint(POINT p) : POINT(p) {}
    // Unpacks a message parameter: x in the low 16 bits, y in the next 16. The SHORT casts keep
    // negative coordinates, so 0x0005FFFF gives (-1, 5).
    CPoint(LPARAM packed) { x = static_cast<SHORT>(packed & 0xFFFF); y = static_cast<SHORT>((packed >> 16) & 0xFFFF); }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    void SetPoint(int px, int py) { x = px; y = py; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
    CPoint& operator+=(const POINT& o) { x += o.x; y += o.y; return *this; }
    CPoint& operator-=(const POINT& o) { x -= o.x; y -= o.y; return *this; }
    operator LPPOINT() { return this; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int w, int h) { cx = w; cy = h; }
    CSize(SIZE s) : SIZE(s) {}
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
};

// Adds methods but no fields, and must stay that way: the free functions below treat a RECT
// pointer as a CRect pointer.
class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) { SetRect(l, t, r, b); }
    CRect(const RECT& r) : RECT(r) {}
    // A null pointer leaves all four edges at zero, which the free functions taking a const RECT*
    // rely on.
    CRect(const RECT* r) { if (r) *static_cast<RECT*>(this) = *r; }
    CRect(POINT topLeft, SIZE size) { SetRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy); }
    CRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half: edges 0 and 5 give 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // True also for reversed edges, whereas IsRectNull asks for all four to be exactly zero.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Left and top are inside, right and bottom are not: in (0, 0, 10, 10) the point (9, 9) hits
    // and (10, 9) misses. Adjoining rectangles therefore never both claim a point.
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Reads through r directly, so unlike the pointer constructor it needs a non-null r.
    void CopyRect(LPCRECT r) { *static_cast<RECT*>(this) = *r; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Shifts by the distance to the target, so width and height are kept.
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    void MoveToX(int x) { OffsetRect(x - left, 0); }
    void MoveToY(int y) { OffsetRect(0, y - top); }
    // Each side moves outwards, so the width grows by twice dx: (10, 10, 20, 20) by 2, 3 becomes
    // (8, 7, 22, 23).
    void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Deflating by more than half the size reverses the edges, which IsRectEmpty then reports as
    // empty.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    // Puts reversed edges in order, as after dragging up or left: (20, 5, 10, 15) becomes (10, 5,
    // 20, 15).
    void NormalizeRect() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // Empty results are set to all zeros and give FALSE, as the window system does.
    BOOL IntersectRect(LPCRECT a, LPCRECT b) {
        // All four values are worked out before SetRect stores any, so a or b may be this
        // rectangle. (0, 0, 10, 10) with (5, 5, 20, 20) gives (5, 5, 10, 10).
        SetRect(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                std::min(a->bottom, b->bottom));
        // Rectangles that only touch, such as x 0 to 10 and 10 to 20, share no points and end up
        // here.
        if (IsRectEmpty()) { SetRectEmpty(); return FALSE; }
        return TRUE;
    }
    BOOL UnionRect(LPCRECT a, LPCRECT b) {
        CRect ra(a), rb(b);
        // An empty rectangle must not stretch the union towards its position, so the other one is
        // taken as it is. The local copies also make a null pointer count as empty.
        if (ra.IsRectEmpty()) { *this = rb; return !IsRectEmpty(); }
        if (rb.IsRectEmpty()) { *this = ra; return TRUE; }
        SetRect(std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom));
        return TRUE;
    }
    bool operator==(const RECT& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
    void operator+=(POINT p) { OffsetRect(p); }
    void operator-=(POINT p) { OffsetRect(-p.x, -p.y); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

inline BOOL SetRect(LPRECT r, int l, int t, int rr, int b) { static_cast<CRect*>(r)->SetRect(l, t, rr, b); return TRUE; }
// A null r becomes an all-zero rectangle, which contains no point.
inline BOOL PtInRect(const RECT* r, POINT p) { return CRect(r).PtInRect(p); }
inline BOOL OffsetRect(LPRECT r, int dx, int dy) { static_cast<CRect*>(r)->OffsetRect(dx, dy); return TRUE; }
inline BOOL InflateRect(LPRECT r, int dx, int dy) { static_cast<CRect*>(r)->InflateRect(dx, dy); return TRUE; }
inline BOOL IsRectEmpty(const RECT* r) { return CRect(r).IsRectEmpty(); }
inline BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) { return static_cast<CRect*>(out)->IntersectRect(a, b); }
inline BOOL CopyRect(LPRECT out, const RECT* in) { *out = *in; return TRUE; }

// Each half is cut to 16 bits first, otherwise a negative lo would overwrite the high half:
// MAKELONG(-1, 2) is 0x0002FFFF.
#define MAKELONG(lo, hi) (static_cast<LONG>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
// Going through DWORD keeps a set top bit from being sign-extended where WPARAM is wider than 32
// bits.
#define MAKEWPARAM(lo, hi) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
#define MAKELPARAM(lo, hi) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
#define LOWORD(v) (static_cast<WORD>(static_cast<DWORD_PTR>(v) & 0xFFFF))
#define HIWORD(v) (static_cast<WORD>((static_cast<DWORD_PTR>(v) >> 16) & 0xFFFF))
// The SHORT cast restores the sign that LOWORD drops: 0xFFFF becomes -1, as needed for coordinates
// left of or above the origin.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<SHORT>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<SHORT>(HIWORD(lp))))
