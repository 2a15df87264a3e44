// Draws the pictures of the parts-list module's resources with the framework's drawing
// calls and writes them as PNG files:
//   partlist_pictures FOLDER   writes FOLDER/icon/<id>.png and FOLDER/bitmap/<id>.png
// Icons (16 x 16, transparent around the figure):
//   201 OK: a green tick;  203 Cancel: a red cross;  296 Cancel, second form: a red ring
//   with a bar;  202 the dialogs' small icon: a parts-list table with a blue head row;
//   228: a page with a folded corner and lines of text.
// Bitmaps of the colour combo's items (15 x 9): 240 other colours (three colour bars),
// 241-247 the seven standard colours, 248 ByLayer (a stack of layer sheets), 249 ByBlock
// (a block: a square with its insertion cross); and the line patterns of the image combo
// (48 x 9): 203 an underline, 204 a dot-dash line. Bitmap 271 (128 x 16): the folder
// tree's eight images, 16 pixels each. The table-structure and row-style dialogs' icons
// 205, 206, 312 and 313 and bitmaps 226, 298-300. The layout dialogs' icons: 271 a ticked
// check box, 272 an empty one (the header flags of their segment grids), 308 a
// magnifier over a table (viewing the layout). The simple balloon panel's style pictures
// 250-252 and the simple parts-list dialogs' toolbar icons 238, 239, 247, 248, 256-259, 261.
// The balloon placement, settings and edit dialogs' pictures 212-217, 225, 229-232, 264, 314-316,
// 318, 319, 343, 344, 349 and icons 208, 219, 224, 240, 267.
// The row-input dialogs' icons: 338 a steel section (an I-beam end) and 288 a drawing
// with an arrow into a table (a part taken from another drawing), which the multi-drawing
// summary also shows for a drawing; the summary's 287 a stack of sheets (its root and open
// group), 289 a border, 293 a sheet with a red bar (remove), 294 a sheet with a red cross
// (a drawing that cannot be read), 295 green round arrows (refresh), 309 three squares
// (a class).
// Icons are drawn over a key colour that becomes transparent when written.
#include <cairo.h>

#include <algorithm>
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


void OkIcon(CDC& dc) { ThickLine(dc, RGB(0, 150, 0), 3, {{2, 8}, {6, 12}, {13, 3}}); }

void CancelIcon(CDC& dc) {
    ThickLine(dc, RGB(210, 0, 0), 3, {{3, 3}, {12, 12}});
    ThickLine(dc, RGB(210, 0, 0), 3, {{12, 3}, {3, 12}});
}

void CancelRingIcon(CDC& dc) {
    CPen pen(PS_SOLID, 2, RGB(210, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(1, 1, 15, 15);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    ThickLine(dc, RGB(210, 0, 0), 2, {{4, 4}, {11, 11}});
}

void TableIcon(CDC& dc) {
    Box(dc, CRect(1, 2, 15, 14), kPaper, kInk);
    Box(dc, CRect(1, 2, 15, 5), RGB(0, 90, 200), kInk);
    for (int y : {8, 11}) ThickLine(dc, RGB(96, 96, 96), 1, {{2, y}, {14, y}});
    ThickLine(dc, RGB(96, 96, 96), 1, {{5, 5}, {5, 13}});
}

void PageIcon(CDC& dc) {
    POINT outline[] = {{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}};
    CPen pen(PS_SOLID, 1, kInk);
    CBrush brush(kPaper);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Polygon(outline, 5);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    ThickLine(dc, kInk, 1, {{10, 1}, {10, 4}, {13, 4}});
    for (int y : {6, 9, 12}) ThickLine(dc, RGB(0, 90, 200), 1, {{5, y}, {11, y}});
}

// A colour item: the colour in a black frame.
Painter ColourItem(COLORREF colour) {
    return [colour](CDC& dc) {
        dc.FillSolidRect(0, 0, 15, 9, kPaper);
        Box(dc, CRect(0, 0, 15, 9), colour, kInk);
    };
}

void Frame(CDC& dc, const CRect& r) {
    CPen pen(PS_SOLID, 1, kInk);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&r);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void OtherColoursItem(CDC& dc) {
    const COLORREF bars[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i) dc.FillSolidRect(i * 5, 0, 5, 9, bars[i]);
    Frame(dc, CRect(0, 0, 15, 9));
}

void ByLayerItem(CDC& dc) {
    dc.FillSolidRect(0, 0, 15, 9, kPaper);
    // Three sheets seen from the side, one above the other.
    for (int y : {1, 4, 7}) {
        POINT sheet[] = {{4, y - 1}, {14, y - 1}, {10, y + 1}, {0, y + 1}};
        CPen pen(PS_SOLID, 1, kInk);
        CBrush brush(RGB(255, 220, 120));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Polygon(sheet, 4);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

void ByBlockItem(CDC& dc) {
    dc.FillSolidRect(0, 0, 15, 9, kPaper);
    Box(dc, CRect(3, 0, 12, 9), RGB(200, 230, 255), kInk);
    ThickLine(dc, kInk, 1, {{7, 2}, {7, 7}});
    ThickLine(dc, kInk, 1, {{5, 4}, {10, 4}});
}

void UnderlinePattern(CDC& dc) {
    dc.FillSolidRect(0, 0, 48, 9, kPaper);
    ThickLine(dc, kInk, 1, {{2, 7}, {46, 7}});
    ThickLine(dc, kInk, 1, {{2, 7}, {2, 3}});
    ThickLine(dc, kInk, 1, {{46, 7}, {46, 3}});
}

void DotDashPattern(CDC& dc) {
    dc.FillSolidRect(0, 0, 48, 9, kPaper);
    for (int x = 1; x < 47; x += 15) {
        ThickLine(dc, kInk, 1, {{x, 4}, {std::min(x + 10, 47), 4}});
        if (x + 12 < 47) dc.SetPixel(x + 12, 4, kInk);
    }
}

// The folder tree's images, 16 pixels each on white (the tree's mask colour): folder,
// open folder, fixed disk (normal, selected), CD-ROM (normal, selected), removable disk
// (normal, selected). A selected drive is drawn with a blue frame around it.
void FilledPolygon(CDC& dc, std::initializer_list<POINT> points, COLORREF fill, COLORREF border) {
    CPen pen(PS_SOLID, 1, border);
    CBrush brush(fill);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    std::vector<POINT> p(points);
    dc.Polygon(p.data(), static_cast<int>(p.size()));
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void ClosedFolder(CDC& dc, int x) {
    const COLORREF edge = RGB(150, 110, 0);
    FilledPolygon(dc, {{x + 1, 3}, {x + 6, 3}, {x + 7, 5}, {x + 14, 5}, {x + 14, 13}, {x + 1, 13}}, RGB(255, 210, 80), edge);
    ThickLine(dc, edge, 1, {{x + 1, 6}, {x + 14, 6}});
}

void OpenFolder(CDC& dc, int x) {
    const COLORREF edge = RGB(150, 110, 0);
    FilledPolygon(dc, {{x + 1, 3}, {x + 6, 3}, {x + 7, 5}, {x + 13, 5}, {x + 13, 13}, {x + 1, 13}}, RGB(230, 180, 40), edge);
    FilledPolygon(dc, {{x + 4, 7}, {x + 15, 7}, {x + 12, 13}, {x + 1, 13}}, RGB(255, 225, 120), edge);
}

void FixedDisk(CDC& dc, int x) {
    Box(dc, CRect(x + 1, 6, x + 15, 12), RGB(190, 190, 190), RGB(64, 64, 64));
    ThickLine(dc, RGB(255, 255, 255), 1, {{x + 2, 7}, {x + 14, 7}});
    dc.FillSolidRect(x + 11, 9, 2, 2, RGB(0, 190, 0));
}

void CdRom(CDC& dc, int x) {
    Box(dc, CRect(x + 1, 9, x + 15, 14), RGB(190, 190, 190), RGB(64, 64, 64));
    CPen pen(PS_SOLID, 1, RGB(64, 64, 64));
    CBrush brush(RGB(200, 230, 255));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Ellipse(x + 3, 1, x + 13, 11);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.FillSolidRect(x + 7, 5, 2, 2, RGB(64, 64, 64));
}

void RemovableDisk(CDC& dc, int x) {
    Box(dc, CRect(x + 4, 2, x + 12, 14), RGB(70, 110, 200), RGB(30, 50, 120));
    dc.FillSolidRect(x + 6, 3, 4, 3, RGB(220, 220, 220));
    dc.FillSolidRect(x + 6, 9, 4, 4, RGB(255, 255, 255));
}

void SelectedFrame(CDC& dc, int x) {
    CPen pen(PS_SOLID, 1, RGB(0, 90, 200));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(x, 0, x + 16, 16);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void FolderTreeImages(CDC& dc) {
    dc.FillSolidRect(0, 0, 128, 16, kPaper);
    ClosedFolder(dc, 0);
    OpenFolder(dc, 16);
    FixedDisk(dc, 32);
    FixedDisk(dc, 48);
    SelectedFrame(dc, 48);
    CdRom(dc, 64);
    CdRom(dc, 80);
    SelectedFrame(dc, 80);
    RemovableDisk(dc, 96);
    RemovableDisk(dc, 112);
    SelectedFrame(dc, 112);
}

// The column buttons of the table-structure dialog: a column of cells with a green plus
// (205) or a red minus (206), and a blue arrow up (312) or down (313).
void ColumnIcon(CDC& dc) {
    Box(dc, CRect(2, 1, 8, 15), kPaper, kInk);
    for (int y : {5, 10}) ThickLine(dc, kInk, 1, {{2, y}, {7, y}});
}

void AddColumnIcon(CDC& dc) {
    ColumnIcon(dc);
    ThickLine(dc, RGB(0, 150, 0), 2, {{9, 8}, {15, 8}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{12, 5}, {12, 11}});
}

void DeleteColumnIcon(CDC& dc) {
    ColumnIcon(dc);
    ThickLine(dc, RGB(210, 0, 0), 2, {{9, 8}, {15, 8}});
}

void ArrowIcon(CDC& dc, bool up) {
    const int tip = up ? 2 : 13, base = up ? 8 : 7, tail = up ? 14 : 1;
    FilledPolygon(dc, {{8, tip}, {14, base}, {2, base}}, RGB(0, 90, 200), RGB(0, 60, 150));
    ThickLine(dc, RGB(0, 90, 200), 3, {{8, base}, {8, tail}});
}

// Bitmap 226: a parts-list row with its row height H, text height h, lower offset D and
// side offset d marked by dimension lines.
void RowSampleBitmap(CDC& dc) {
    dc.FillSolidRect(0, 0, 341, 84, kPaper);
    Box(dc, CRect(40, 20, 300, 66), kPaper, kInk);
    ThickLine(dc, kInk, 1, {{120, 20}, {120, 66}});
    const COLORREF text = RGB(0, 120, 0);
    dc.FillSolidRect(140, 34, 90, 22, RGB(200, 235, 200));  // the cell text
    ThickLine(dc, text, 1, {{140, 56}, {230, 56}});
    const COLORREF dimension = RGB(200, 0, 0);
    ThickLine(dc, dimension, 1, {{20, 20}, {20, 66}});      // H
    ThickLine(dc, dimension, 1, {{236, 34}, {236, 56}});    // h
    ThickLine(dc, dimension, 1, {{260, 56}, {260, 66}});    // D
    ThickLine(dc, dimension, 1, {{120, 45}, {140, 45}});    // d
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(dimension);
    dc.TextOut(8, 36, CString(L"H"));
    dc.TextOut(240, 38, CString(L"h"));
    dc.TextOut(264, 54, CString(L"D"));
    dc.TextOut(126, 28, CString(L"d"));
}

// A check box, ticked or not.
Painter CheckBoxIcon(bool ticked) {
    return [ticked](CDC& dc) {
        Box(dc, CRect(2, 2, 14, 14), kPaper, kInk);
        if (ticked) ThickLine(dc, RGB(0, 120, 0), 2, {{4, 8}, {7, 11}, {12, 4}});
    };
}

void ViewLayoutIcon(CDC& dc) {
    Box(dc, CRect(1, 1, 11, 11), kPaper, kInk);
    for (int y : {4, 7}) ThickLine(dc, RGB(96, 96, 96), 1, {{2, y}, {10, y}});
    CPen pen(PS_SOLID, 2, RGB(0, 90, 200));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(6, 6, 13, 13);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    ThickLine(dc, RGB(0, 90, 200), 2, {{12, 12}, {15, 15}});
}

// The empty-cell styles (15 x 8): a blank cell (298), a diagonal rising to the right
// (299), a diagonal falling to the right (300).
Painter EmptyCellBitmap(int style) {
    return [style](CDC& dc) {
        dc.FillSolidRect(0, 0, 15, 8, kPaper);
        Frame(dc, CRect(0, 0, 15, 8));
        if (style == 1) ThickLine(dc, kInk, 1, {{0, 7}, {14, 0}});
        if (style == 2) ThickLine(dc, kInk, 1, {{0, 0}, {14, 7}});
    };
}

// The simple balloon styles (160 x 72): a leader from a dot to one numbered line (250),
// three numbered lines side by side joined by notches (251), three stacked lines joined
// by a connector (252).
void BalloonLine(CDC& dc, int x, int y, const wchar_t* number) {
    ThickLine(dc, RGB(0, 0, 220), 1, {{x, y}, {x + 34, y}});
    dc.TextOut(x + 12, y - 17, CString(number));
}

void BalloonLeader(CDC& dc, POINT from, POINT to) {
    ThickLine(dc, RGB(200, 0, 0), 1, {from, to});
    CBrush brush(RGB(200, 0, 0));
    CBrush* old = dc.SelectObject(&brush);
    dc.Ellipse(from.x - 3, from.y - 3, from.x + 4, from.y + 4);
    dc.SelectObject(old);
}

void SingleBalloonStyle(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    BalloonLeader(dc, {20, 60}, {60, 30});
    BalloonLine(dc, 60, 30, L"1");
}

void RowBalloonStyle(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    BalloonLeader(dc, {10, 62}, {30, 30});
    const wchar_t* numbers[] = {L"1", L"2", L"3"};
    for (int i = 0; i < 3; ++i) {
        BalloonLine(dc, 30 + i * 40, 30, numbers[i]);
        if (i > 0) ThickLine(dc, RGB(200, 0, 0), 1, {{24 + i * 40, 30}, {27 + i * 40, 35}, {30 + i * 40, 30}});
    }
}

void ColumnBalloonStyle(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    BalloonLeader(dc, {20, 66}, {60, 62});
    const wchar_t* numbers[] = {L"1", L"2", L"3"};
    for (int i = 0; i < 3; ++i) BalloonLine(dc, 60, 62 - i * 22, numbers[i]);
    ThickLine(dc, RGB(200, 0, 0), 1, {{60, 62}, {60, 18}});
}

// Toolbar icons of the simple parts-list dialogs: add a row (238), delete rows (239), a
// standard part (247), weights (248), open (256), export (257), clear (258), row
// operations (259), the drawing (261).
void RowsIcon(CDC& dc) {
    Box(dc, CRect(1, 2, 11, 14), kPaper, kInk);
    for (int y : {6, 10}) ThickLine(dc, kInk, 1, {{1, y}, {10, y}});
}

void AddRowIcon(CDC& dc) {
    RowsIcon(dc);
    ThickLine(dc, RGB(0, 150, 0), 2, {{9, 11}, {15, 11}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{12, 8}, {12, 14}});
}

void DeleteRowsIcon(CDC& dc) {
    RowsIcon(dc);
    ThickLine(dc, RGB(210, 0, 0), 2, {{9, 11}, {15, 11}});
}

void StandardPartIcon(CDC& dc) {
    FilledPolygon(dc, {{2, 3}, {8, 1}, {14, 3}, {14, 6}, {2, 6}}, RGB(190, 190, 190), RGB(64, 64, 64));
    Box(dc, CRect(6, 6, 11, 15), RGB(210, 210, 210), RGB(64, 64, 64));
    for (int y : {8, 10, 12}) ThickLine(dc, RGB(64, 64, 64), 1, {{6, y}, {10, y + 1}});
}

void WeightIcon(CDC& dc) {
    Box(dc, CRect(2, 1, 14, 15), RGB(220, 220, 220), kInk);
    Box(dc, CRect(4, 3, 12, 6), RGB(200, 235, 200), kInk);
    for (int y : {8, 11})
        for (int x : {4, 7, 10}) dc.FillSolidRect(x, y, 2, 2, kInk);
}

void OpenIcon(CDC& dc) { OpenFolder(dc, 0); }

void ExportIcon(CDC& dc) {
    PageIcon(dc);
    ThickLine(dc, RGB(0, 150, 0), 2, {{7, 10}, {14, 10}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{11, 7}, {14, 10}, {11, 13}});
}

void ClearIcon(CDC& dc) {
    RowsIcon(dc);
    ThickLine(dc, RGB(210, 0, 0), 2, {{8, 7}, {14, 13}});
    ThickLine(dc, RGB(210, 0, 0), 2, {{14, 7}, {8, 13}});
}

void RowOperationsIcon(CDC& dc) {
    RowsIcon(dc);
    FilledPolygon(dc, {{13, 1}, {16, 5}, {10, 5}}, RGB(0, 90, 200), RGB(0, 60, 150));
    FilledPolygon(dc, {{13, 15}, {16, 11}, {10, 11}}, RGB(0, 90, 200), RGB(0, 60, 150));
}

void DrawingIcon(CDC& dc) {
    Box(dc, CRect(1, 2, 15, 14), kPaper, kInk);
    ThickLine(dc, RGB(0, 90, 200), 1, {{3, 11}, {7, 5}, {10, 9}, {13, 4}});
    CPen pen(PS_SOLID, 1, RGB(200, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(8, 7, 14, 13);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
}

// The balloon placement dialogs' style pictures (62 x 56, the number 1 with a leader from
// a dot): 212 on a shelf, 213/318 in a circle with/without the leader, 214/319 in an
// ellipse with/without it, 215 alone at the leader's end, 216 the standard-part label
// (name and size above the line, the standard below), 349 the bought-part label, 343/344
// the borrowed part (a double circle: the number over a short line and "N"). The
// arrangement previews (48 x 48): 217 side by side rising right, 314 rising left, 316
// stacked rising up, 315 rising down; 225 the stacked choice of the balloon edit dialog.
constexpr COLORREF kLeader = RGB(200, 0, 0);
constexpr COLORREF kShape = RGB(0, 0, 220);

void SmallText(CDC& dc, int x, int y, const wchar_t* text, int height = 11) {
    CFont font;
    font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"宋体");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(x, y, CString(text));
    dc.SelectObject(old);
}

void Outline(CDC& dc, const CRect& r, bool ellipse) {
    CPen pen(PS_SOLID, 1, kShape);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    if (ellipse) dc.Ellipse(&r);
    else dc.Rectangle(&r);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void ShelfStyle(CDC& dc) {
    BalloonLeader(dc, {8, 48}, {30, 26});
    ThickLine(dc, kShape, 1, {{30, 26}, {58, 26}});
    SmallText(dc, 40, 11, L"1", 13);
}

Painter CircleStyle(bool leader, bool ellipse) {
    return [leader, ellipse](CDC& dc) {
        const CRect shape = ellipse ? CRect(18, 12, 60, 36) : CRect(28, 10, 54, 36);
        if (leader) BalloonLeader(dc, {6, 50}, {ellipse ? 24 : 31, 32});
        Outline(dc, shape, true);
        SmallText(dc, shape.CenterPoint().x - 3, shape.CenterPoint().y - 7, L"1", 13);
    };
}

void AloneStyle(CDC& dc) {
    BalloonLeader(dc, {10, 48}, {34, 30});
    SmallText(dc, 36, 16, L"1", 13);
}

Painter LabelStyle(const wchar_t* above, const wchar_t* below) {
    return [above, below](CDC& dc) {
        BalloonLeader(dc, {4, 50}, {8, 28});
        ThickLine(dc, kShape, 1, {{8, 28}, {60, 28}});
        SmallText(dc, 9, 15, above);
        SmallText(dc, 9, 31, below);
    };
}

Painter BorrowedStyle(bool leader) {
    return [leader](CDC& dc) {
        if (leader) BalloonLeader(dc, {6, 52}, {24, 38});
        Outline(dc, CRect(20, 4, 60, 44), true);
        Outline(dc, CRect(23, 7, 57, 41), true);
        ThickLine(dc, kShape, 1, {{28, 24}, {52, 24}});
        SmallText(dc, 37, 10, L"1");
        SmallText(dc, 36, 26, L"N");
    };
}

Painter ArrangementPreview(bool stacked, bool rising) {
    return [stacked, rising](CDC& dc) {
        const wchar_t* numbers[] = {L"1", L"2", L"3"};
        if (!stacked) {
            BalloonLeader(dc, {4, 44}, {6, 26});
            for (int i = 0; i < 3; ++i) {
                const int x = 6 + i * 14;
                ThickLine(dc, kShape, 1, {{x, 26}, {x + 12, 26}});
                SmallText(dc, x + 3, 13, numbers[rising ? i : 2 - i]);
            }
        } else {
            BalloonLeader(dc, {6, 44}, {16, 42});
            ThickLine(dc, kShape, 1, {{16, 42}, {16, 6}});
            for (int i = 0; i < 3; ++i) {
                const int y = 42 - i * 13;
                ThickLine(dc, kShape, 1, {{16, y}, {34, y}});
                SmallText(dc, 22, y - 12, numbers[rising ? i : 2 - i]);
            }
        }
    };
}

// The settings dialog's pictures: 229 what the sizes measure (a shelf balloon of width D
// with the gap d and text height h, two numbers joined by a notch of depth m and width n,
// an ellipse of height H, the arrow of size s), and the arrow styles (46 x 40): 264 no
// arrow, 230 a dot, 231 an open head, 232 a filled head.
void SizesPicture(CDC& dc) {
    constexpr COLORREF kMeasure = RGB(0, 130, 0);
    // Shelf: D along the line, d between number and line, h the number's height.
    ThickLine(dc, kLeader, 1, {{14, 90}, {40, 50}});
    ThickLine(dc, kShape, 1, {{40, 50}, {90, 50}});
    SmallText(dc, 58, 28, L"1", 18);
    ThickLine(dc, kMeasure, 1, {{40, 58}, {90, 58}});
    SmallText(dc, 60, 60, L"D");
    ThickLine(dc, kMeasure, 1, {{96, 46}, {96, 50}});
    SmallText(dc, 99, 40, L"d");
    ThickLine(dc, kMeasure, 1, {{36, 28}, {36, 45}});
    SmallText(dc, 26, 30, L"h");
    // Arrow s at the leader's start.
    FilledPolygon(dc, {{14, 90}, {16, 80}, {22, 84}}, kLeader, kLeader);
    SmallText(dc, 4, 76, L"s");
    // Two numbers side by side with the notch m x n.
    ThickLine(dc, kShape, 1, {{120, 50}, {150, 50}, {155, 58}, {160, 50}, {190, 50}});
    SmallText(dc, 131, 32, L"1");
    SmallText(dc, 171, 32, L"2");
    ThickLine(dc, kMeasure, 1, {{150, 64}, {160, 64}});
    SmallText(dc, 152, 65, L"n");
    ThickLine(dc, kMeasure, 1, {{164, 50}, {164, 58}});
    SmallText(dc, 167, 52, L"m");
    // Ellipse of height H.
    Outline(dc, CRect(130, 76, 180, 100), true);
    SmallText(dc, 152, 81, L"1");
    ThickLine(dc, kMeasure, 1, {{190, 76}, {190, 100}});
    SmallText(dc, 194, 82, L"H");
}

Painter ArrowStyle(int style) {
    return [style](CDC& dc) {
        ThickLine(dc, kLeader, 1, {{8, 32}, {40, 8}});
        if (style == 1) {
            CBrush brush(kLeader);
            CBrush* old = dc.SelectObject(&brush);
            dc.Ellipse(5, 29, 12, 36);
            dc.SelectObject(old);
        } else if (style == 2) {
            ThickLine(dc, kLeader, 1, {{12, 22}, {8, 32}, {19, 28}});
        } else if (style == 3) {
            FilledPolygon(dc, {{8, 32}, {12, 22}, {19, 28}}, kLeader, kLeader);
        }
    };
}

// The placement dialogs' button icons: 224 make balloons (a balloon and a plus), 219
// pick balloons (a pointer), 267 change balloons (a pencil), 208 the settings (sliders),
// 240 take settings (a dropper).
void GenerateIcon(CDC& dc) {
    Outline(dc, CRect(1, 1, 11, 11), true);
    ThickLine(dc, RGB(0, 150, 0), 2, {{9, 12}, {15, 12}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{12, 9}, {12, 15}});
}

void PointerIcon(CDC& dc) {
    FilledPolygon(dc, {{3, 1}, {3, 13}, {6, 10}, {9, 15}, {11, 14}, {8, 9}, {12, 9}}, kPaper, kInk);
}

void PencilIcon(CDC& dc) {
    FilledPolygon(dc, {{2, 14}, {3, 10}, {11, 2}, {14, 5}, {6, 13}}, RGB(255, 210, 80), kInk);
    ThickLine(dc, kInk, 1, {{3, 10}, {6, 13}});
}

void SlidersIcon(CDC& dc) {
    for (int y : {4, 8, 12}) ThickLine(dc, RGB(96, 96, 96), 1, {{1, y}, {15, y}});
    for (POINT knob : {POINT{4, 4}, POINT{11, 8}, POINT{7, 12}})
        Box(dc, CRect(knob.x - 2, knob.y - 2, knob.x + 2, knob.y + 2), RGB(0, 90, 200), kInk);
}

void DropperIcon(CDC& dc) {
    ThickLine(dc, kInk, 2, {{3, 13}, {10, 6}});
    FilledPolygon(dc, {{9, 3}, {13, 7}, {15, 5}, {11, 1}}, RGB(0, 90, 200), kInk);
    dc.FillSolidRect(1, 13, 3, 3, RGB(0, 90, 200));
}

void SectionIcon(CDC& dc) {
    FilledPolygon(dc, {{2, 2}, {14, 2}, {14, 5}, {9, 5}, {9, 11}, {14, 11}, {14, 14}, {2, 14}, {2, 11}, {7, 11}, {7, 5},
                       {2, 5}},
                  RGB(170, 180, 200), RGB(40, 50, 80));
}

void BorrowedPartIcon(CDC& dc) {
    Box(dc, CRect(1, 1, 9, 11), kPaper, kInk);
    ThickLine(dc, RGB(0, 90, 200), 1, {{2, 8}, {4, 4}, {7, 7}});
    Box(dc, CRect(8, 8, 15, 15), kPaper, kInk);
    ThickLine(dc, kInk, 1, {{8, 11}, {14, 11}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{6, 12}, {11, 12}});
}

// A sheet of paper with a folded corner, the base of the summary's drawing icons.
void Sheet(CDC& dc, int left, int top) {
    Box(dc, CRect(left, top, left + 10, top + 13), kPaper, kInk);
    ThickLine(dc, kInk, 1, {{left + 7, top}, {left + 7, top + 3}, {left + 10, top + 3}});
}

void SummaryRootIcon(CDC& dc) {
    Sheet(dc, 5, 1);
    Sheet(dc, 3, 2);
    Sheet(dc, 1, 3);
    ThickLine(dc, RGB(0, 90, 200), 1, {{3, 9}, {9, 9}});
}

void BorderIcon(CDC& dc) {
    Box(dc, CRect(1, 2, 15, 14), kPaper, kInk);
    Box(dc, CRect(3, 4, 13, 12), kPaper, RGB(96, 96, 96));
    Box(dc, CRect(8, 9, 13, 12), RGB(0, 90, 200), kInk);
}

void RemoveDrawingIcon(CDC& dc) {
    Sheet(dc, 1, 1);
    ThickLine(dc, RGB(210, 0, 0), 3, {{8, 12}, {15, 12}});
}

void UnreadDrawingIcon(CDC& dc) {
    Sheet(dc, 1, 1);
    ThickLine(dc, RGB(210, 0, 0), 2, {{8, 8}, {14, 14}});
    ThickLine(dc, RGB(210, 0, 0), 2, {{14, 8}, {8, 14}});
}

void RefreshIcon(CDC& dc) {
    ThickLine(dc, RGB(0, 150, 0), 2, {{12, 4}, {8, 2}, {4, 4}, {2, 8}, {4, 12}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{4, 12}, {8, 14}, {12, 12}, {14, 8}});
    ThickLine(dc, RGB(0, 150, 0), 2, {{9, 4}, {13, 4}, {13, 0}});
}

void ClassIcon(CDC& dc) {
    Box(dc, CRect(1, 1, 7, 7), RGB(210, 0, 0), kInk);
    Box(dc, CRect(9, 1, 15, 7), RGB(0, 150, 0), kInk);
    Box(dc, CRect(5, 9, 11, 15), RGB(0, 90, 200), kInk);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: partlist_pictures FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<Picture> pictures = {
        {"icon/201.png", 16, 16, true, OkIcon},
        {"icon/202.png", 16, 16, true, TableIcon},
        {"icon/203.png", 16, 16, true, CancelIcon},
        {"icon/228.png", 16, 16, true, PageIcon},
        {"icon/296.png", 16, 16, true, CancelRingIcon},
        {"icon/271.png", 16, 16, true, CheckBoxIcon(true)},
        {"icon/272.png", 16, 16, true, CheckBoxIcon(false)},
        {"icon/308.png", 16, 16, true, ViewLayoutIcon},
        {"icon/238.png", 16, 16, true, AddRowIcon},
        {"icon/239.png", 16, 16, true, DeleteRowsIcon},
        {"icon/247.png", 16, 16, true, StandardPartIcon},
        {"icon/248.png", 16, 16, true, WeightIcon},
        {"icon/256.png", 16, 16, true, OpenIcon},
        {"icon/257.png", 16, 16, true, ExportIcon},
        {"icon/258.png", 16, 16, true, ClearIcon},
        {"icon/259.png", 16, 16, true, RowOperationsIcon},
        {"icon/261.png", 16, 16, true, DrawingIcon},
        {"icon/338.png", 16, 16, true, SectionIcon},
        {"icon/288.png", 16, 16, true, BorrowedPartIcon},
        {"icon/287.png", 16, 16, true, SummaryRootIcon},
        {"icon/289.png", 16, 16, true, BorderIcon},
        {"icon/293.png", 16, 16, true, RemoveDrawingIcon},
        {"icon/294.png", 16, 16, true, UnreadDrawingIcon},
        {"icon/295.png", 16, 16, true, RefreshIcon},
        {"icon/309.png", 16, 16, true, ClassIcon},
        {"bitmap/250.png", 160, 72, false, SingleBalloonStyle},
        {"bitmap/251.png", 160, 72, false, RowBalloonStyle},
        {"bitmap/252.png", 160, 72, false, ColumnBalloonStyle},
        {"bitmap/240.png", 15, 9, false, OtherColoursItem},
        {"bitmap/241.png", 15, 9, false, ColourItem(RGB(255, 0, 0))},
        {"bitmap/242.png", 15, 9, false, ColourItem(RGB(255, 255, 0))},
        {"bitmap/243.png", 15, 9, false, ColourItem(RGB(0, 255, 0))},
        {"bitmap/244.png", 15, 9, false, ColourItem(RGB(0, 255, 255))},
        {"bitmap/245.png", 15, 9, false, ColourItem(RGB(0, 0, 255))},
        {"bitmap/246.png", 15, 9, false, ColourItem(RGB(255, 0, 255))},
        {"bitmap/247.png", 15, 9, false, ColourItem(RGB(255, 255, 255))},
        {"bitmap/248.png", 15, 9, false, ByLayerItem},
        {"bitmap/249.png", 15, 9, false, ByBlockItem},
        {"bitmap/203.png", 48, 9, false, UnderlinePattern},
        {"bitmap/204.png", 48, 9, false, DotDashPattern},
        {"bitmap/271.png", 128, 16, false, FolderTreeImages},
        {"icon/205.png", 16, 16, true, AddColumnIcon},
        {"icon/206.png", 16, 16, true, DeleteColumnIcon},
        {"icon/312.png", 16, 16, true, [](CDC& dc) { ArrowIcon(dc, true); }},
        {"icon/313.png", 16, 16, true, [](CDC& dc) { ArrowIcon(dc, false); }},
        {"bitmap/226.png", 341, 84, false, RowSampleBitmap},
        {"bitmap/298.png", 15, 8, false, EmptyCellBitmap(0)},
        {"bitmap/299.png", 15, 8, false, EmptyCellBitmap(1)},
        {"bitmap/300.png", 15, 8, false, EmptyCellBitmap(2)},
        {"bitmap/212.png", 62, 56, false, ShelfStyle},
        {"bitmap/213.png", 62, 56, false, CircleStyle(true, false)},
        {"bitmap/318.png", 62, 56, false, CircleStyle(false, false)},
        {"bitmap/214.png", 62, 56, false, CircleStyle(true, true)},
        {"bitmap/319.png", 62, 56, false, CircleStyle(false, true)},
        {"bitmap/215.png", 62, 56, false, AloneStyle},
        {"bitmap/216.png", 62, 56, false, LabelStyle(L"螺母M5", L"GB/T6170")},
        {"bitmap/349.png", 62, 56, false, LabelStyle(L"规格", L"型号")},
        {"bitmap/343.png", 62, 56, false, BorrowedStyle(true)},
        {"bitmap/344.png", 62, 56, false, BorrowedStyle(false)},
        {"bitmap/217.png", 48, 48, false, ArrangementPreview(false, true)},
        {"bitmap/314.png", 48, 48, false, ArrangementPreview(false, false)},
        {"bitmap/316.png", 48, 48, false, ArrangementPreview(true, true)},
        {"bitmap/315.png", 48, 48, false, ArrangementPreview(true, false)},
        {"bitmap/225.png", 48, 48, false, ArrangementPreview(true, true)},
        {"bitmap/229.png", 225, 105, false, SizesPicture},
        {"bitmap/264.png", 46, 40, false, ArrowStyle(0)},
        {"bitmap/230.png", 46, 40, false, ArrowStyle(1)},
        {"bitmap/231.png", 46, 40, false, ArrowStyle(2)},
        {"bitmap/232.png", 46, 40, false, ArrowStyle(3)},
        {"icon/224.png", 16, 16, true, GenerateIcon},
        {"icon/219.png", 16, 16, true, PointerIcon},
        {"icon/267.png", 16, 16, true, PencilIcon},
        {"icon/208.png", 16, 16, true, SlidersIcon},
        {"icon/240.png", 16, 16, true, DropperIcon},
    };
    std::error_code error;
    for (const char* kind : {"icon", "bitmap"}) std::filesystem::create_directories(folder / kind, error);
    for (const Picture& picture : pictures) {
        const std::string path = (folder / picture.file).string();
        if (!WritePicture(picture, path)) {
            std::fprintf(stderr, "partlist_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
