// What cadhost draws matches the drawing: LTSCALE set by a script is used by pictures and
// saved in the DXF header; PDF and SVG pages are the drawing's paper (its limits) at 1:1,
// from a script or a DXF file, kept through the stand-in's drawing file.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "db/testing/python_check.h"
#include "gi/testing/pdf_text.h"
#include "gi/view_mapping.h"
#include "win/test_folder.h"

namespace {

std::string readFile(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::string writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A PNG read back; ink is any pixel near (x, y) that is not the white background.
struct Png {
    explicit Png(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(surface); }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    bool inkNear(const AcGePoint2d& q) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = static_cast<int>(q.y) - 1; y <= static_cast<int>(q.y) + 1; ++y)
            for (int x = static_cast<int>(q.x) - 1; x <= static_cast<int>(q.x) + 1; ++x) {
                if (x < 0 || y < 0 || x >= width() || y >= height()) continue;
                const uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                if ((px & 0xFFFFFF) != 0xFFFFFF) return true;
            }
        return false;
    }
    cairo_surface_t* surface;
};

// The page of a PDF (MediaBox) and of an SVG (width and height), in points.
std::pair<double, double> pdfPage(const std::string& path) {
    std::smatch m;
    const std::string text = hostPdfTextWithStreamsInflated(readFile(path));
    if (!std::regex_search(text, m, std::regex(R"(/MediaBox \[ *0 0 ([0-9.]+) ([0-9.]+) *\])"))) return {0, 0};
    return {std::stod(m[1]), std::stod(m[2])};
}
std::pair<double, double> svgPage(const std::string& path) {
    std::smatch m;
    const std::string text = readFile(path);
    if (!std::regex_search(text, m, std::regex(R"(<svg[^>]* width="([0-9.]+)pt" height="([0-9.]+)pt")"))) return {0, 0};
    return {std::stod(m[1]), std::stod(m[2])};
}

constexpr double kPointsPerMm = 72.0 / 25.4;

// A dashed line 0,0 to 100,0 (DASHED: dash 4.2, gap 1.05, times LTSCALE) and an upright
// continuous line of 100 for the picture's height: with LTSCALE 2 the first gap runs from
// 8.4 to 10.5, the second from 18.9 to 21; with 4 the first dash runs to 16.8, the gap to
// 21.
TEST(CadhostDrawingLook, LtscaleOfAScriptIsDrawnAndSaved) {
    TestFolder folder;
    const std::string prelude =
        "-linetype l DASHED acad.lin \"\"\n"
        "-layer m D c 1 \"\" l DASHED \"\" \"\"\n"
        "line 0,0 100,0 \"\"\n"
        "-layer m 0 \"\"\n"
        "line 0,-50 0,50 \"\"\n";
    struct Case {
        const char* how;
        double ltscale;
        bool inkInTheFirstGapOfLtscale2;
    } cases[] = {
        {"setvar ltscale 2\n", 2, false},
        {"ltscale 4\n", 4, true},
        {"(setvar \"LTSCALE\" 4.0)\n", 4, true},
    };
    // The picture: extents (0..100 by -50..50) with 5 % margins in 1200 x 1200 pixels.
    const gi::ViewMapping map = gi::ViewMapping::fit({-5, -55}, {105, 55}, 1200, 1200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string script = writeFile(folder.native() + "/lt.scr", prelude + c.how);
        const std::string dxf = folder.native() + "/lt.dxf", png = folder.native() + "/lt.png";
        const CadhostRun run = runCadhost({"--script", script, "--save", dxf, "--png", png});
        ASSERT_EQ(run.status, 0) << run.output << run.errors;

        Png picture(png);
        ASSERT_TRUE(picture.ok());
        ASSERT_EQ(picture.width(), 1200);
        ASSERT_EQ(picture.height(), 1200);
        EXPECT_TRUE(picture.inkNear(map.toPicture(AcGePoint3d(4, 0, 0)))) << "first dash";
        EXPECT_EQ(picture.inkNear(map.toPicture(AcGePoint3d(9.45, 0, 0))), c.inkInTheFirstGapOfLtscale2);
        EXPECT_FALSE(picture.inkNear(map.toPicture(AcGePoint3d(19.95, 0, 0)))) << "a gap at either scale";

        const std::string checker = writeFile(folder.native() + "/ltscale.py",
                                              "import sys\n"
                                              "try:\n"
                                              "    import ezdxf\n"
                                              "except ImportError:\n"
                                              "    sys.exit(77)\n"
                                              "print(ezdxf.readfile(sys.argv[1]).header['$LTSCALE'])\n");
        const PythonCheckRun read = runPythonCheck(checker, {dxf});
        if (read.ezdxfMissing()) continue;
        ASSERT_EQ(read.code, 0) << read.output;
        EXPECT_EQ(std::stod(read.output), c.ltscale);
    }
}

// Pages are the limits at 1:1 in millimetres; limits without an area or too large for a
// PDF page fall back to a page fitted to the drawing. The limits come from the script or
// from a DXF file, and survive the stand-in's drawing file.
TEST(CadhostDrawingLook, PdfAndSvgPagesAreTheDrawingsPaper) {
    TestFolder folder;
    const std::string line = "line 10,10 110,10 \"\"\n";
    struct Case {
        const char* name;
        const char* script;
        double widthPt, heightPt;  // 0 for a page fitted to the drawing
    } cases[] = {
        {"A3 limits of a new drawing", "", 420 * kPointsPerMm, 297 * kPointsPerMm},
        {"limits away from the origin", "setvar limmin 100,100\nsetvar limmax 397,310\n", 297 * kPointsPerMm,
         210 * kPointsPerMm},
        {"limits without an area", "setvar limmax 0,297\n", 0, 0},
        {"a page larger than readers take", "setvar limmax 6000,297\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = writeFile(folder.native() + "/page.scr", std::string(c.script) + line);
        const std::string pdf = folder.native() + "/page.pdf", svg = folder.native() + "/page.svg";
        const std::string dwg = folder.native() + "/page.dwg", again = folder.native() + "/again.pdf";
        ASSERT_EQ(runCadhost({"--script", script, "--pdf", pdf, "--svg", svg, "--save", dwg}).status, 0);
        ASSERT_EQ(runCadhost({"--open", dwg, "--pdf", again}).status, 0);
        for (const auto& [what, page] : {std::make_pair("PDF", pdfPage(pdf)), std::make_pair("SVG", svgPage(svg)),
                                         std::make_pair("PDF of the drawing file", pdfPage(again))}) {
            if (c.widthPt > 0) {
                EXPECT_NEAR(page.first, c.widthPt, 0.01) << what;
                EXPECT_NEAR(page.second, c.heightPt, 0.01) << what;
            } else {
                EXPECT_NEAR(page.first, 1200, 0.01) << what;  // fitted: the line's extents with margins
            }
        }
    }

    // A DXF file's limits: A4 landscape in millimetres.
    const std::string maker = writeFile(folder.native() + "/limits.py",
                                        "import sys\n"
                                        "try:\n"
                                        "    import ezdxf\n"
                                        "except ImportError:\n"
                                        "    sys.exit(77)\n"
                                        "doc = ezdxf.new('R2013', units=4)\n"
                                        "doc.modelspace().add_line((10, 10), (110, 10))\n"
                                        "doc.saveas(sys.argv[1])\n"
                                        "# ezdxf writes its own limits (420 x 297): A4 instead\n"
                                        "text = open(sys.argv[1]).read()\n"
                                        "text = text.replace('$LIMMAX\\n 10\\n420.0\\n 20\\n297.0\\n',\n"
                                        "                    '$LIMMAX\\n 10\\n297.0\\n 20\\n210.0\\n', 1)\n"
                                        "open(sys.argv[1], 'w').write(text)\n");
    const std::string dxf = folder.native() + "/limits.dxf", pdf = folder.native() + "/limits.pdf";
    const PythonCheckRun made = runPythonCheck(maker, {dxf});
    if (made.ezdxfMissing()) GTEST_SKIP() << made.output;
    ASSERT_EQ(made.code, 0) << made.output;
    ASSERT_EQ(runCadhost({"--open", dxf, "--pdf", pdf}).status, 0);
    EXPECT_NEAR(pdfPage(pdf).first, 297 * kPointsPerMm, 0.01);
    EXPECT_NEAR(pdfPage(pdf).second, 210 * kPointsPerMm, 0.01);
}

// A drawing holding each degenerate value a DXF file may carry: a linetype whose dashes
// are all 0, a line of no length, a line of a huge length, a text of no height, and
// values that are not finite (refused and named): every picture is written.
TEST(CadhostDrawingLook, DegenerateValuesMakePicturesThatAreWritten) {
    TestFolder folder;
    const std::string dxf = writeFile(folder.native() + "/degenerate.dxf",
                                      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLTYPE\n 70\n1\n"
                                      "  0\nLTYPE\n  2\nZERO\n 70\n0\n  3\nzeros\n 72\n65\n 73\n2\n 40\n0.0\n"
                                      " 49\n0.0\n 74\n0\n 49\n0.0\n 74\n0\n  0\nENDTAB\n  0\nENDSEC\n"
                                      "  0\nSECTION\n  2\nENTITIES\n"
                                      "  0\nLINE\n  8\n0\n  6\nZERO\n 10\n0\n 20\n0\n 30\n0\n 11\n100\n 21\n50\n 31\n0\n"
                                      "  0\nLINE\n  8\n0\n 10\n20\n 20\n20\n 30\n0\n 11\n20\n 21\n20\n 31\n0\n"
                                      "  0\nLINE\n  8\n0\n 10\n-1e12\n 20\n0\n 30\n0\n 11\n1e12\n 21\n0\n 31\n0\n"
                                      "  0\nTEXT\n  8\n0\n 10\n5\n 20\n5\n 30\n0\n 40\n0\n  1\nNO HEIGHT\n"
                                      "  0\nLINE\n  8\n0\n 10\nnan\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
                                      "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\ninf\n"
                                      "  0\nLWPOLYLINE\n  8\n0\n 90\n2\n 70\n0\n 10\n0\n 20\n0\n 42\n-inf\n 10\n5\n 20\n5\n"
                                      "  0\nENDSEC\n  0\nEOF\n");
    const std::string png = folder.native() + "/degenerate.png", svg = folder.native() + "/degenerate.svg",
                      pdf = folder.native() + "/degenerate.pdf";
    const CadhostRun run = runCadhost({"--open", dxf, "--png", png, "--svg", svg, "--pdf", pdf});
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const char* refused : {"the LINE record could not be read", "the CIRCLE record could not be read",
                                "the LWPOLYLINE record could not be read"})
        EXPECT_NE(run.errors.find(refused), std::string::npos) << refused << " in " << run.errors;
    for (const std::string& picture : {png, svg, pdf}) {
        EXPECT_NE(run.errors.find("Wrote " + picture), std::string::npos) << run.errors;
        EXPECT_GT(readFile(picture).size(), 100u) << picture;
    }
    EXPECT_TRUE(Png(png).ok());
}

}  // namespace
