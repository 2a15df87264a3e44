// Draws the pictures of the parts-list editors and of the border dialog with the
// framework's drawing calls and writes them as PNG files:
//   partlist_editor_pictures FOLDER   writes FOLDER/icon/<id>.png and FOLDER/bitmap/<id>.png
// Icons (16 x 16, transparent around the figure) of the editor's toolbar: 241 generate
// (a table with a green plus), 242 renumber (1-2-3 beside rows), 243 export and 305
// import (a table with an arrow out of it or into it), 273 swap (two opposite arrows),
// 277 the drawing's balloons (a balloon with its leader), 282 sort (rows and a downward
// arrow), 320 clear the checks (a check box crossed out), 323 and 324 the layout in and
// outside the sheet (a sheet with a table inside it or beside it), 336 sum (a sigma),
// 354 find (a magnifier), 297 segments (two tables side by side). Bitmaps 357 and 358
// (92 x 68, the border dialog's choices): a drawing frame with its grey title block and
// two stacks of rows, the outer sides red; in 358 the tops of both stacks red too.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "mfc/cdc.h"
#include "picture_kit.h"
#include "mfc/gdi_objects.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 90, 200);
constexpr COLORREF kGreen = RGB(0, 150, 0);
constexpr COLORREF kRed = RGB(210, 0, 0);

void Arrow(CDC& dc, COLORREF colour, std::initializer_list<POINT> head) {
    std::vector<POINT> p(head);
    CPen pen(PS_SOLID, 1, colour);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Polygon(p.data(), static_cast<int>(p.size()));
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// A small table: a blue head row and two rows.
void Table(CDC& dc, const CRect& r) {
    Box(dc, r, kPaper, kInk);
    Box(dc, CRect(r.left, r.top, r.right, r.top + 3), kBlue, kInk);
    for (int y = r.top + 6; y < r.bottom - 1; y += 3) ThickLine(dc, RGB(96, 96, 96), 1, {{r.left + 1, y}, {r.right - 1, y}});
}

void Balloon(CDC& dc, int x, int y, int r) {
    CPen pen(PS_SOLID, 1, kBlue);
    CPen* old = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(x - r, y - r, x + r, y + r);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
}

void GenerateIcon(CDC& dc) {
    Table(dc, CRect(1, 2, 12, 14));
    ThickLine(dc, kGreen, 2, {{9, 11}, {15, 11}});
    ThickLine(dc, kGreen, 2, {{12, 8}, {12, 14}});
}

void RenumberIcon(CDC& dc) {
    for (int i = 0; i < 3; ++i) {
        const int y = 2 + 5 * i;
        dc.FillSolidRect(2, y, 2, 3, kBlue);
        ThickLine(dc, kInk, 1, {{7, y + 1}, {15, y + 1}});
    }
    ThickLine(dc, kBlue, 1, {{5, 2}, {5, 15}});
}

void TableArrowIcon(CDC& dc, bool out) {
    Table(dc, CRect(1, 1, 11, 13));
    ThickLine(dc, kGreen, 2, {{out ? 7 : 15, 11}, {out ? 13 : 9, 11}});
    if (out) Arrow(dc, kGreen, {{12, 8}, {15, 11}, {12, 14}});
    else Arrow(dc, kGreen, {{10, 8}, {7, 11}, {10, 14}});
}

void SwapIcon(CDC& dc) {
    ThickLine(dc, kBlue, 2, {{5, 3}, {5, 14}});
    Arrow(dc, kBlue, {{2, 5}, {5, 1}, {8, 5}});
    ThickLine(dc, kGreen, 2, {{11, 2}, {11, 12}});
    Arrow(dc, kGreen, {{8, 11}, {11, 15}, {14, 11}});
}

void BalloonsIcon(CDC& dc) {
    Balloon(dc, 10, 6, 5);
    ThickLine(dc, kBlue, 1, {{6, 10}, {2, 14}});
    dc.FillSolidRect(1, 13, 3, 3, kBlue);
}

void SortIcon(CDC& dc) {
    for (int y : {3, 7, 11}) ThickLine(dc, kInk, 1, {{1, y}, {9, y}});
    ThickLine(dc, kBlue, 2, {{13, 1}, {13, 11}});
    Arrow(dc, kBlue, {{10, 10}, {13, 15}, {16, 10}});
}

void ClearChecksIcon(CDC& dc) {
    Box(dc, CRect(1, 3, 11, 13), kPaper, kInk);
    ThickLine(dc, kGreen, 2, {{3, 8}, {5, 10}, {9, 5}});
    ThickLine(dc, kRed, 2, {{9, 8}, {15, 14}});
    ThickLine(dc, kRed, 2, {{15, 8}, {9, 14}});
}

void SheetIcon(CDC& dc, bool inside) {
    Box(dc, CRect(inside ? 1 : 0, 1, inside ? 15 : 10, 15), kPaper, kInk);
    Box(dc, inside ? CRect(8, 4, 14, 14) : CRect(11, 5, 16, 15), RGB(200, 220, 255), kBlue);
    for (int y : {7, 10}) ThickLine(dc, kBlue, 1, {{inside ? 8 : 11, y}, {inside ? 13 : 15, y}});
}

void SumIcon(CDC& dc) { ThickLine(dc, kBlue, 2, {{13, 3}, {3, 3}, {8, 8}, {3, 13}, {13, 13}}); }

void FindIcon(CDC& dc) {
    CPen pen(PS_SOLID, 2, kInk);
    CPen* old = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(2, 2, 11, 11);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
    ThickLine(dc, RGB(140, 90, 30), 3, {{10, 10}, {15, 15}});
}

void SegmentsIcon(CDC& dc) {
    Table(dc, CRect(0, 4, 7, 15));
    Table(dc, CRect(9, 1, 16, 12));
}

// The border dialog's scene: frame, title block, two stacks of rows.
void BorderScene(CDC& dc, bool closedTop) {
    const COLORREF red = RGB(255, 0, 0);
    Box(dc, CRect(2, 2, 90, 66), kPaper, kInk);
    Box(dc, CRect(58, 50, 89, 65), RGB(192, 192, 192), kInk);
    struct Stack {
        int left, right, bottom, rows;
    };
    for (const Stack s : {Stack{28, 56, 65, 4}, Stack{58, 88, 49, 6}}) {
        const int top = s.bottom - 5 * s.rows;
        for (int y = top; y <= s.bottom; y += 5) ThickLine(dc, kInk, 1, {{s.left, y}, {s.right, y}});
        ThickLine(dc, red, 2, {{s.left, s.bottom}, {s.left, top}});
        ThickLine(dc, red, 2, {{s.right, s.bottom}, {s.right, top}});
        if (closedTop) ThickLine(dc, red, 2, {{s.left, top}, {s.right, top}});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: partlist_editor_pictures FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<Picture> pictures = {
        {"icon/241.png", 16, 16, true, GenerateIcon},
        {"icon/242.png", 16, 16, true, RenumberIcon},
        {"icon/243.png", 16, 16, true, [](CDC& dc) { TableArrowIcon(dc, true); }},
        {"icon/305.png", 16, 16, true, [](CDC& dc) { TableArrowIcon(dc, false); }},
        {"icon/273.png", 16, 16, true, SwapIcon},
        {"icon/277.png", 16, 16, true, BalloonsIcon},
        {"icon/282.png", 16, 16, true, SortIcon},
        {"icon/320.png", 16, 16, true, ClearChecksIcon},
        {"icon/323.png", 16, 16, true, [](CDC& dc) { SheetIcon(dc, true); }},
        {"icon/324.png", 16, 16, true, [](CDC& dc) { SheetIcon(dc, false); }},
        {"icon/336.png", 16, 16, true, SumIcon},
        {"icon/354.png", 16, 16, true, FindIcon},
        {"icon/297.png", 16, 16, true, SegmentsIcon},
        {"bitmap/357.png", 92, 68, false, [](CDC& dc) { BorderScene(dc, false); }},
        {"bitmap/358.png", 92, 68, false, [](CDC& dc) { BorderScene(dc, true); }},
    };
    std::error_code error;
    for (const char* kind : {"icon", "bitmap"}) std::filesystem::create_directories(folder / kind, error);
    for (const Picture& picture : pictures) {
        const std::string path = (folder / picture.file).string();
        if (!WritePicture(picture, path)) {
            std::fprintf(stderr, "partlist_editor_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
