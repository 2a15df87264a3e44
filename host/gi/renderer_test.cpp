// The renderer: a small picture with lines, arcs, filled shapes and Chinese text is
// written as PNG, SVG and PDF; the PNG's pixels are read back to check colours, fills and
// that text ink stays inside the box the text-metrics model gives.
#include "gi/renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "ge/geometry.h"
#include "gi/primitive_queries.h"
#include "gi/recording_world_draw.h"
#include "gi/testing/render_output.h"
#include "gi/text_metrics.h"

namespace {

namespace fs = std::filesystem;

fs::path outputDir() { return RenderTestOutputDir(); }

std::string fileStart(const fs::path& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<size_t>(in.gcount()));
    return s;
}

// The sample: a black frame, a thick red arc, a green filled square, a magenta filled
// shell (two triangles), a blue circle and two lines of text.
std::vector<gi::RecordedPrimitive> samplePicture() {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    auto& t = draw.subEntityTraits();

    t.setColor(7);
    t.setLineWeight(AcDb::LineWeight(50));
    const AcGePoint3d frame[5] = {{0, 0, 0}, {100, 0, 0}, {100, 60, 0}, {0, 60, 0}, {0, 0, 0}};
    g.polyline(5, frame);
    t.setLineWeight(AcDb::LineWeight(-1));

    t.setColor(1);
    t.setLineWeight(AcDb::LineWeight(100));
    g.circularArc(AcGePoint3d(80, 40, 0), 12.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                  std::numbers::pi);
    t.setLineWeight(AcDb::LineWeight(-1));

    t.setColor(5);
    g.circle(AcGePoint3d(80, 40, 0), 6.0, AcGeVector3d::kZAxis);

    t.setColor(3);
    t.setFillType(kAcGiFillAlways);
    const AcGePoint3d square[4] = {{10, 35, 0}, {30, 35, 0}, {30, 55, 0}, {10, 55, 0}};
    g.polygon(4, square);

    t.setColor(6);
    const AcGePoint3d quad[4] = {{40, 35, 0}, {60, 35, 0}, {60, 55, 0}, {40, 55, 0}};
    const Adesk::Int32 faces[] = {3, 0, 1, 2, 3, 0, 2, 3};
    g.shell(4, quad, 8, faces);
    t.setFillType(kAcGiFillNever);

    t.setColor(5);
    g.text(AcGePoint3d(10, 18, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 7.0, 1.0, 0.0,
           L"\u9F7F\u8F6E\u53C2\u6570\u8868 GB");
    t.setColor(7);
    g.text(AcGePoint3d(10, 6, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 0.8, 0.26,
           L"%%c20%%p0.02 45%%d %%u\u6A21\u6570%%u m=2");
    return draw.takePrimitives();
}

struct Picture {
    cairo_surface_t* surface = nullptr;
    ~Picture() { cairo_surface_destroy(surface); }
    gi::Rgb at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
        return {static_cast<Adesk::UInt8>(px >> 16), static_cast<Adesk::UInt8>(px >> 8),
                static_cast<Adesk::UInt8>(px)};
    }
};

TEST(Renderer, PngShowsColoursFillsAndTextInsideItsModelBox) {
    const auto record = samplePicture();
    gi::RenderOptions options;
    options.window = std::make_pair(AcGePoint2d(-2, -2), AcGePoint2d(102, 62));
    options.width = 1040;  // 10 pixels per drawing unit; height follows: 640
    const fs::path png = outputDir() / "sample.png";
    ASSERT_TRUE(gi::renderPrimitives(record, png.string(), gi::RenderFormat::Png, options));
    EXPECT_EQ(fileStart(png, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    Picture pic;
    pic.surface = cairo_image_surface_create_from_png(png.string().c_str());
    ASSERT_EQ(cairo_surface_status(pic.surface), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(pic.surface), 1040);
    ASSERT_EQ(cairo_image_surface_get_height(pic.surface), 640);
    const gi::ViewMapping map = gi::ViewMapping::fit({-2, -2}, {102, 62}, 1040, 640);
    auto pixel = [&](double x, double y) {
        const AcGePoint2d q = map.toPicture(AcGePoint3d(x, y, 0));
        return pic.at(static_cast<int>(q.x), static_cast<int>(q.y));
    };

    EXPECT_EQ(pixel(35, 30), (gi::Rgb{255, 255, 255}));  // background
    EXPECT_EQ(pixel(20, 45), (gi::Rgb{0, 255, 0}));      // filled square
    EXPECT_EQ(pixel(55, 40), (gi::Rgb{255, 0, 255}));    // filled shell, lower triangle
    EXPECT_EQ(pixel(45, 50), (gi::Rgb{255, 0, 255}));    // filled shell, upper triangle
    EXPECT_EQ(pixel(80, 52), (gi::Rgb{255, 0, 0}));      // top of the thick arc
    EXPECT_EQ(pixel(80, 40), (gi::Rgb{255, 255, 255}));  // inside the unfilled circle
    const gi::Rgb onFrame = pixel(50, 0.02);               // colour 7 frame drawn black
    EXPECT_TRUE(onFrame.r == onFrame.g && onFrame.g == onFrame.b && onFrame.r < 40) << int(onFrame.r);

    // Ink of the Chinese line lies in its model box (2 pixels of antialiasing aside) and
    // reaches both of its ends.
    const gi::RecordedPrimitive& text = record[5];
    const double width = gi::textWidth(text.text, text.height, text.widthFactor);
    const AcGePoint2d boxMin = map.toPicture(AcGePoint3d(10, 18 + 7, 0));
    const AcGePoint2d boxMax = map.toPicture(AcGePoint3d(10 + width, 18, 0));
    int inkInside = 0, inkOutside = 0, inkFirstCell = 0, inkLastCell = 0;
    for (int y = static_cast<int>(boxMin.y) - 30; y < static_cast<int>(boxMax.y) + 30; ++y) {
        for (int x = static_cast<int>(boxMin.x) - 30; x < static_cast<int>(boxMax.x) + 30; ++x) {
            if (pic.at(x, y) != gi::Rgb{0, 0, 255})
                continue;
            const bool inside = x >= boxMin.x - 2 && x <= boxMax.x + 2 && y >= boxMin.y - 2 && y <= boxMax.y + 2;
            (inside ? inkInside : inkOutside)++;
            if (x < boxMin.x + 70)
                ++inkFirstCell;
            if (x > boxMax.x - 49)
                ++inkLastCell;
        }
    }
    EXPECT_GT(inkInside, 500);
    EXPECT_EQ(inkOutside, 0);
    EXPECT_GT(inkFirstCell, 50);
    EXPECT_GT(inkLastCell, 20);
}

// A shell whose faces and edges carry their own colours (a datum symbol's filled bar) is
// drawn in them, unless the style says every colour is drawn in one, as a monochrome plot
// does.
TEST(Renderer, FaceColoursGiveWayToAStyleOfOneColour) {
    gi::RecordingWorldDraw draw;
    draw.subEntityTraits().setColor(7);
    draw.subEntityTraits().setFillType(kAcGiFillAlways);
    const AcGePoint3d quad[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const Adesk::Int32 faces[] = {4, 0, 1, 2, 3};
    short faceColors[1] = {1};
    short edgeColors[4] = {1, 1, 1, 1};
    AcGiFaceData faceData;
    faceData.setColors(faceColors);
    AcGiEdgeData edgeData;
    edgeData.setColors(edgeColors);
    draw.subEntityTraits().setLineWeight(AcDb::LineWeight(200));
    draw.geometry().shell(4, quad, 5, faces, &edgeData, &faceData);
    const auto record = draw.takePrimitives();
    for (const bool own : {true, false}) {
        gi::RenderOptions options;
        options.window = std::make_pair(AcGePoint2d(-1, -1), AcGePoint2d(11, 11));
        options.width = 120;
        options.resolveStyle = [own](const gi::PrimitiveTraits& traits) {
            gi::ResolvedStyle style = gi::defaultResolvedStyle(traits);
            style.ownFaceColors = own;
            return style;
        };
        const fs::path png = outputDir() / (own ? "face-colours.png" : "face-colours-mono.png");
        ASSERT_TRUE(gi::renderPrimitives(record, png.string(), gi::RenderFormat::Png, options));
        Picture pic;
        pic.surface = cairo_image_surface_create_from_png(png.string().c_str());
        ASSERT_EQ(cairo_surface_status(pic.surface), CAIRO_STATUS_SUCCESS);
        const gi::Rgb drawn = own ? gi::Rgb{255, 0, 0} : gi::Rgb{0, 0, 0};
        EXPECT_EQ(pic.at(60, 60), drawn) << own;  // a face
        EXPECT_EQ(pic.at(60, 10), drawn) << own;  // on its lower edge
    }
}

TEST(Renderer, AWindowFarFromTheOriginMapsToFinitePixels) {
    struct Window {
        AcGePoint2d min, max;
    };
    const Window windows[] = {
        {{1e300, 1e300}, {1e300, 1e300}},  // a drawing's only text, far out: no extent in doubles
        {{1e15, -1e15}, {1e15 + 100, -1e15 + 50}},
        {{-1.7e308, -1.7e308}, {1.7e308, 1.7e308}},
        {{0, 0}, {100, 50}},
    };
    for (const Window& w : windows) {
        const gi::ViewMapping map = gi::ViewMapping::fit(w.min, w.max, 800, 400);
        const AcGePoint2d centre = map.toPicture(AcGePoint3d(w.min.x / 2 + w.max.x / 2, w.min.y / 2 + w.max.y / 2, 0));
        EXPECT_NEAR(centre.x, 400.0, 1e-6) << w.min.x;
        EXPECT_NEAR(centre.y, 200.0, 1e-6) << w.min.y;
        const AcGePoint2d corner = map.toPicture(AcGePoint3d(w.min.x, w.min.y, 0));
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << w.min.x;
    }
}

TEST(Renderer, ACloseZoomOnATextDrawsItsGlyphsAndKeepsThePicture) {
    gi::RecordingWorldDraw draw;
    draw.subEntityTraits().setColor(5);
    draw.geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 10.0, 1.0, 0.0, L"H");
    const auto record = draw.takePrimitives();
    const fs::path png = outputDir() / "close-zoom.png";
    // Windows 0.01 units wide across the letter at mid-height (stems and crossbar): 40000
    // pixels a unit, glyphs far larger than a font rasteriser takes.
    int windowsWithInk = 0;
    for (double x = 0.25; x < 10.0; x += 0.5) {
        gi::RenderOptions options;
        options.window = std::make_pair(AcGePoint2d(x, 4.995), AcGePoint2d(x + 0.01, 5.005));
        options.width = 400;
        options.height = 400;
        ASSERT_TRUE(gi::renderPrimitives(record, png.string(), gi::RenderFormat::Png, options)) << x;
        Picture pic;
        pic.surface = cairo_image_surface_create_from_png(png.string().c_str());
        ASSERT_EQ(cairo_surface_status(pic.surface), CAIRO_STATUS_SUCCESS);
        if (pic.at(200, 200) != gi::Rgb{255, 255, 255}) ++windowsWithInk;
    }
    EXPECT_GT(windowsWithInk, 3);
}

// Characters that are no text to cairo (noncharacters, surrogates, beyond Unicode) are
// drawn as U+FFFD; cairo would otherwise refuse the string and lose the whole picture.
TEST(Renderer, TextOfNoncharactersKeepsThePicture) {
    gi::RecordingWorldDraw draw;
    const wchar_t text[] = {L'A', static_cast<wchar_t>(0xFFFF), static_cast<wchar_t>(0xFDD0), static_cast<wchar_t>(0x1FFFE),
                            static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'B', 0};
    draw.geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 10.0, 1.0, 0.0, text);
    const auto record = draw.takePrimitives();
    gi::RenderOptions options;
    options.width = options.height = 64;
    EXPECT_TRUE(gi::renderPrimitives(record, (outputDir() / "noncharacters.png").string(), gi::RenderFormat::Png, options));
}

TEST(Renderer, SvgAndPdfAreWrittenAsSuchFiles) {
    const auto record = samplePicture();
    const fs::path svg = outputDir() / "sample.svg";
    const fs::path pdf = outputDir() / "sample.pdf";
    ASSERT_TRUE(gi::renderPrimitives(record, svg.string(), gi::RenderFormat::Svg));
    ASSERT_TRUE(gi::renderPrimitives(record, pdf.string(), gi::RenderFormat::Pdf));
    const std::string svgStart = fileStart(svg, 200);
    EXPECT_EQ(svgStart.rfind("<?xml", 0), 0u);
    EXPECT_NE(svgStart.find("<svg"), std::string::npos);
    EXPECT_EQ(fileStart(pdf, 5), "%PDF-");
    EXPECT_GT(fs::file_size(svg), 1000u);
    EXPECT_GT(fs::file_size(pdf), 1000u);
}

// Outlines in a row with the same stroke go out as one path; a change of colour starts
// another, and every outline still shows in its own colour.
TEST(Renderer, OutlinesOfOneStrokeAreDrawnAsOnePath) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    auto& t = draw.subEntityTraits();
    const short colors[] = {1, 1, 1, 5, 5, 1};  // red, red, red, blue, blue, red
    t.setLineWeight(AcDb::LineWeight(100));      // wide enough to sample a pixel of full ink
    for (int i = 0; i < 6; ++i) {
        t.setColor(colors[i]);
        const AcGePoint3d line[2] = {{0, i * 10.0, 0}, {100, i * 10.0, 0}};
        g.polyline(2, line);
    }
    const auto record = draw.takePrimitives();
    gi::RenderOptions options;
    options.window = std::make_pair(AcGePoint2d(-5, -5), AcGePoint2d(105, 55));
    options.width = 1100;

    const fs::path svg = outputDir() / "one_stroke.svg";
    ASSERT_TRUE(gi::renderPrimitives(record, svg.string(), gi::RenderFormat::Svg, options));
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t paths = 0;
    for (size_t at = text.find("<path"); at != std::string::npos; at = text.find("<path", at + 1)) ++paths;
    EXPECT_EQ(paths, 3u);

    const fs::path png = outputDir() / "one_stroke.png";
    ASSERT_TRUE(gi::renderPrimitives(record, png.string(), gi::RenderFormat::Png, options));
    Picture pic;
    pic.surface = cairo_image_surface_create_from_png(png.string().c_str());
    ASSERT_EQ(cairo_surface_status(pic.surface), CAIRO_STATUS_SUCCESS);
    const gi::ViewMapping map = gi::ViewMapping::fit({-5, -5}, {105, 55}, 1100, cairo_image_surface_get_height(pic.surface));
    for (int i = 0; i < 6; ++i) {
        const AcGePoint2d q = map.toPicture(AcGePoint3d(50, i * 10.0, 0));
        EXPECT_EQ(pic.at(static_cast<int>(q.x), static_cast<int>(q.y)),
                  colors[i] == 1 ? (gi::Rgb{255, 0, 0}) : (gi::Rgb{0, 0, 255}))
            << i;
    }
}

TEST(Renderer, UnwritablePathFails) {
    EXPECT_FALSE(gi::renderPrimitives(samplePicture(), "/nonexistent-dir/x.png", gi::RenderFormat::Png));
    EXPECT_FALSE(gi::renderPrimitives(samplePicture(), "/nonexistent-dir/x.pdf", gi::RenderFormat::Pdf));
}

TEST(Renderer, FormatFromFileName) {
    EXPECT_EQ(gi::renderFormatForPath("a/b.PNG"), gi::RenderFormat::Png);
    EXPECT_EQ(gi::renderFormatForPath("x.svg"), gi::RenderFormat::Svg);
    EXPECT_EQ(gi::renderFormatForPath("x.Pdf"), gi::RenderFormat::Pdf);
    EXPECT_FALSE(gi::renderFormatForPath("x.dxf"));
    EXPECT_FALSE(gi::renderFormatForPath("png"));
}

TEST(AciColors, NamedColoursHueBlocksGreysAndIndexSevenOnBackgrounds) {
    EXPECT_EQ(gi::aciColor(1), (gi::Rgb{255, 0, 0}));
    EXPECT_EQ(gi::aciColor(5), (gi::Rgb{0, 0, 255}));
    EXPECT_EQ(gi::aciColor(8), (gi::Rgb{128, 128, 128}));
    EXPECT_EQ(gi::aciColor(10), (gi::Rgb{255, 0, 0}));    // hue 0, full
    EXPECT_EQ(gi::aciColor(11), (gi::Rgb{255, 127, 127}));  // hue 0, half saturation
    EXPECT_EQ(gi::aciColor(90), (gi::Rgb{0, 255, 0}));    // hue 120
    EXPECT_EQ(gi::aciColor(170), (gi::Rgb{0, 0, 255}));   // hue 240
    EXPECT_EQ(gi::aciColor(250), (gi::Rgb{51, 51, 51}));
    EXPECT_EQ(gi::aciColor(255), (gi::Rgb{255, 255, 255}));
    EXPECT_EQ(gi::aciColorOnBackground(7, {255, 255, 255}), (gi::Rgb{0, 0, 0}));
    EXPECT_EQ(gi::aciColorOnBackground(7, {0, 0, 0}), (gi::Rgb{255, 255, 255}));
    EXPECT_EQ(gi::aciColorOnBackground(256, {255, 255, 255}), (gi::Rgb{0, 0, 0}));
    EXPECT_EQ(gi::aciColorOnBackground(1, {255, 255, 255}), (gi::Rgb{255, 0, 0}));
}

}  // namespace
