// A PDF page's strokes written by the renderer: numbers as cairo writes a path's points,
// stand-ins found wherever cairo's lines break and only where they were stroked, and a
// rendered page that keeps the order of its strokes, colours and texts.
#include "gi/page_parts.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "ge/geometry.h"
#include "gi/pdf_path_text.h"
#include "gi/recording_world_draw.h"
#include "gi/renderer.h"
#include "gi/testing/pdf_text.h"
#include "gi/testing/render_output.h"

namespace {

TEST(PdfPathText, NumbersLieOnTheGridOfAPagesPathWithAtMostThreeDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {300.0, "300"},
        {12.5, "12.5"},
        {-0.125, "-0.125"},
        {0.3, "0.301"},          // 77/256
        {542.3125, "542.313"},   // on the grid, the thousandth rounded
        {1.0 / 1024.0, "0"},     // below half a grid step
        {-1.0 / 1024.0, "0"},    // no negative zero
        {0.001, "0"},
        {0.002, "0.004"},        // 1/256
        {-7.99999, "-8"},
        {1e12, "8388607"},       // kept within the range a page's path holds
        {-1e12, "-8388607"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        std::string out;
        gi::appendPageNumber(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST(PdfPathText, PreciseNumbersKeepSixDecimalsOrAtLeastSixSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {3.612975, "3.612975"},
        {-3.7527774, "-3.752777"},
        {1122.5738494, "1122.573849"},
        {0.5500001, "0.55"},
        {1.0, "1"},
        {-0.0000004, "-0.0000004"},  // smaller than 0.1: at least six significant digits
        {0.0123456789, "0.01234568"},
        {1e12, "1000000000"},        // kept within +-1e9
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) {
        std::string out;
        gi::appendPagePrecise(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST(PdfPathText, PathOperatorsAndTheCurrentPoint) {
    gi::PdfPathText path;
    EXPECT_FALSE(path.hasCurrentPoint());
    path.moveTo(1, 2);
    path.lineTo(3.5, 4);
    path.curveTo(5, 6, 7, 8, 9, 10);
    EXPECT_EQ(path.currentX(), 9.0);
    path.closePath();  // back to where the sub-path started
    EXPECT_EQ(path.currentX(), 1.0);
    EXPECT_EQ(path.currentY(), 2.0);
    path.endLine();
    EXPECT_EQ(path.take(), "1 2 m 3.5 4 l 5 6 7 8 9 10 c\nh\n");
    EXPECT_FALSE(path.hasCurrentPoint());
    EXPECT_TRUE(path.empty());
}

// Page strokes with the given paths stroked (on a small image: only the stand-ins' count
// matters here).
struct Strokes {
    gi::PageParts page;
    explicit Strokes(std::initializer_list<const char*> paths) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_t* cr = cairo_create(surface);
        for (const char* p : paths) page.stroke(cr, p);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

TEST(PageParts, StandInsAreReplacedInOrderWhereverTheLinesBreak) {
    const struct {
        const char* name;
        const char* contents;
        const char* replaced;  // nullptr: no stand-in found
    } cases[] = {
        {"one line", "q 1 0 0 RG 0 0 m 1 1 l 0 1 l S Q", "q 1 0 0 RG 5 5 m 6 6 l S Q"},
        {"broken lines", "1 w\n0 0 m 1\n 1 l 0 1 l\nS\nQ", "1 w\n5 5 m 6 6 l S\nQ"},
        {"at the start and the end", "0 0 m 1 1 l 0 1 l S", "5 5 m 6 6 l S"},
        {"a number ending in 0", "10 0 m 1 1 l 0 1 l S", nullptr},
        {"another path", "0 0 m 1 1 l 0 2 l S", nullptr},
        {"a fill", "0 0 m 1 1 l 0 1 l f", nullptr},
        {"an operator running on", "0 0 m 1 1 l 0 1 l Sx", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strokes s{"5 5 m 6 6 l "};
        const std::optional<std::string> out = s.page.replaceIn(c.contents);
        if (c.replaced) {
            ASSERT_TRUE(out);
            EXPECT_EQ(*out, c.replaced);
            EXPECT_TRUE(s.page.allReplaced());
        } else {
            EXPECT_FALSE(out);
            EXPECT_FALSE(s.page.allReplaced());
        }
    }
}

TEST(PageParts, StandInsOfSeveralStreamsCountTogether) {
    Strokes s{"1 1 m 2 2 l ", "3 3 m 4 4 l "};
    EXPECT_EQ(*s.page.replaceIn("0 0 m 1 1 l 0 1 l S"), "1 1 m 2 2 l S");
    EXPECT_FALSE(s.page.allReplaced());
    EXPECT_FALSE(s.page.replaceIn("no stand-in here"));
    EXPECT_EQ(*s.page.replaceIn("0 0 m 1 1 l 0 1 l S"), "3 3 m 4 4 l S");
    EXPECT_TRUE(s.page.allReplaced());
    // One stand-in more than was stroked: the page cannot be trusted.
    EXPECT_FALSE(s.page.replaceIn("0 0 m 1 1 l 0 1 l S"));
    EXPECT_FALSE(s.page.allReplaced());
}

// The operators of a page's contents that set the stroke colour, the dashes, start a text or a
// path and stroke, in order (one "m" per sub-path).
std::string strokeOperators(const std::string& contents) {
    std::istringstream in(contents);
    std::string out, token;
    while (in >> token)
        if (token == "RG" || token == "d" || token == "BT" || token == "m" || token == "S")
            out += (out.empty() ? "" : " ") + token;
    return out;
}

// A page 400 points wide of the record in the window, written as a file: the file's text
// with its streams inflated, and the page's contents (from the background on).
struct RenderedPage {
    std::string text;
    std::string contents;
};

RenderedPage renderedPage(const std::vector<gi::RecordedPrimitive>& record, AcGePoint2d low, AcGePoint2d high,
                          const char* name) {
    gi::RenderOptions options;
    options.window = std::make_pair(low, high);
    options.width = 400;
    const std::filesystem::path pdf = RenderTestOutputDir() / name;
    RenderedPage page;
    if (!gi::renderPrimitives(record, pdf.string(), gi::RenderFormat::Pdf, options))
        return page;
    std::ifstream in(pdf, std::ios::binary);
    page.text =
        hostPdfTextWithStreamsInflated(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    const size_t begin = page.text.find("0 0 400 ");  // the background, the contents' start
    if (begin != std::string::npos)
        page.contents = page.text.substr(begin, page.text.find("endstream", begin) - begin);
    return page;
}

TEST(PageParts, ARenderedPageKeepsItsStrokesColoursAndTextsInOrder) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    auto& t = draw.subEntityTraits();
    auto line = [&](double y, short color) {
        t.setColor(color);
        const AcGePoint3d points[2] = {{0, y, 0}, {100, y, 0}};
        g.polyline(2, points);
    };
    line(0, 1);
    line(10, 1);  // the same stroke: one path of two sub-paths
    t.setColor(5);
    g.text(AcGePoint3d(0, 20, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, L"A");
    line(30, 5);  // the text's colour: after the text
    line(40, 1);
    g.circle(AcGePoint3d(50, 50, 0), 5.0, AcGeVector3d::kZAxis);
    const RenderedPage page = renderedPage(draw.takePrimitives(), {-5, -5}, {105, 60}, "page_parts.pdf");
    const std::string& contents = page.contents;
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents.find("0 0 m 1 1 l 0 1 l S"), std::string::npos) << "a stand-in is left";
    // The texts' stand-in and the glyph key's marks leave a stroke colour of their own
    // (the red of what follows the text, the background's white at the end).
    EXPECT_EQ(strokeOperators(contents), "RG d m m S RG m S RG BT m m S RG");
    std::istringstream tokens(contents);
    std::string token, last;
    int curves = 0;
    bool closed = false;
    while (tokens >> token) {
        curves += token == "c";
        closed = closed || (token == "h" && last == "c");
        last = token;
    }
    EXPECT_EQ(curves, 4) << "the circle as four curves";
    EXPECT_TRUE(closed);
}

// The characters of a page's texts: each "<codes>Tj" of the contents read through the
// font's Unicode map (one font on the page; codes of two bytes).
std::u32string shownText(const std::string& text, const std::string& contents) {
    std::map<unsigned, char32_t> unicode;
    for (size_t at = text.find("beginbfchar"); at != std::string::npos; at = text.find("beginbfchar", at + 1)) {
        std::istringstream block(text.substr(at + 11, text.find("endbfchar", at) - at - 11));
        std::string code, character;
        while (block >> code >> character)
            unicode[std::stoul(code.substr(1, code.size() - 2), nullptr, 16)] =
                static_cast<char32_t>(std::stoul(character.substr(1, character.size() - 2), nullptr, 16));
    }
    std::u32string shown;
    for (size_t at = contents.find("Tj"); at != std::string::npos; at = contents.find("Tj", at + 1)) {
        const size_t open = contents.rfind('<', at);
        const std::string hex = contents.substr(open + 1, at - open - 2);
        for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
            const auto found = unicode.find(std::stoul(hex.substr(i, 4), nullptr, 16));
            shown += found == unicode.end() ? U'?' : found->second;
        }
    }
    return shown;
}

TEST(PageParts, TextsOfAPageReadBackThroughTheFontsUnicodeMap) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    auto& t = draw.subEntityTraits();
    const struct {
        short color;
        const wchar_t* text;
    } texts[] = {{1, L"AB12"}, {1, L"\u9F7F\u8F6E"}, {5, L"BA"}, {1, L"M8x1.25"}};
    for (size_t i = 0; i < std::size(texts); ++i) {
        t.setColor(texts[i].color);
        g.text(AcGePoint3d(0, 10.0 * i, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0, texts[i].text);
        if (i == 1) {  // a line between the texts of one colour
            const AcGePoint3d points[2] = {{0, 15, 0}, {50, 15, 0}};
            g.polyline(2, points);
        }
    }
    const RenderedPage page = renderedPage(draw.takePrimitives(), {-5, -5}, {60, 40}, "page_texts.pdf");
    const std::string& contents = page.contents;
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents.find(" 0 0 m 1 0 l 1 1 l S"), std::string::npos) << "the glyph key is left";
    EXPECT_NE(contents.find("q BT"), std::string::npos) << "the texts are not the page's own";
    EXPECT_EQ(shownText(page.text, contents), U"AB12\u9F7F\u8F6EBAM8x1.25");
}

// Enough texts of one colour for their text object to be written in parts side by side:
// the object still sets its colour and font once, as one pass writes it, and shows every
// character in order.
TEST(PageParts, ManyTextsOfOneObjectSetTheirColourAndFontOnce) {
    gi::RecordingWorldDraw draw;
    auto& g = draw.geometry();
    draw.subEntityTraits().setColor(1);
    std::u32string expected;
    for (int i = 0; i < 6000; ++i) {
        const std::wstring text = L"T" + std::to_wstring(i);
        g.text(AcGePoint3d(i % 100, i / 100, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 0.5, 1.0, 0.0,
               text.c_str());
        expected += std::u32string(text.begin(), text.end());
    }
    const RenderedPage page = renderedPage(draw.takePrimitives(), {-5, -5}, {105, 65}, "page_many_texts.pdf");
    const std::string& contents = page.contents;
    ASSERT_FALSE(contents.empty());
    auto count = [&](const std::string& op) {
        std::istringstream tokens(contents);
        std::string token;
        int n = 0;
        while (tokens >> token) n += token == op;
        return n;
    };
    EXPECT_EQ(count("BT"), 1);
    EXPECT_EQ(count("rg"), 1);
    EXPECT_EQ(count("Tf"), 1);
    EXPECT_EQ(shownText(page.text, contents), expected);
}

}  // namespace
