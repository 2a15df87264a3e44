// What the parts-list module's picture programs share: the key, ink and paper colours,
// a picture to draw (file, size, icon or bitmap, painter), pens and boxes on a device
// context, and the writing of a painted picture as PNG (an icon's key colour transparent).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "mfc/cdc.h"

constexpr COLORREF kKey = RGB(255, 0, 255);  // transparent in icons
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);

using Painter = std::function<void(CDC&)>;

struct Picture {
    const char* file;  // relative to the folder
    int width, height;
    bool icon;         // the key colour becomes transparent
    Painter paint;
};

// A polyline through the points with a pen of the colour and width.
void ThickLine(CDC& dc, COLORREF colour, int width, std::initializer_list<POINT> points);
// A rectangle filled and bordered in the colours.
void Box(CDC& dc, const CRect& r, COLORREF fill, COLORREF border);
// Paints the picture on paper (icons on the key colour) and writes it as PNG.
bool WritePicture(const Picture& picture, const std::string& path);
