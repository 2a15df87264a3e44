// CAcadSlide on files made by the slide writer: the load results of slide files and
// libraries, and slides of both layouts rendered on black (written as PNG pictures into
// the build folder's cogsheet_pictures) with their colours checked at a few points.
#include "cogsheet/controls/acad_slide.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "mfc/window_painter.h"
#include "slide_writer.h"
#include "win/file_system.h"

namespace {

// Writes slides and libraries made in memory to a temporary folder, loads them through CAcadSlide
// and checks return codes and single pixels. The process id in the folder's name keeps test
// programs running at the same time apart, and the folder is removed after each test. Render draws
// into the fixture's bitmap, which Pixel then reads, so a test has to render before it asks for a
// pixel. Paths go to the slide in Windows form, since the loader converts them back to native ones
// itself.
class AcadSlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("cogsheet_slides_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    CString Write(const char* name, const SlideBytes& bytes) const {
        WriteSlideFile((folder / name).string(), bytes);
        return winPathFromNative((folder / name).string()).c_str();
    }
    // Renders on black into 320 x 120 pixels with a margin of 10, writes the PNG and keeps
    // the pixels readable.
    void Render(CAcadSlide& slide, const char* picture) {
        slide.m_background = RGB(0, 0, 0);
        slide.m_margin = 10;
        slide.DrawToBitmap(bitmap, CRect(0, 0, 320, 120));
        EXPECT_TRUE(renderBitmapToPng(bitmap, (PictureFolder() / picture).string()));
    }
    COLORREF Pixel(int x, int y) {
        CDC dc;
        // GetPixel needs the bitmap selected in a context. The old bitmap is put back afterwards,
        // so that the next Render can delete and recreate this one.
        dc.CreateCompatibleDC(nullptr);
        CBitmap* previous = dc.SelectObject(&bitmap);
        const COLORREF colour = dc.GetPixel(x, y) & 0xFFFFFF;
        dc.SelectObject(previous);
        return colour;
    }

    std::filesystem::path folder;
    CBitmap bitmap;
};

// Slide units 0..300 x 0..100 fill the 320 x 120 picture at scale 1, offset (5, 10):
// the slide point (x, y) lands on the pixel (x + 5, 110 - y).
void DrawSketch(SlideWriter& slide) {
    // Two filled squares with a gap from x 100 to 200. The horizontal line crosses both squares
    // and the gap, the vertical one stands in the gap.
    slide.Colour(1);
    slide.Fill({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    slide.Colour(30);
    slide.Fill({{200, 0}, {300, 0}, {300, 100}, {200, 100}});
    slide.Colour(7);
    slide.Line(0, 50, 300, 50);
    slide.Colour(0);
    slide.Line(150, 0, 150, 100);
}

TEST_F(AcadSlideTest, BothLayoutsRenderInTheirColours) {
    SlideWriter first;
    DrawSketch(first);
    SlideWriter second(SlideWriter::Layout::Polylines, 1);
    DrawSketch(second);
    const struct {
        const char* file;
        SlideBytes bytes;
    } slides[] = {{"first.sld", first.Bytes()}, {"second.sld", second.Bytes()}};
    for (const auto& s : slides) {
        CAcadSlide slide;
        ASSERT_EQ(slide.LoadSlide(Write(s.file, s.bytes)), 1) << s.file;
        Render(slide, (std::string(s.file) + ".png").c_str());
        // Pixel (55, 35) is slide point (50, 75), inside the first square and clear of both lines.
        EXPECT_EQ(Pixel(55, 35), RGB(255, 0, 0)) << s.file;
        EXPECT_EQ(Pixel(255, 35), RGB(255, 128, 0)) << s.file << ": colour 30";
        // Slide point (120, 75) lies in the gap, off both lines.
        EXPECT_EQ(Pixel(125, 35), RGB(0, 0, 0)) << s.file << ": the background";
        // Slide point (120, 50) lies on the horizontal line where it crosses the gap.
        EXPECT_EQ(Pixel(125, 60), RGB(255, 255, 255)) << s.file << ": colour 7 on black";
        // Slide point (150, 20) is on the vertical line. Index 0 is black like the background, so
        // SetColor switches it to white.
        EXPECT_EQ(Pixel(155, 90), RGB(255, 255, 255)) << s.file << ": colour 0 on black";
    }
}

TEST_F(AcadSlideTest, ALibrarySlideRendersLikeItsFile) {
    SlideWriter sketch;
    DrawSketch(sketch);
    // The sketch is the second entry, so it can be found only through its own offset, not by
    // decoding the start of the library.
    const CString library = Write("gears.slb", SlideLibrary({{"ONE", SlideWriter().Bytes()}, {"spur", sketch.Bytes()}}));
    CAcadSlide slide;
    // Stored as "spur" and asked for as "SPUR": the lookup ignores case.
    ASSERT_EQ(slide.LoadFromLibrary(library, L"SPUR"), 1);
    Render(slide, "library.png");
    EXPECT_EQ(Pixel(55, 35), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(255, 35), RGB(255, 128, 0));
}

TEST_F(AcadSlideTest, LoadResults) {
    SlideWriter sketch;
    DrawSketch(sketch);
    const CString file = Write("a.sld", sketch.Bytes());
    const CString library = Write("a.slb", SlideLibrary({{"a", sketch.Bytes()}}));
    SlideBytes notSlide = sketch.Bytes();
    notSlide[0] = 'X';
    SlideBytes badLibrary = SlideLibrary({{"a", sketch.Bytes()}});
    badLibrary[32 + 32 + 3] = 0x7F;  // the offset past the end
    const CString notASlide = Write("b.sld", notSlide), offsetPastEnd = Write("b.slb", badLibrary);
    const SlideBytes whole = sketch.Bytes();
    // This file opens but is cut off after 30 bytes, so the expected result is -1 and not 0.
    const CString tooShort = Write("c.sld", SlideBytes(whole.begin(), whole.begin() + 30));
    CAcadSlide slide;
    EXPECT_EQ(slide.LoadSlide(L""), 0);
    // The added letter names a file that does not exist, which counts as not opened.
    EXPECT_EQ(slide.LoadSlide(file + L"x"), 0);
    EXPECT_EQ(slide.LoadSlide(notASlide), -1);
    EXPECT_EQ(slide.LoadSlide(tooShort), -1);
    EXPECT_EQ(slide.LoadSlide(CString(std::wstring(1100, L'a').c_str())), 0) << "a path longer than 1025 characters";
    EXPECT_EQ(slide.LoadFromLibrary(library, L""), 0);
    EXPECT_EQ(slide.LoadFromLibrary(library, CString(std::wstring(501, L'a').c_str())), 0);
    EXPECT_EQ(slide.LoadFromLibrary(library, L"b"), -1);
    EXPECT_EQ(slide.LoadFromLibrary(file, L"a"), -1) << "a slide file is no library";
    EXPECT_EQ(slide.LoadFromLibrary(offsetPastEnd, L"a"), -1);
    EXPECT_EQ(slide.LoadFromLibrary(library, L"A"), 1);
    // Two fills and two lines make four primitives; the failed loads before have left nothing
    // behind.
    EXPECT_EQ(slide.Primitives().sizes.size(), 4u);
}

TEST(AcadSlideColours, IndexColours) {
    const struct {
        int index;
        COLORREF rgb;
    } cases[] = {{0, RGB(0, 0, 0)},        {7, RGB(255, 255, 255)}, {8, RGB(128, 128, 128)}, {30, RGB(255, 128, 0)},
                 {93, RGB(103, 204, 102)}, {249, RGB(76, 38, 48)},  {251, RGB(91, 91, 91)},  {300, RGB(0, 0, 0)}};
    // Index 300 lies above the 255 limit and must give black, the same as index 0.
    for (const auto& c : cases) EXPECT_EQ(CAcadSlide::AciToRgb(c.index), c.rgb) << c.index;
}

}  // namespace
