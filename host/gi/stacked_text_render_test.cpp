// Stacked text of multiline text as the PNG and the PDF show it: "a^b" puts a over b with
// no line (an empty a leaves b a subscript), "a/b" puts a line between them, "a#b" sets
// them beside a slash; no stack shows a slash character.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "db/entities/mtext.h"
#include "gi/recording_world_draw.h"
#include "gi/renderer.h"
#include "gi/testing/pdf_text.h"
#include "gi/testing/render_output.h"
#include "gi/text_metrics.h"
#include "gi/view_mapping.h"

namespace {

namespace fs = std::filesystem;

// Turns multiline text contents into recorded primitives, renders that one record to a PNG and to
// a PDF through the same window, and checks both. Ink answers where the picture is dark, in
// drawing units; pdfPage reads the page's operators back into characters and stroked lines, which
// tells a drawn slash from a slash character. Drawing y goes up while picture and page y go down,
// so "lower" means a larger y in the PDF checks. Output files carry the process id and are removed
// once read, so test processes running side by side don't disturb each other.
constexpr double kHeight = 10.0;  // text height; the first baseline is at y = 0
// 40 units wide and 24 high, so the 800 pixels give at most 20 to a unit. Whatever the tests
// measure has to lie inside it.
const AcGePoint2d kWindowMin(-2, -8), kWindowMax(38, 16);
constexpr int kPixelsWide = 800;

std::vector<gi::RecordedPrimitive> drawnMText(const wchar_t* contents) {
    AcDbMText text;
    // The location is the top of the text, so y = 10 with height 10 puts the baseline at 0, on
    // which the boxes in the tests rely.
    text.setLocation(AcGePoint3d(0, kHeight, 0));
    text.setTextHeight(kHeight);
    text.setContents(contents);
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(&text);
    return draw.takePrimitives();
}

gi::RenderOptions windowOptions() {
    gi::RenderOptions options;
    options.window = std::make_pair(kWindowMin, kWindowMax);
    options.width = kPixelsWide;
    return options;
}

// A PNG's dark pixels, looked up in drawing units.
class Ink {
public:
    explicit Ink(const std::vector<gi::RecordedPrimitive>& record) {
        const fs::path png = RenderTestOutputDir() / ("stacked-" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(gi::renderPrimitives(record, png.string(), gi::RenderFormat::Png, windowOptions()));
        // Loads the whole image into memory, so the file can be removed straight away.
        m_surface = cairo_image_surface_create_from_png(png.string().c_str());
        fs::remove(png);
        // Uses the image's real size and the window given to the renderer, so that drawing points
        // land on the pixels where they were painted.
        m_map = gi::ViewMapping::fit(kWindowMin, kWindowMax, cairo_image_surface_get_width(m_surface),
                                     cairo_image_surface_get_height(m_surface));
    }
    ~Ink() { cairo_surface_destroy(m_surface); }
    // The surface is owned here, and a copy would destroy it a second time.
    Ink(const Ink&) = delete;
    Ink& operator=(const Ink&) = delete;

    // Dark means red, green and blue all below 128, so pale edge pixels and pure red don't count.
    // There is no bounds check: x and y must lie inside the image.
    bool dark(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        // The stride is in bytes, so the row offset is added before the cast; x then counts 32-bit
        // pixels.
        const uint32_t px = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(m_surface))[x];
        return ((px >> 16) & 0xFF) < 128 && ((px >> 8) & 0xFF) < 128 && (px & 0xFF) < 128;
    }
    // Dark pixels in the box of drawing points (x0, y0) to (x1, y1).
    long count(double x0, double y0, double x1, double y1) const {
        // y1 goes with the left corner because the higher drawing y is the smaller picture row;
        // swapped, the loops would find no rows.
        const AcGePoint2d a = m_map.toPicture(AcGePoint3d(x0, y1, 0)), b = m_map.toPicture(AcGePoint3d(x1, y0, 0));
        long n = 0;
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) n += dark(x, y) ? 1 : 0;
        return n;
    }
    // The share of the pixel columns from x0 to x1 with a dark pixel between y0 and y1.
    double columnsInked(double x0, double y0, double x1, double y1) const {
        const AcGePoint2d a = m_map.toPicture(AcGePoint3d(x0, y1, 0)), b = m_map.toPicture(AcGePoint3d(x1, y0, 0));
        int inked = 0, columns = 0;
        for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x, ++columns) {
            bool any = false;
            // Stops at the first dark pixel, so a column counts once however much ink it has: 95
            // inked columns of 100 give 0.95.
            for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y) && !any; ++y) any = dark(x, y);
            inked += any ? 1 : 0;
        }
        return columns ? static_cast<double>(inked) / columns : 0.0;
    }

private:
    cairo_surface_t* m_surface = nullptr;
    // A one-pixel mapping to start with, replaced in the constructor once the image size is known.
    gi::ViewMapping m_map = gi::ViewMapping::fit(kWindowMin, kWindowMax, 1, 1);
};

// What a PDF page shows: each character with its size and place, and the lines stroked
// (page units, y down).
struct PdfGlyph {
    wchar_t ch;
    double size, x, y;
};
struct PdfLine {
    double x0, y0, x1, y1;
};
struct PdfPage {
    std::vector<PdfGlyph> glyphs;
    std::vector<PdfLine> lines;
    // Returns the first match, or null if the character isn't on the page; the pointer goes into
    // glyphs and lasts as long as that vector is unchanged.
    const PdfGlyph* find(wchar_t ch) const {
        for (const PdfGlyph& g : glyphs)
            if (g.ch == ch) return &g;
        return nullptr;
    }
};

// Inflates the PDF's streams, reads the first character map, then runs through the content word by
// word, collecting numbers until an operator uses them.
PdfPage pdfPage(const std::vector<gi::RecordedPrimitive>& record) {
    const fs::path path = RenderTestOutputDir() / ("stacked-" + std::to_string(::getpid()) + ".pdf");
    EXPECT_TRUE(gi::renderPrimitives(record, path.string(), gi::RenderFormat::Pdf, windowOptions()));
    std::ifstream in(path, std::ios::binary);
    const std::string text =
        hostPdfTextWithStreamsInflated(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    fs::remove(path);
    // The character map: glyph code to character.
    std::map<std::string, wchar_t> characters;
    const size_t map = text.find("beginbfchar");
    // If there is no character map, substr throws and the test fails here.
    std::istringstream entries(text.substr(map, text.find("endbfchar", map) - map));
    std::string word, code, unicode;
    // Skips the word beginbfchar itself. An entry such as "<01> <0066>" then maps the key "<01>",
    // brackets kept, to hex 66, the letter f.
    entries >> word;
    while (entries >> code >> unicode && code.front() == '<')
        characters[code] = static_cast<wchar_t>(std::stoul(unicode.substr(1, unicode.size() - 2), nullptr, 16));
    // The page's content: operands before their operator.
    PdfPage page;
    std::istringstream content(text.substr(text.find("cm\n"), text.find("ET Q") - text.find("cm\n")));
    std::vector<double> operands;
    double size = 0, x = 0, y = 0, fromX = 0, fromY = 0;
    while (content >> word) {
        if (word == "Tm" && operands.size() >= 6) {
            // The last six operands are the text matrix, and its fourth is negative because the
            // page's y goes down: "10 0 0 -10 5 20 Tm" gives size 10 at (5, 20).
            size = -operands[operands.size() - 3];
            x = operands[operands.size() - 2];
            y = operands.back();
        } else if (word == "m" && operands.size() >= 2) {
            fromX = operands[operands.size() - 2];
            fromY = operands.back();
        } else if (word == "l" && operands.size() >= 2) {
            page.lines.push_back({fromX, fromY, operands[operands.size() - 2], operands.back()});
        } else if (word.front() == '<' && word.size() > 4 && word.compare(word.size() - 3, 3, ">Tj") == 0) {
            // "<01>Tj" without its last two letters is "<01>", the key form used in the map. The
            // place is that of the latest Tm, and a code missing from the map yields a null
            // character.
            page.glyphs.push_back({characters[word.substr(0, word.size() - 2)], size, x, y});
        }
        // Numbers pile up as operands; any other word clears them, whether stod throws or reads
        // only part of it, so operands never leak into the next operator.
        try {
            size_t used = 0;
            const double value = std::stod(word, &used);
            if (used == word.size()) operands.push_back(value);
            else operands.clear();
        } catch (const std::exception&) {
            operands.clear();
        }
    }
    return page;
}

TEST(StackedText, ASubscriptStackShowsItsPartSmallAndLowWithNoSlash) {
    // The gear table's deviation symbol: "pt" a subscript of "f".
    const auto record = drawnMText(L"f{\\H0.7x;\\S^pt;}");
    // The subscript is shrunk twice: \H0.7x makes the height 7 and the stack takes 0.7 of that,
    // 4.9, or 0.49 of the full height. f is where the subscript starts.
    const double f = gi::characterAdvance(L'f', kHeight, 1.0), pt = gi::textWidth(L"pt", kHeight * 0.49, 1.0);
    const Ink ink(record);
    EXPECT_GT(ink.count(f, -3.5, f + pt, 3.0), 100) << "the subscript";
    EXPECT_EQ(ink.count(f, 3.5, f + pt, 11.0), 0) << "nothing above it";

    const PdfPage page = pdfPage(record);
    ASSERT_TRUE(page.find(L'f') && page.find(L'p') && page.find(L't'));
    EXPECT_FALSE(page.find(L'/'));
    EXPECT_TRUE(page.lines.empty());
    const PdfGlyph &big = *page.find(L'f'), &small = *page.find(L'p');
    EXPECT_NEAR(small.size / big.size, 0.49, 0.01);
    EXPECT_GT(small.y, big.y) << "below the baseline (y goes down)";
    // Both letters belong to the same part, so they share a baseline.
    EXPECT_NEAR(page.find(L't')->y, small.y, 1e-6);
}

TEST(StackedText, TheThreeFormsShowALineOnlyInAFractionAndASlashOnlyBesideIt) {
    struct Case {
        const wchar_t* contents;
        double lineAcross;  // share of the stack's width inked at its middle, at least / at most
        bool above;         // 1 above 2 (else beside it)
    };
    const Case cases[] = {
        {L"\\S1/2;", 0.95, true},
        {L"\\S1^2;", 0.0, true},
        {L"\\S1#2;", 0.0, false},
    };
    // The parts of a stack are 0.7 of the text height, here 7.
    const double e = kHeight * 0.7, digit = gi::characterAdvance(L'1', e, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.contents).c_str());
        const auto record = drawnMText(c.contents);
        const Ink ink(record);
        // Stacked digits take one digit's width; side by side they take two, plus 4 units for the
        // slash.
        const double width = c.above ? digit : 2 * digit + kHeight * 0.4;
        // A thin band around y = 5, half the text height, where the fraction line runs. A tenth of
        // a digit is cut off at both ends so that the line's ends don't affect the share.
        const double across = ink.columnsInked(digit * 0.1, 4.8, width - digit * 0.1, 5.2);
        if (c.lineAcross > 0) EXPECT_GE(across, c.lineAcross);
        else if (c.above) EXPECT_EQ(across, 0.0);
        else EXPECT_LT(across, 0.3) << "a slash, not a line";

        const PdfPage page = pdfPage(record);
        ASSERT_TRUE(page.find(L'1') && page.find(L'2'));
        EXPECT_FALSE(page.find(L'/'));
        const PdfGlyph &one = *page.find(L'1'), &two = *page.find(L'2');
        EXPECT_NEAR(one.size, two.size, 1e-6);
        if (c.above) {
            EXPECT_LT(one.y, two.y);
            EXPECT_NEAR(one.x, two.x, 1e-6);
        } else {
            // The slashed form is diagonal: the 1 sits higher and to the left of the 2.
            EXPECT_LT(one.y, two.y);
            EXPECT_LT(one.x, two.x);
        }
        if (c.lineAcross > 0) {
            ASSERT_EQ(page.lines.size(), 1u);
            const PdfLine& l = page.lines.front();
            EXPECT_NEAR(l.y0, l.y1, 1e-6) << "level";
            // y grows downwards, so the line must lie below the 1's baseline and in the upper two
            // thirds of the gap, clear of the top of the 2: with baselines at 30 and 60, between
            // 30 and 50.
            EXPECT_TRUE(l.y0 > one.y && l.y0 < two.y - (two.y - one.y) / 3) << "between the parts";
        } else if (c.above) {
            EXPECT_TRUE(page.lines.empty());
        } else {
            // The slash is a stroked line, which is why the page has one line though no slash
            // character was found.
            ASSERT_EQ(page.lines.size(), 1u);
            const PdfLine& l = page.lines.front();
            EXPECT_GT(std::abs(l.y1 - l.y0), std::abs(l.x1 - l.x0)) << "steep";
            EXPECT_TRUE(std::min(l.x0, l.x1) > one.x && std::max(l.x0, l.x1) <= two.x + 1e-6) << "between the parts";
        }
    }
}

}  // namespace
