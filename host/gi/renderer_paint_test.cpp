// Painting of images: a picture painted in bands on several threads has the pixels of one
// painted in one pass; primitives that reach into the picture from outside it are drawn
// while the rest outside is skipped; arcs flattened to the picture's pixels stay round;
// geometry smaller than a pixel still shows, as a dot. On a page, a text of the colour
// being stroked does not end the stroke.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "gi/recording_world_draw.h"
#include "gi/testing/render_output.h"
#include "gi/renderer.h"
#include "gi/renderer_bands.h"

namespace {

namespace fs = std::filesystem;

// Each test records its primitives through a RecordingWorldDraw, takes them as a record, renders
// that to a file in the test output directory and reads the file back, as an Image for the
// pictures and as plain text for the SVG page. Where a test must know which pixel shows a world
// point, it builds a ViewMapping from the window it rendered and the size of the image it read, so
// the two have to agree. Cases within a test write to one file name and overwrite each other, so a
// file is read before the next case renders.
fs::path outputDir() { return RenderTestOutputDir(); }

// Owns one cairo surface and destroys it at the end; copying is deleted because two copies would
// both destroy it. A PNG that cannot be loaded still yields a surface, one in an error state, so
// ok() is asked before any pixel is read.
struct Image {
    cairo_surface_t* surface = nullptr;
    explicit Image(cairo_surface_t* s) : surface(s) {}
    explicit Image(const fs::path& png) : surface(cairo_image_surface_create_from_png(png.string().c_str())) {}
    ~Image() { cairo_surface_destroy(surface); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    // Returns 0xRRGGBB with the alpha byte masked off. The flush must come before direct access to
    // the data. The stride is in bytes, so the row is found on the char pointer and only then does
    // x count 4-byte pixels. There is no bounds check: callers keep x and y inside the picture.
    uint32_t at(int x, int y) const {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF;
    }
    // Darkness of a pixel drawn black on white: 0 (white) to 255 (black).
    int ink(int x, int y) const {
        // Outside the picture counts as white, so that inkNear can probe across an edge.
        if (x < 0 || y < 0 || x >= width() || y >= height())
            return 0;
        // Only the blue byte is read, which suffices for grey pixels. Pure blue would count as no
        // ink, so the tests that measure ink draw in colour 7, black on white.
        return 255 - static_cast<int>(at(x, y) & 0xFF);
    }
    // The darkest pixel within `reach` pixels of (x, y).
    int inkNear(double x, double y, int reach) const {
        int most = 0;
        // Looks at a square of 2 * reach + 1 pixels a side. The floor comes before the cast
        // because a cast alone rounds towards zero and would move -0.5 into pixel 0.
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                most = std::max(most, ink(static_cast<int>(std::floor(x)) + dx, static_cast<int>(std::floor(y)) + dy));
        return most;
    }
};

// Lines, circles, arcs, dashed and filled outlines, texts and an xline spread over the
// picture so that many cross the rows where one band ends and the next begins.
std::vector<gi::RecordedPrimitive> crowdedPicture() {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    auto& t = draw.subEntityTraits();
    for (int i = 0; i < 400; ++i) {
        // 37 shares no factor with 100, nor 53 with 60, so the positions scatter over the whole
        // area before they repeat. The added fraction keeps shapes off whole units: i = 8 gives x
        // = 96 and y = 4 + 0.13.
        const double x = (i * 37) % 100, y = (i * 53) % 60 + (i % 7) * 0.13;
        t.setColor(static_cast<Adesk::UInt16>(1 + i % 7));
        t.setLineWeight(AcDb::LineWeight(i % 3 == 0 ? 50 : -1));
        // The kind goes by i % 5, the colour by i % 7 and the weight by i % 3; these share no
        // factor, so any 105 primitives in a row hold each kind in each colour with each weight.
        switch (i % 5) {
        case 0: {
            const AcGePoint3d line[2] = {{x, y, 0}, {x + 17.3, y - 11.1, 0}};
            g.polyline(2, line);
            break;
        }
        case 1:
            g.circle(AcGePoint3d(x, y, 0), 0.5 + (i % 11), AcGeVector3d::kZAxis);
            break;
        case 2:
            g.circularArc(AcGePoint3d(x, y, 0), 3.0 + (i % 5), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5);
            break;
        case 3:
            g.text(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.5 + (i % 4), 1.0, 0.2,
                   L"GB\u9F7F\u8F6E 42");
            break;
        default: {
            t.setFillType(i % 2 ? kAcGiFillAlways : kAcGiFillNever);
            const AcGePoint3d square[4] = {{x, y, 0}, {x + 4, y, 0}, {x + 4, y + 4, 0}, {x, y + 4, 0}};
            g.polygon(4, square);
            // Traits stay set for whatever is recorded next, so the fill is switched off again
            // after each square.
            t.setFillType(kAcGiFillNever);
            break;
        }
        }
    }
    t.setColor(7);
    // Slanted, so that it crosses many rows: a band that cut it at its own edges instead of the
    // whole picture's could give other pixels.
    g.xline(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 37, 0));
    return draw.takePrimitives();
}

// The crowded picture, and one whose work lies in a strip of a few rows (its bands there
// are a row or two high) with a line across it all.
std::vector<gi::RecordedPrimitive> stripPicture() {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    for (int i = 0; i < 300; ++i) {
        draw.subEntityTraits().setColor(static_cast<Adesk::UInt16>(1 + i % 5));
        // All 300 lines lie between y = 30.0 and 30.1, one pixel high at 10 pixels a unit, while x
        // runs from 0 to 96.7.
        const AcGePoint3d line[2] = {{i * 0.3, 30.0 + (i % 3) * 0.05, 0}, {i * 0.3 + 7.0, 30.1, 0}};
        g.polyline(2, line);
        if (i % 10 == 0)
            g.text(AcGePoint3d(i * 0.3, 30.0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0.2, 1.0, 0.0, L"AB");
    }
    draw.subEntityTraits().setColor(7);
    // Runs from the bottom of the window, y = -5, to its top at 65, so the rows away from the
    // strip have something to paint too.
    const AcGePoint3d across[2] = {{0, -5, 0}, {100, 65, 0}};
    g.polyline(2, across);
    return draw.takePrimitives();
}

TEST(ImagePainting, BandsOnThreadsPaintThePixelsOfOnePass) {
    const struct {
        const char* what;
        std::vector<gi::RecordedPrimitive> record;
        // The fewest pixels that must not be white; without it, two blank pictures would pass as
        // equal.
        long leastInk;
    } pictures[] = {{"crowded", crowdedPicture(), 50000}, {"strip", stripPicture(), 1000}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.what);
        gi::RenderOptions options;
        options.window = std::make_pair(AcGePoint2d(-5, -5), AcGePoint2d(105, 65));
        // The window is 110 units wide, so this makes 10 pixels a unit.
        options.width = 1100;
        const fs::path png = outputDir() / "bands.png";
        ASSERT_TRUE(gi::renderPrimitives(picture.record, png.string(), gi::RenderFormat::Png, options));
        const Image banded(png);
        ASSERT_TRUE(banded.ok());
        // With a single band there is nothing to compare. The skip leaves the whole test, not just
        // this picture.
        if (gi::imageBandCount(banded.height()) < 2)
            GTEST_SKIP() << "one core: the picture is painted in one band";

        const Image whole(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, banded.width(), banded.height()));
        cairo_t* cr = cairo_create(whole.surface);
        // A new ARGB32 surface is transparent, which at() would read as black, so the white
        // background is laid first.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        gi::RenderOptions same = options;
        // 96 pixels an inch over 25.4 mm an inch, about 3.78 pixels a mm. Line weights are in mm,
        // so the single pass needs the scale of the PNG for its lines to come out equally wide.
        same.unitsPerMm = 96.0 / 25.4;
        gi::paintPrimitives(cr, picture.record,
                            gi::ViewMapping::fit({-5, -5}, {105, 65}, banded.width(), banded.height()), same);
        cairo_destroy(cr);

        long differing = 0, inked = 0;
        for (int y = 0; y < banded.height(); ++y)
            for (int x = 0; x < banded.width(); ++x) {
                // Compares colours exactly, with no tolerance: one antialiased pixel off by one
                // level at a band's edge fails the test.
                differing += banded.at(x, y) != whole.at(x, y);
                inked += whole.at(x, y) != 0xFFFFFF;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(inked, picture.leastInk);
    }
}

// 10 pixels a unit; the picture shows x 0..100, y 0..60.
struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*draw)(AcGiWorldGeometry&);
    AcGePoint2d inkFrom, inkTo;  // a world box where the primitive must show
};

TEST(ImagePainting, WhatReachesIntoThePictureFromOutsideIsDrawn) {
    const Case cases[] = {
        {"line from far left", [](AcGiWorldGeometry& g) {
             const AcGePoint3d line[2] = {{-500, 30, 0}, {5, 30, 0}};
             g.polyline(2, line);
         }, {0, 28}, {4, 32}},
        {"circle centred left of the picture", [](AcGiWorldGeometry& g) {
             // Reaches x = -10 + 12 = 2, so only a sliver 2 units wide shows.
             g.circle(AcGePoint3d(-10, 30, 0), 12.0, AcGeVector3d::kZAxis);
         }, {0, 28}, {4, 32}},
        {"arc centred below the picture",
         [](AcGiWorldGeometry& g) {
             // The upper half circle, whose top is at y = -20 + 25 = 5, in the middle of the ink
             // box.
             g.circularArc(AcGePoint3d(50, -20, 0), 25.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                           std::numbers::pi);
         }, {45, 3}, {55, 7}},
        {"polyline whose vertices all lie outside", [](AcGiWorldGeometry& g) {
             // The first segment climbs 80 over 120 units and passes (50, 30), though both its
             // ends are outside; a test of vertices alone would lose it.
             const AcGePoint3d line[3] = {{-10, -10, 0}, {110, 70, 0}, {200, 70, 0}};
             g.polyline(3, line);
         }, {48, 28}, {52, 32}},
        {"text starting left of the picture", [](AcGiWorldGeometry& g) {
             g.text(AcGePoint3d(-30, 20, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0,
                    L"HHHHHHHHHHHHHHHH");
         }, {0, 20}, {8, 25}},
        {"text whose top reaches in from below", [](AcGiWorldGeometry& g) {
             // The text's height ends at y = -4.5 + 5 = 0.5, so about 5 rows of pixels can show.
             g.text(AcGePoint3d(50, -4.5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, L"HHHH");
         }, {50, 0}, {60, 1}},
    };
    const fs::path png = outputDir() / "reaching-in.png";
    for (const Case& c : cases) {
        gi::RecordingWorldDraw draw;
        draw.subEntityTraits().setColor(7);
        c.draw(draw.geometry());
        // Far outside, drawn too: skipped without a trace.
        draw.geometry().circle(AcGePoint3d(5000, 5000, 0), 10.0, AcGeVector3d::kZAxis);
        gi::RenderOptions options;
        options.window = std::make_pair(AcGePoint2d(0, 0), AcGePoint2d(100, 60));
        options.width = 1000;
        ASSERT_TRUE(gi::renderPrimitives(draw.takePrimitives(), png.string(), gi::RenderFormat::Png, options));
        const Image pic(png);
        ASSERT_TRUE(pic.ok());
        const gi::ViewMapping map = gi::ViewMapping::fit({0, 0}, {100, 60}, pic.width(), pic.height());
        // Picture y runs downwards, so the upper left corner takes the larger world y. For the
        // first case, (0, 32) maps to (0, 280) and (4, 28) to (40, 320).
        const AcGePoint2d a = map.toPicture(AcGePoint3d(c.inkFrom.x, c.inkTo.y, 0));
        const AcGePoint2d b = map.toPicture(AcGePoint3d(c.inkTo.x, c.inkFrom.y, 0));
        int dark = 0;
        for (int y = std::max(0, int(a.y)); y < std::min(pic.height(), int(b.y)); ++y)
            for (int x = std::max(0, int(a.x)); x < std::min(pic.width(), int(b.x)); ++x)
                dark += pic.ink(x, y) > 128;
        EXPECT_GT(dark, 10) << c.what;
    }
}

TEST(ImagePainting, ArcsStayRoundAndTinyGeometryShowsAsADot) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    draw.subEntityTraits().setColor(7);
    // 1 pixel a unit.
    const double radii[] = {2.5, 20.0, 300.0};
    for (double r : radii)
        g.circle(AcGePoint3d(500, 500, 0), r, AcGeVector3d::kZAxis);
    g.circle(AcGePoint3d(100, 900, 0), 0.2, AcGeVector3d::kZAxis);
    const AcGePoint3d shortLine[2] = {{200, 900, 0}, {200.3, 900.2, 0}};
    g.polyline(2, shortLine);
    const AcGePoint3d tinySquare[4] = {{300, 900, 0}, {300.4, 900, 0}, {300.4, 900.4, 0}, {300, 900.4, 0}};
    g.polygon(4, tinySquare);
    gi::RenderOptions options;
    options.window = std::make_pair(AcGePoint2d(0, 0), AcGePoint2d(1000, 1000));
    options.width = 1000;
    const fs::path png = outputDir() / "round-and-tiny.png";
    ASSERT_TRUE(gi::renderPrimitives(draw.takePrimitives(), png.string(), gi::RenderFormat::Png, options));
    const Image pic(png);
    ASSERT_TRUE(pic.ok());
    const gi::ViewMapping map = gi::ViewMapping::fit({0, 0}, {1000, 1000}, pic.width(), pic.height());

    // Every point of each circle is inked; a chord far off the arc would leave the
    // point between its ends pale.
    for (double r : radii) {
        // Steps of 3 degrees are about 16 pixels apart on the circle of radius 300 and well under
        // a pixel on that of 2.5.
        for (int degree = 0; degree < 360; degree += 3) {
            const double a = degree * std::numbers::pi / 180.0;
            const AcGePoint2d q = map.toPicture(AcGePoint3d(500 + r * std::cos(a), 500 + r * std::sin(a), 0));
            ASSERT_GT(pic.inkNear(q.x, q.y, 1), 100) << r << " at " << degree;
        }
        // Two pixels inside the rightmost point must be pure white, which shows that the line is
        // thin and the circle unfilled.
        const AcGePoint2d inside = map.toPicture(AcGePoint3d(500 + r - 2.0, 500, 0));
        EXPECT_EQ(pic.ink(static_cast<int>(inside.x), static_cast<int>(inside.y)), 0) << r;
    }
    // The middles of the tiny circle, line and square, which measure 0.4, 0.36 and 0.4 pixels
    // across.
    const AcGePoint2d tiny[] = {{100, 900}, {200.15, 900.1}, {300.2, 900.2}};
    for (const AcGePoint2d& w : tiny) {
        const AcGePoint2d q = map.toPicture(AcGePoint3d(w.x, w.y, 0));
        EXPECT_GT(pic.inkNear(q.x, q.y, 1), 60) << w.x;
        // Four pixels to the right, a single pixel is probed and must be white: the dot may not
        // spread.
        EXPECT_EQ(pic.inkNear(q.x + 4, q.y, 0), 0) << w.x;
    }
}

TEST(PagePainting, ATextOfTheStrokedColourLeavesOneStroke) {
    // The text is recorded between two lines of colour 1. In colour 1 it leaves them one stroke;
    // in colour 5 it parts them into two.
    const struct {
        Adesk::UInt16 textColor;
        size_t strokes;
    } cases[] = {{1, 1}, {5, 2}};
    for (const auto& c : cases) {
        gi::RecordingWorldDraw draw;
        auto& g = draw.geometry();
        auto& t = draw.subEntityTraits();
        t.setColor(1);
        const AcGePoint3d below[2] = {{0, 0, 0}, {100, 0, 0}}, above[2] = {{0, 20, 0}, {100, 20, 0}};
        g.polyline(2, below);
        t.setColor(c.textColor);
        g.text(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, L"AB");
        t.setColor(1);
        g.polyline(2, above);
        const fs::path svg = outputDir() / "text-in-a-run.svg";
        ASSERT_TRUE(gi::renderPrimitives(draw.takePrimitives(), svg.string(), gi::RenderFormat::Svg));
        std::ifstream in(svg);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t strokes = 0, glyphs = 0;
        // Stroked paths are counted by the style text cairo writes for them, so this depends on
        // how cairo spells its SVG.
        for (size_t at = text.find("fill:none;"); at != std::string::npos; at = text.find("fill:none;", at + 1))
            ++strokes;
        // Each placed glyph is a use element; two of them prove that "AB" was drawn, and that a
        // single stroke is not owed to a lost text.
        for (size_t at = text.find("<use"); at != std::string::npos; at = text.find("<use", at + 1))
            ++glyphs;
        EXPECT_EQ(strokes, c.strokes) << c.textColor;
        EXPECT_EQ(glyphs, 2u) << c.textColor;
    }
}

}  // namespace
