// Path operators of a PDF page written as text (x y m, x y l, x1 y1 x2 y2 x3 y3 c, h), the
// numbers as cairo writes a path's points: on a grid of 1/256 unit, with at most three
// decimals and no trailing zeros, within the range a page's path can hold. Writing them here is many times faster than through a
// general number formatter. Internal to the renderer.
#pragma once

#include <string>

namespace gi {

// Appends the number to the nearest 1/256 with at most three decimals ("12.5", "-0.125",
// "300", 0.3 as "0.301"); non-finite numbers are written as 0 and the others kept within
// +-8388607.
void appendPageNumber(std::string& out, double value);

// Appends the number with six decimals, or as many more as keep at least six significant
// digits of a smaller one, without trailing zeros (text matrices, colours, glyph offsets);
// non-finite numbers are written as 0 and the others kept within +-1e9.
void appendPagePrecise(std::string& out, double value);

class PdfPathText {
public:
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void closePath();
    // Ends the line of operators (lines of a page stay short).
    void endLine();

    bool hasCurrentPoint() const { return m_hasPoint; }
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    bool empty() const { return m_text.empty(); }
    const std::string& text() const { return m_text; }
    // The text written so far, leaving this empty and without a current point.
    std::string take();

private:
    void point(double x, double y);

    std::string m_text;
    bool m_hasPoint = false;
    double m_x = 0.0, m_y = 0.0;          // the current point
    double m_startX = 0.0, m_startY = 0.0;  // where the sub-path started
    int m_onLine = 0;                       // operators on the current line
};

}  // namespace gi
