// The arrow buttons' triangle.
#include "mfc/arrow_glyph.h"

#include "mfc/gdi_objects.h"

void paintArrowGlyph(CDC& dc, const CRect& box, ArrowPointing pointing, COLORREF colour) {
    const CPoint c = box.CenterPoint();
    constexpr int kHalf = 4, kDepth = 2;
    POINT points[3];
    switch (pointing) {
    case ArrowPointing::Up: points[0] = {c.x - kHalf, c.y + kDepth}, points[1] = {c.x + kHalf, c.y + kDepth}, points[2] = {c.x, c.y - kDepth}; break;
    case ArrowPointing::Down: points[0] = {c.x - kHalf, c.y - kDepth}, points[1] = {c.x + kHalf, c.y - kDepth}, points[2] = {c.x, c.y + kDepth}; break;
    case ArrowPointing::Left: points[0] = {c.x + kDepth, c.y - kHalf}, points[1] = {c.x + kDepth, c.y + kHalf}, points[2] = {c.x - kDepth, c.y}; break;
    case ArrowPointing::Right: points[0] = {c.x - kDepth, c.y - kHalf}, points[1] = {c.x - kDepth, c.y + kHalf}, points[2] = {c.x + kDepth, c.y}; break;
    }
    CBrush brush(colour);
    CPen pen(PS_SOLID, 1, colour);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Polygon(points, 3);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
