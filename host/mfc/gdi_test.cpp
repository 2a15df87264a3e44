// GDI drawing into real pixels: shapes, arcs, text, regions, copies with raster
// operations, bitmaps loaded from a module's resource folder.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "mfc/cdc.h"
#include "mfc/gdi_api.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/window_painter.h"
#include "win/modules.h"
#include "win/system_metrics.h"

namespace {

// A COLORREF holds red in its low byte, so kRed is 0x0000FF and kBlue 0xFF0000, the reverse of
// cairo's 0xRRGGBB pixel words.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A fresh 120 x 80 white bitmap, selected into a memory DC, for each test. Tests read their
// results back with GetPixel, so white means "nothing drawn here".
class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 120, 80);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 120, 80, kWhite);
    }
    // The old bitmap goes back in first because members are destroyed in reverse order: bitmap
    // deletes its GDI object before dc goes, and must not still be selected then.
    void TearDown() override { dc.SelectObject(old); }
    // Writes the canvas to the temp folder for looking at; no assertion reads the picture. The
    // name brings its own leading slash.
    void save(const char* name) {
        cairo_surface_write_to_png(gdiData(bitmap.m_hObject)->surface, (::testing::TempDir() + name).c_str());
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST_F(GdiTest, ShapesFollowThePlatformsPixelRules) {
    CPen red(PS_SOLID, 1, kRed);
    CBrush blue(kBlue);
    dc.SelectObject(&red);
    dc.SelectObject(&blue);
    // The right and bottom of the box are exclusive, so the ellipse spans pixels 0 to 39 and its
    // top edge passes through (20, 0). The corner (0, 0) is about 28 pixels from the centre,
    // outside the radius of 20.
    dc.Ellipse(0, 0, 40, 40);
    dc.SelectStockObject(NULL_BRUSH);
    // The circle has its centre at (70, 20) and radius 20. The three arc samples below all lie
    // about 19 pixels from that centre, so drawing the wrong way round would leave (83, 6) white
    // and paint (83, 33) and (57, 6) instead.
    dc.Arc(50, 0, 90, 40, 90, 20, 70, 0);  // counter-clockwise from east to north
    POINT triangle[] = {{95, 5}, {115, 5}, {105, 35}};
    CBrush hatch(HS_DIAGCROSS, RGB(0, 128, 0));
    dc.SelectObject(&hatch);
    // The red pen is still selected, so the middle of the top edge, (105, 5), is red whatever the
    // hatch puts inside.
    dc.Polygon(triangle, 3);
    CRgn region;
    region.CreateRectRgn(10, 50, 30, 70);
    CBrush green(RGB(0, 200, 0));
    dc.FillRgn(&region, &green);
    // Takes a width and height, not a right and bottom: the frame covers x 40 to 59 and y 50 to
    // 69. The first colour goes to the top and left, the second to the bottom and right.
    dc.Draw3dRect(40, 50, 20, 20, kRed, kBlue);
    save("/gdi_shapes.png");
    struct Case {
        int x, y;
        COLORREF expected;
        const char* what;
    };
    const Case cases[] = {
        {20, 20, kBlue, "ellipse inside"},     {20, 0, kRed, "ellipse top edge"},
        {0, 0, kWhite, "ellipse corner"},      {83, 6, kRed, "arc, upper right"},
        {83, 33, kWhite, "arc, lower right"},  {57, 6, kWhite, "arc, upper left"},
        {20, 60, RGB(0, 200, 0), "region"},    {30, 60, kWhite, "region right edge excluded"},
        {40, 50, kRed, "3d rect top left"},    {59, 69, kBlue, "3d rect bottom right"},
        {50, 60, kWhite, "3d rect inside"},    {105, 5, kRed, "polygon edge"},
    };
    for (const Case& c : cases) EXPECT_EQ(dc.GetPixel(c.x, c.y), c.expected) << c.what;
}

TEST_F(GdiTest, TextIsMeasuredAndDrawnWithTheCjkFont) {
    CFont font;
    // 90 tenths of a point are 9 points, which at 96 pixels per inch is 9 * 96 / 72 = 12 pixels.
    font.CreatePointFont(90, L"宋体");
    dc.SelectObject(&font);
    CSize latin = dc.GetTextExtent(L"ab", 2);
    CSize cjk = dc.GetTextExtent(L"序号", 2);
    // The height is that of the font's line, not of the ink, so Latin and Chinese text in one font
    // must agree.
    EXPECT_EQ(latin.cy, cjk.cy);
    EXPECT_GT(cjk.cx, latin.cx);  // full-width characters are wider
    dc.SetTextColor(kRed);
    dc.SetBkMode(TRANSPARENT);
    CRect box(0, 0, 120, 40);
    dc.DrawText(L"序号", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CRect calc(0, 0, 30, 0);
    // DT_CALCRECT only measures, so the pixel count below sees just the two characters drawn
    // before. Six characters of about 12 pixels need some 72, more than the 30 given, which forces
    // a wrap.
    int height = dc.DrawText(L"一二三四五六", -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(height, 2 * cjk.cy);  // wrapped within 30 pixels
    save("/gdi_text.png");
    int red = 0, leftHalf = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            COLORREF c = dc.GetPixel(x, y);
            // Antialiased edges blend red with the white ground: red stays at 255 while green
            // climbs from 0 to 255. The green limit therefore keeps only pixels that are more than
            // about half ink.
            if (GetRValue(c) > 200 && GetGValue(c) < 120) {
                ++red;
                leftHalf += x < 60 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(leftHalf, 0);
    EXPECT_LT(leftHalf, red);  // centred: ink on both halves
}

TEST_F(GdiTest, EscapementTurnsTextAboutItsReferencePoint) {
    // The same text flat, and turned a quarter counter-clockwise (escapement 900): the
    // flat one is wider than high, the turned one higher than wide and above its point.
    struct Case {
        int escapement;
        bool upright;
    } cases[] = {{0, false}, {900, true}};
    for (const Case& c : cases) {
        // Wipes the previous case's text, since the scan below counts every pixel that is not
        // white.
        dc.FillSolidRect(0, 0, 120, 80, kWhite);
        CFont font;
        // A positive height is the cell height, so 16 gives characters of 16 * 7 / 8 = 14 pixels.
        font.CreateFont(16, 0, c.escapement, c.escapement, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
        CFont* previous = dc.SelectObject(&font);
        dc.SetTextColor(kRed);
        dc.SetBkMode(TRANSPARENT);
        // Makes (60, 70) the lower left corner of the text. Turned a quarter counter-clockwise,
        // the line runs up from that point and the letters' tops face left, so the ink stays at or
        // left of about x = 60.
        dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
        dc.TextOut(60, 70, L"HHHHHH", 6);
        // The font is deleted at the end of this pass, so it has to leave the DC first.
        dc.SelectObject(previous);
        // Starts as an inverted, empty box that the first ink pixel sets.
        int left = 120, right = -1, top = 80, bottom = -1;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                if (dc.GetPixel(x, y) != kWhite) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Stops if nothing was drawn. The empty box would otherwise compare -81 > -121 and pass as
        // upright text.
        ASSERT_GE(right, left) << c.escapement;
        EXPECT_EQ(bottom - top > right - left, c.upright) << c.escapement;
        EXPECT_LE(bottom, 70) << c.escapement;
        if (c.upright) {
            EXPECT_LE(right, 61) << "turned about its lower left corner";
        }
    }
}

TEST_F(GdiTest, CopiesApplyRasterOperationsAndScale) {
    dc.FillSolidRect(0, 0, 10, 10, RGB(0xF0, 0x0F, 0xFF));
    CDC other;
    other.CreateCompatibleDC(&dc);
    CBitmap target;
    target.CreateCompatibleBitmap(&dc, 20, 20);
    other.SelectObject(&target);
    other.FillSolidRect(0, 0, 20, 20, RGB(0x3C, 0xFF, 0x0F));
    // SRCAND combines each channel with what the target holds: F0 & 3C = 30, 0F & FF = 0F, FF & 0F
    // = 0F.
    other.BitBlt(0, 0, 10, 10, &dc, 0, 0, SRCAND);
    EXPECT_EQ(other.GetPixel(5, 5), RGB(0x30, 0x0F, 0x0F));
    // Doubling the size maps (19, 19) to the source's last pixel, (9, 9). White lies just beyond
    // it, so scaling that reached outside the source rectangle would change the colour.
    other.StretchBlt(0, 0, 20, 20, &dc, 0, 0, 10, 10, SRCCOPY);
    EXPECT_EQ(other.GetPixel(19, 19), RGB(0xF0, 0x0F, 0xFF));
    other.SetViewportOrg(5, 5);
    other.SetPixel(0, 0, kBlue);
    // GetPixel takes logical coordinates too. With the origin left at (5, 5) the check would read
    // device pixel (10, 10), not the one just set.
    other.SetViewportOrg(0, 0);
    EXPECT_EQ(other.GetPixel(5, 5), kBlue);
}

TEST_F(GdiTest, DragRectanglesInvertAHalftoneBorderAndEraseTheLastOne) {
    const CRect first(10, 10, 30, 20), second(40, 10, 60, 20);
    // The null last rectangle means there is nothing to erase yet. In the samples below, the
    // border pixels whose x + y is even are inverted; (14, 14) and (30, 20) are even as well, so
    // they stay white because of where they lie, not because of the pattern.
    dc.DrawDragRect(&first, CSize(2, 2), nullptr, CSize(0, 0));
    // The border's pixels of the pattern are inverted, the others and the inside kept.
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(11, 10), kWhite);
    EXPECT_EQ(dc.GetPixel(11, 11), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(14, 14), kWhite) << "inside the border";
    EXPECT_EQ(dc.GetPixel(29, 19), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(30, 20), kWhite) << "outside";
    // A border as thick as the rectangle covers it whole; the last one is erased.
    dc.DrawDragRect(&second, CSize(20, 10), &first, CSize(2, 2));
    // Inverting the same pixels twice restores them, so the erasing call must get the rectangle
    // and thickness of the earlier drawing.
    for (int x = 10; x < 30; ++x) {
        for (int y = 10; y < 20; ++y) ASSERT_EQ(dc.GetPixel(x, y), kWhite) << x << "," << y;
    }
    // With a border of 2 this point would be inside and stay white; 20 x 10 leaves no inside.
    EXPECT_EQ(dc.GetPixel(50, 14), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(51, 14), kWhite);
}

TEST_F(GdiTest, BitmapsLoadFromTheResourceFolderOfTheResourceModule) {
    std::string folder = ::testing::TempDir() + "/res_bitmaps";
    std::filesystem::create_directories(folder);
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 15, 9);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(png, (folder + "/240.png").c_str());
    cairo_surface_destroy(png);
    // A made-up handle serves as the key under which the folder is registered; no library is
    // loaded for it.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x4242);
    // Widens the path byte by byte, which is right only for ASCII paths.
    setBitmapResourceFolder(module, std::wstring(folder.begin(), folder.end()));
    // CBitmap::LoadBitmap takes no module and looks in the current resource handle, which this
    // object sets for its scope.
    CAcModuleResourceOverride use(module);
    CBitmap colour;
    ASSERT_TRUE(colour.LoadBitmap(240));
    BITMAP bm;
    colour.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 15);
    EXPECT_EQ(bm.bmHeight, 9);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(241));
    CBitmap* previous = dc.SelectObject(&colour);
    EXPECT_EQ(dc.GetPixel(7, 4), kRed);
    dc.SelectObject(previous);
}

// A w x h PNG of one colour, with a second colour in its top-left pixel.
void writePicture(const std::string& path, int w, int h, double r, double g, double b, COLORREF corner) {
    // Creates the "icon" or "bitmap" subfolder when the path names one.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    // The rectangle lies exactly on the pixel grid, so the corner gets the pure second colour
    // without blending into its neighbours.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_set_source_rgb(cr, GetRValue(corner) / 255.0, GetGValue(corner) / 255.0, GetBValue(corner) / 255.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(png, path.c_str());
    cairo_surface_destroy(png);
}

// The colour of a pixel of a bitmap.
COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ old = dc.SelectObject(static_cast<HGDIOBJ>(bitmap));
    COLORREF c = dc.GetPixel(x, y);
    // Frees the bitmap from this DC, so that the caller can select or delete it afterwards.
    dc.SelectObject(old);
    return c;
}

TEST_F(GdiTest, IconsAndBitmapsOfOneIdAreKeptApartByKind) {
    // Icon 203 and bitmap 203 in their kind folders, icon 201 in the folder itself as
    // the modules without kind folders keep it.
    std::string folder = ::testing::TempDir() + "/res_kinds";
    // The widths differ, 16 for the icon and 30 for the bitmap, so a width tells which file was
    // read.
    writePicture(folder + "/icon/203.png", 16, 16, 1, 0, 0, kRed);
    writePicture(folder + "/bitmap/203.png", 30, 12, 0, 0, 1, kBlue);
    writePicture(folder + "/201.png", 16, 16, 0, 1, 0, RGB(0, 255, 0));
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x4343);
    setBitmapResourceFolder(module, std::wstring(folder.begin(), folder.end()));
    CAcModuleResourceOverride use(module);

    HICON icon = LoadIconW(module, MAKEINTRESOURCE(203));
    ASSERT_NE(icon, nullptr);
    BITMAP bm;
    GetObjectW(icon, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(203));
    picture.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 30) << "the bitmap, not the icon";
    EXPECT_EQ(PixelOf(static_cast<HBITMAP>(picture.m_hObject), 5, 5), kBlue);
    HANDLE loaded = LoadImageW(module, MAKEINTRESOURCE(203), IMAGE_ICON, 0, 0, 0);
    GetObjectW(loaded, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 16);

    HICON flat = LoadIconW(module, MAKEINTRESOURCE(201));
    EXPECT_NE(flat, nullptr) << "a picture in the folder itself serves either kind";
    CBitmap flatBitmap;
    EXPECT_TRUE(flatBitmap.LoadBitmap(201));
    EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCE(240)), nullptr);
    // LoadIconW's handles are shared and survive this call; the one from LoadImageW belongs to the
    // test and is deleted for good.
    DestroyIcon(icon);
    DestroyIcon(flat);
    DeleteObject(loaded);
}

// LoadIconW hands out shared icons, as the platform does: one handle per resource of a
// module, left by DestroyIcon, freed when the module is unloaded. An icon loaded as an
// image is the caller's own.
TEST_F(GdiTest, LoadedIconsAreSharedUntilTheirModuleGoes) {
    const std::string folder = ::testing::TempDir() + "/res_shared";
    writePicture(folder + "/icon/205.png", 16, 16, 1, 0, 0, kRed);
    Dl_info math{};
    // The typed pointer picks the double overload of cos, whose address leads dladdr to a library
    // file that can surely be loaded.
    double (*cosine)(double) = &::cos;
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(cosine), &math) && math.dli_fname);
    const std::string library = ::testing::TempDir() + "/IconKit.dll";
    // A copy under another name loads as a module of its own, so FreeLibrary below can really
    // unload it. Overwriting lets the test run again over a leftover file.
    std::filesystem::copy_file(math.dli_fname, library, std::filesystem::copy_options::overwrite_existing);
    HMODULE module = LoadLibraryW(std::wstring(library.begin(), library.end()).c_str());
    ASSERT_NE(module, nullptr);
    setBitmapResourceFolder(module, std::wstring(folder.begin(), folder.end()));

    HICON icon = LoadIconW(module, MAKEINTRESOURCE(205));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCE(205)), icon);
    EXPECT_TRUE(DestroyIcon(icon));
    // The two calls report differently on a shared icon: DestroyIcon claims success and
    // DeleteObject refuses, yet neither frees it.
    EXPECT_FALSE(DeleteObject(icon));
    BITMAP bm;
    EXPECT_EQ(GetObjectW(icon, sizeof(bm), &bm), static_cast<int>(sizeof(bm))) << "still there after DestroyIcon";
    EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCE(205)), icon);

    auto own = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCE(205), IMAGE_ICON, 0, 0, 0));
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, icon);
    EXPECT_TRUE(DestroyIcon(own));
    // Relies on gdiData giving null for a handle whose object has been deleted.
    EXPECT_EQ(gdiData(own), nullptr);

    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(gdiData(icon), nullptr) << "freed with its module";
}

TEST_F(GdiTest, MappedBitmapsReplaceExactColours) {
    // A blue picture with a red top-left pixel; grey (192) nowhere.
    std::string folder = ::testing::TempDir() + "/res_mapped";
    writePicture(folder + "/bitmap/250.png", 15, 9, 0, 0, 1, kRed);
    // 192 / 255.0 is stored as exactly 192, which matters because only exact matches are replaced.
    // The black corner and grey body are the two colours the platform's map turns into button text
    // and button face.
    writePicture(folder + "/bitmap/251.png", 4, 4, 192 / 255.0, 192 / 255.0, 192 / 255.0, RGB(0, 0, 0));
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x4444);
    setBitmapResourceFolder(module, std::wstring(folder.begin(), folder.end()));

    COLORMAP redToGreen{kRed, RGB(0, 255, 0)};
    struct Case {
        const char* what;
        INT_PTR id;
        COLORMAP* map;
        int count;
        COLORREF corner, body;
    } cases[] = {
        {"one pair", 250, &redToGreen, 1, RGB(0, 255, 0), kBlue},
        {"no pairs", 250, &redToGreen, 0, kRed, kBlue},
        {"the platform's map", 251, nullptr, 0, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)},
    };
    // A null map selects the platform's own map, while a map with a count of 0 replaces nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HBITMAP mapped = CreateMappedBitmap(module, c.id, 0, c.map, c.count);
        ASSERT_NE(mapped, nullptr);
        EXPECT_EQ(PixelOf(mapped, 0, 0), c.corner);
        EXPECT_EQ(PixelOf(mapped, 2, 2), c.body);
        DeleteObject(mapped);
    }
    EXPECT_EQ(CreateMappedBitmap(module, 299, 0, &redToGreen, 1), nullptr);
}

// A 3x2 bitmap of 4 bits per pixel, bottom row first: palette 0 black, 1 red, 2 blue.
std::string fourBitBmp() {
    std::string b;
    // Appends the value low byte first, as BMP files store numbers.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<char>(v & 0xFF)); b.push_back(static_cast<char>(v >> 8)); };
    // Three pixels of 4 bits fill 2 bytes, and rows are padded to a multiple of 4. The pixels
    // start at 14 + 40 + 64 = 118 and the whole file has 118 + 8 = 126 bytes.
    const uint32_t paletteBytes = 16 * 4, rowBytes = 4, offset = 14 + 40 + paletteBytes;
    b += "BM";
    u32(offset + 2 * rowBytes); u32(0); u32(offset);
    // The positive height of 2 is what declares the rows as stored bottom first.
    u32(40); u32(3); u32(2); u16(1); u16(4); u32(0); u32(2 * rowBytes); u32(2835); u32(2835); u32(16); u32(0);
    // Palette entries lie in the file as blue, green, red, zero, so 0x00FF0000 written low byte
    // first is red, unlike in a COLORREF.
    for (int i = 0; i < 16; ++i) u32(i == 1 ? 0x00FF0000 : i == 2 ? 0x000000FF : 0);
    // The high half of each byte is the left pixel: 0x12 is red then blue. The explicit length
    // keeps the zero bytes, at which a plain literal would end.
    b += std::string("\x12\x00\x00\x00", 4);  // bottom row: red, blue, black
    b += std::string("\x21\x10\x00\x00", 4);  // top row: blue, red, red
    return b;
}

TEST_F(GdiTest, BmpFilesLoadAsBitmapsThroughHandleCalls) {
    std::string path = ::testing::TempDir() + "/four_bit.bmp";
    {
        // The inner block closes the stream, so the file is complete on disk before it is loaded.
        std::ofstream out(path, std::ios::binary);
        out << fourBitBmp();
    }
    HBITMAP loaded = static_cast<HBITMAP>(LoadImageW(nullptr, std::wstring(path.begin(), path.end()).c_str(), IMAGE_BITMAP,
                                                     0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(loaded, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, loaded);
    struct Case { int x, y; COLORREF expected; };
    // The row stored last is y = 0, so these values fail if the rows are not flipped on loading.
    const Case cases[] = {{0, 0, kBlue}, {1, 0, kRed}, {2, 0, kRed}, {0, 1, kRed}, {1, 1, kBlue}, {2, 1, RGB(0, 0, 0)}};
    for (const Case& c : cases) EXPECT_EQ(GetPixel(memory, c.x, c.y), c.expected) << c.x << "," << c.y;
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(loaded);
    EXPECT_EQ(LoadImageW(nullptr, L"/no/such.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace

TEST(BitmapPng, ABitmapIsWrittenAsItsPicture) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 4, 3);
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.SetPixel(2, 1, RGB(255, 128, 0));
    dc.SelectObject(previous);
    const std::string path = (std::filesystem::temp_directory_path() / "bitmap_png_test.png").string();
    ASSERT_TRUE(renderBitmapToPng(bitmap, path));
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state rather than null, so the status is what
    // must be checked before reading pixels.
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read), 4);
    // Moves on by one stride, the byte length of a row with its padding, to reach y = 1.
    const unsigned char* row = cairo_image_surface_get_data(read) + cairo_image_surface_get_stride(read);
    // Element 2 is x = 2. The mask drops the top byte, which holds alpha or is unused, leaving
    // 0xRRGGBB: 255, 128, 0 is 0xFF8000.
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[2] & 0xFFFFFF;
    EXPECT_EQ(pixel, 0xFF8000u);
    cairo_surface_destroy(read);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderBitmapToPng(nullptr, path));
    // A pen's handle is a valid GDI handle without a picture, so the writer has to check the kind
    // and not just for null.
    CPen pen(PS_SOLID, 1, 0);
    EXPECT_FALSE(renderBitmapToPng(static_cast<HBITMAP>(pen.m_hObject), path));
}
