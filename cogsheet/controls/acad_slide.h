// CAcadSlide: a slide in the host's slide format, read from a slide file or from a slide
// library and rendered into a bitmap of any size, scaled to fit, in the host's index
// colours (or black and white only).
#pragma once

#include <cstdint>

#include "cogsheet/controls/slide_records.h"
#include "mfc/cdc.h"
#include "mfc/cstring.h"
#include "mfc/gdi_objects.h"

class CAcadSlide {
public:
    CAcadSlide();
    virtual ~CAcadSlide();
    CAcadSlide(const CAcadSlide&) = delete;
    CAcadSlide& operator=(const CAcadSlide&) = delete;

    // 1: read and decoded; 0: no path, or the file cannot be opened; -1: not a slide.
    int LoadSlide(const CString& path);
    // As LoadSlide for the named slide of a library; 0 also for no name or a name longer
    // than 500 characters, -1 also for a wrong library header or a name not found.
    int LoadFromLibrary(const CString& library, const CString& name);
    // Creates `bitmap` of the rectangle's size and renders the slide into it.
    void DrawToBitmap(CBitmap& bitmap, const CRect& target);
    // Decodes the records of the current file and slide offset.
    void ReadRecords();
    void AddVector(int x0, int y0, int x1, int y1, int colour) { m_primitives.AddVector(x0, y0, x1, y1, colour); }
    void AddPolygon(const std::vector<SlidePoint>& vertices, int colour) { m_primitives.AddPolygon(vertices, colour); }
    void FreePoints() { m_primitives.Clear(); }
    const SlidePrimitives& Primitives() const { return m_primitives; }
    // The screen colour of a colour index (black above 255).
    static COLORREF AciToRgb(int colour);

    int m_margin = 2;           // free border in pixels
    int m_colorMode = 1;        // 1: index colours; otherwise black or white only
    COLORREF m_background;      // the system window colour after construction
    int m_fillBackground = 1;   // 1: the background in m_background, else the window colour

private:
    void SetColor(int colour);
    void DrawLine(const SlidePoint& from, const SlidePoint& to);
    void DrawPolygon(const SlidePoint* vertices, unsigned count);
    void EndDraw();
    CPoint Map(const SlidePoint& point) const;

    CString m_path;
    std::uint32_t m_offset = 0;
    SlidePrimitives m_primitives;
    int m_currentColor = -1;
    float m_scale = 1.0f, m_xOffset = 0.0f, m_yOffset = 0.0f;
    CRect m_target;
    CDC m_dc;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_savedPen = nullptr;
    CBrush* m_savedBrush = nullptr;
};
