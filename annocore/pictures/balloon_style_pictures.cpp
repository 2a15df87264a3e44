// Draws the two pictures of the balloon style dialog (bitmaps 346 and 347 of the
// annotation module) with the framework's drawing calls and writes them as PNG files:
//   balloon_style_pictures FOLDER   writes FOLDER/346.png and FOLDER/347.png
// Both show a balloon numbered 1 and the shelf of a standard part hung on it, the part
// name above the shelf and the standard number below: in 346 the shelf leaves the circle
// sideways (style 6), in 347 its leader runs down to a shelf below the circle (style 5).
// The pictures are the size of the dialog's picture controls (85 x 39 dialog units of a
// 9-point font).
#include <cairo.h>

#include <cstdio>
#include <string>
#include <utility>

#include "mfc/cdc.h"
#include "mfc/gdi_objects.h"
#include "mfc/win_styles.h"

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 59;
constexpr int kRadius = 14;
constexpr int kCircleX = 22;
constexpr int kShelfEnd = kWidth - 6;
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr const wchar_t* kPartName = L"螺栓";
constexpr const wchar_t* kStandardNumber = L"GB/T 5782";

struct Layout {
    int circleY;       // centre of the balloon
    CPoint shelfStart;  // where the shelf begins (the leader from the circle ends there)
};

// The texts of the shelf: the name above it, the standard number below, centred on it.
void ShelfTexts(CDC& dc, const CPoint& start) {
    const int middle = (start.x + kShelfEnd) / 2;
    CRect above(middle - 45, start.y - 14, middle + 45, start.y - 1);
    CRect below(middle - 45, start.y + 2, middle + 45, start.y + 15);
    dc.DrawText(kPartName, -1, &above, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.DrawText(kStandardNumber, -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawPicture(CDC& dc, const Layout& layout) {
    dc.FillSolidRect(0, 0, kWidth, kHeight, kPaper);
    CPen pen(PS_SOLID, 1, kInk);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);

    // The main balloon with its leader to a dot on the part.
    const int cy = layout.circleY;
    dc.Ellipse(kCircleX - kRadius, cy - kRadius, kCircleX + kRadius + 1, cy + kRadius + 1);
    CRect number(kCircleX - kRadius, cy - kRadius, kCircleX + kRadius + 1, cy + kRadius + 1);
    dc.DrawText(L"1", -1, &number, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.MoveTo(kCircleX - 10, cy + 10);
    dc.LineTo(5, kHeight - 5);
    CBrush dotBrush(kInk);
    CBrush* plainBrush = dc.SelectObject(&dotBrush);
    dc.Ellipse(3, kHeight - 7, 8, kHeight - 2);
    dc.SelectObject(plainBrush);

    // The standard part's leader from the side of the circle, and its shelf.
    dc.MoveTo(kCircleX + kRadius, cy);
    dc.LineTo(layout.shelfStart.x, layout.shelfStart.y);
    dc.LineTo(kShelfEnd, layout.shelfStart.y);
    ShelfTexts(dc, layout.shelfStart);

    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

bool WritePicture(const Layout& layout, const std::string& path) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight)) return false;
    CBitmap* old = dc.SelectObject(&bitmap);
    DrawPicture(dc, layout);
    dc.SelectObject(old);
    GdiObjectData* data = gdiData(bitmap.m_hObject);
    if (data == nullptr || data->surface == nullptr) return false;
    cairo_surface_flush(data->surface);
    return cairo_surface_write_to_png(data->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: balloon_style_pictures FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // 346: the shelf leaves the circle sideways, at the height of its centre.
    const Layout side{29, CPoint(kCircleX + kRadius, 29)};
    // 347: the leader runs down from the side of the circle to a shelf below it.
    const Layout below{19, CPoint(kCircleX + kRadius + 8, 44)};
    for (const auto& [name, layout] : {std::pair{"346.png", side}, std::pair{"347.png", below}}) {
        const std::string path = folder + "/" + name;
        if (!WritePicture(layout, path)) {
            std::fprintf(stderr, "balloon_style_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
