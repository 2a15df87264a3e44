// Chain lines print with their dots on pages (PDF, SVG) and images (PNG): each dot of a
// linetype is stroked with a small positive length that the round cap turns into a dot,
// a dash's ink covers the linetype's length, and a gap shows between the caps of a line
// wider than the gap.
#include "gi/picture_dashes.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "gi/recording_world_draw.h"
#include "gi/renderer.h"
#include "gi/testing/pdf_text.h"
#include "gi/testing/render_output.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerMm = 72.0 / 25.4;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A line along y = 10 from x = 0 to 100, black, with the pattern (drawing units) and the
// lineweight (hundredths of a millimetre).
struct PatternLine {
    std::vector<double> pattern;
    int lineWeight;

    std::vector<gi::RecordedPrimitive> record() const {
        gi::RecordingWorldDraw draw;
        draw.subEntityTraits().setColor(7);
        draw.subEntityTraits().setLineWeight(AcDb::LineWeight(lineWeight));
        const AcGePoint3d line[2] = {{0, 10, 0}, {100, 10, 0}};
        draw.geometry().polyline(2, line);
        return draw.takePrimitives();
    }
    // The window 0,0 to 100,20 in 1000 pixels, or on a page at 1:1 in millimetres, lines as
    // wide as their lineweights.
    gi::RenderOptions options(bool page) const {
        gi::RenderOptions o;
        o.window = std::make_pair(AcGePoint2d(0, 0), AcGePoint2d(100, 20));
        o.width = 1000;
        if (page) {
            o.pagePoints = std::make_pair(100 * kPointsPerMm, 20 * kPointsPerMm);
            o.minLineWidth = gi::kThinnestPaperLineMm * kPointsPerMm;
        }
        const std::vector<double> dashes = pattern;
        o.resolveStyle = [dashes](const gi::PrimitiveTraits& traits) {
            gi::ResolvedStyle s = gi::defaultResolvedStyle(traits);
            s.dashes = dashes;
            return s;
        };
        return o;
    }
};

std::vector<double> numbersOf(const std::string& text) {
    std::vector<double> out;
    std::istringstream in(std::regex_replace(text, std::regex(","), " "));
    for (double v; in >> v;) out.push_back(v);
    return out;
}

// The dash array of the page's one dashed stroke: "[ a b ... ] offset d" in a PDF,
// stroke-dasharray in an SVG.
std::vector<double> pdfDashes(const fs::path& pdf) {
    const std::string text = hostPdfTextWithStreamsInflated(readFile(pdf));
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(\[([0-9. ]+)\] [-0-9.]+ d)"))) return {};
    return numbersOf(m[1]);
}
std::vector<double> svgDashes(const fs::path& svg) {
    const std::string text = readFile(svg);
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(stroke-dasharray:([0-9., ]+))"))) return {};
    return numbersOf(m[1]);
}

// The runs of ink along the image's row through the line: lengths in pixels, ink runs at
// even places when the row starts with ink.
struct InkRuns {
    std::vector<int> ink, gaps;
};
InkRuns inkAlongRow(const fs::path& png, int row) {
    InkRuns runs;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.string().c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return runs;
    }
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The ink of the rows the line may straddle, together at least half a pixel's.
    auto dark = [&](int x) {
        int sum = 0;
        for (int y = row - 1; y <= row + 1; ++y) {
            const uint32_t px = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            sum += 255 - static_cast<int>(px & 0xFF);
        }
        return sum >= 128;
    };
    int run = 0;
    bool inInk = false;
    const int width = cairo_image_surface_get_width(surface);
    for (int x = 0; x <= width; ++x) {
        const bool now = x < width && dark(x);
        if (x == width || now != inInk) {
            if (run > 0) (inInk ? runs.ink : runs.gaps).push_back(run);
            run = 0;
            inInk = now;
        }
        ++run;
    }
    cairo_surface_destroy(surface);
    return runs;
}

// The linetypes with dots: the chain line (one dot), the double-dotted chain line, a
// dotted line, each with as many dots in every period of the PDF's and SVG's dash arrays
// and of the image's ink; a dash's ink (stroked length and the line's width) is the
// linetype's dash, and the period is the linetype's.
TEST(ChainLineDots, EveryFormatPrintsEachDot) {
    const struct Case {
        const char* name;
        std::vector<double> pattern;  // drawing units
        int dotsPerPeriod;
        double longDash;  // the pattern's one long dash, 0 for none
    } cases[] = {
        {"chain line", {24, -3, 0, -3}, 1, 24},
        {"double-dotted chain line", {24, -3, 0, -3, 0, -3}, 2, 24},
        {"dotted line", {0, -3}, 1, 0},
    };
    const fs::path dir = RenderTestOutputDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternLine line{c.pattern, 25};
        const auto record = line.record();
        double period = 0;
        for (double d : c.pattern) period += std::fabs(d);

        const fs::path pdf = dir / "chain_dots.pdf", svg = dir / "chain_dots.svg", png = dir / "chain_dots.png";
        ASSERT_TRUE(gi::renderPrimitives(record, pdf.string(), gi::RenderFormat::Pdf, line.options(true)));
        ASSERT_TRUE(gi::renderPrimitives(record, svg.string(), gi::RenderFormat::Svg, line.options(true)));
        const double width = 0.25 * kPointsPerMm;
        for (const auto& [format, dashes] : {std::make_pair("PDF", pdfDashes(pdf)), std::make_pair("SVG", svgDashes(svg))}) {
            SCOPED_TRACE(format);
            ASSERT_EQ(dashes.size() % 2, 0u);
            ASSERT_FALSE(dashes.empty());
            int dots = 0;
            double sum = 0;
            for (size_t i = 0; i < dashes.size(); ++i) {
                sum += dashes[i];
                if (i % 2 == 1) continue;
                EXPECT_GT(dashes[i], 0.0) << "a dash of no length prints nothing";
                if (dashes[i] < 0.1) {
                    ++dots;
                } else {
                    EXPECT_NEAR(dashes[i] + width, c.longDash * kPointsPerMm, 0.01) << "the dash's ink";
                }
            }
            EXPECT_EQ(dots, c.dotsPerPeriod);
            EXPECT_NEAR(sum, period * kPointsPerMm, 0.01);
        }

        // 10 pixels a unit: the line is one pixel wide, a dot one or two pixels of ink.
        ASSERT_TRUE(gi::renderPrimitives(record, png.string(), gi::RenderFormat::Png, line.options(false)));
        const InkRuns runs = inkAlongRow(png, 100);
        int dots = 0, dashes = 0;
        for (int length : runs.ink) {
            if (length <= 3) ++dots;
            else {
                ++dashes;
                if (dashes > 1 && dashes < 4) {
                    EXPECT_NEAR(length, c.longDash * 10, 2) << "a whole dash";
                }
            }
        }
        const int periods = static_cast<int>(100 / period);
        EXPECT_GE(dots, c.dotsPerPeriod * periods);
        EXPECT_LE(dots, c.dotsPerPeriod * (periods + 1));
        for (size_t i = 1; i + 1 < runs.gaps.size(); ++i) EXPECT_GE(runs.gaps[i], 20) << "the gap before a dot or dash";
    }
}

// A line wider than its linetype's gaps still shows them: the round caps of the dashes
// would otherwise close them.
TEST(ChainLineDots, GapsShowBetweenTheCapsOfAWideLine) {
    const fs::path png = RenderTestOutputDir() / "wide_dashes.png";
    // 10 pixels a unit: 1 mm is 3.8 pixels, the gap 3 pixels.
    const PatternLine line{{6, -0.3}, 100};
    ASSERT_TRUE(gi::renderPrimitives(line.record(), png.string(), gi::RenderFormat::Png, line.options(false)));
    const InkRuns runs = inkAlongRow(png, 100);
    ASSERT_GE(runs.gaps.size(), 10u) << "the dashes run into one another";
    for (size_t i = 1; i + 1 < runs.gaps.size(); ++i) EXPECT_GE(runs.gaps[i], 3) << i;
}

// The arrays themselves: the linetype's 0 becomes a small positive length and its gaps
// take what the caps of its neighbours reach into them; lengths and the offset keep the
// linetype's period and put each dash's ink where the linetype has the dash.
TEST(ChainLineDots, DashArraysKeepThePeriodAndPlaceTheInk) {
    const gi::PictureDashes chain = gi::pictureDashes({8.4, -1.05, 0, -1.05}, 1.0, 10.0, 2.0);
    ASSERT_EQ(chain.lengths.size(), 4u);
    EXPECT_DOUBLE_EQ(chain.lengths[0], 82.0);
    EXPECT_DOUBLE_EQ(chain.lengths[2], gi::kDotLength);
    EXPECT_NEAR(chain.lengths[1] + chain.lengths[3], 21.0 + 2.0 - gi::kDotLength, 1e-9);
    EXPECT_DOUBLE_EQ(chain.offset, 105.0 - 1.0) << "the first dash starts half a width in";

    const gi::PictureDashes image = gi::pictureDashes({0, -3}, 1.0, 1.0, 1.0, 1.0);
    EXPECT_EQ(image.lengths, (std::vector<double>{1.0, 2.0})) << "an image's dot is a pixel long";

    EXPECT_TRUE(gi::pictureDashes({0.1, -0.1}, 1.0, 1.0, 1.0).lengths.empty()) << "too fine: continuous";
    EXPECT_TRUE(gi::pictureDashes({}, 1.0, 1.0, 1.0).lengths.empty());
    const gi::PictureDashes gapFirst = gi::pictureDashes({-1, 2}, 1.0, 1.0, 0.5);
    ASSERT_EQ(gapFirst.lengths.size(), 4u);
    EXPECT_EQ(gapFirst.lengths[0], 0.0) << "the 0 put before a first gap shows nothing";
}

// A linetype whose dashes are all 0 (a valid linetype of a DXF file) has no gap and
// draws a continuous line, and dots that follow each other without a gap print as one:
// every format writes its picture and the line is unbroken.
TEST(ChainLineDots, PatternsWithoutAGapDrawContinuousInEveryFormat) {
    const std::vector<std::vector<double>> patterns = {{0.0}, {0.0, 0.0}, {0.0, -0.0}, {0.0, 0.0, 0.0, 0.0}, {5.0, 0.0}};
    for (const std::vector<double>& pattern : patterns) {
        SCOPED_TRACE(::testing::PrintToString(pattern));
        for (const double width : {0.0, 0.5, 2.0, 1e-9})
            EXPECT_TRUE(gi::pictureDashes(pattern, 1.0, 10.0, width).lengths.empty()) << width;
        const PatternLine line{pattern, 50};
        const fs::path png = RenderTestOutputDir() / "no_gap.png", svg = RenderTestOutputDir() / "no_gap.svg",
                       pdf = RenderTestOutputDir() / "no_gap.pdf";
        ASSERT_TRUE(gi::renderPrimitives(line.record(), png.string(), gi::RenderFormat::Png, line.options(false)));
        ASSERT_TRUE(gi::renderPrimitives(line.record(), svg.string(), gi::RenderFormat::Svg, line.options(true)));
        ASSERT_TRUE(gi::renderPrimitives(line.record(), pdf.string(), gi::RenderFormat::Pdf, line.options(true)));
        const InkRuns runs = inkAlongRow(png, 100);
        EXPECT_EQ(runs.ink.size(), 1u) << "one unbroken line";
        EXPECT_TRUE(svgDashes(svg).empty());
        EXPECT_TRUE(pdfDashes(pdf).empty());
    }
    // Two dots together and a gap: a dot, then the gap; no length below 0.
    const gi::PictureDashes twoDots = gi::pictureDashes({0.0, 0.0, -3.0}, 1.0, 1.0, 0.5);
    ASSERT_FALSE(twoDots.lengths.empty());
    for (const double l : twoDots.lengths) EXPECT_GE(l, 0.0);
}

}  // namespace
