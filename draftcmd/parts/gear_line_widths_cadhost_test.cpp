// The gear generators' thin lines print thin: on a part layer of 0.5 mm the hatching, the
// centre and pitch lines and the root circle are 0.25 mm, the visible outlines 0.5 mm,
// in the drawing (its block read back by ezdxf) and in the PDF that -PLOT writes with
// "monochrome.ctb", which plots each line at its lineweight.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"
#include "gi/testing/pdf_text.h"

namespace {

class GearLineWidths : public InstallCopyTest {};

// The widths of the page's black strokes (points), and those of its dashed strokes (the
// page's glyphs are shown to cairo once in white, whatever its state then).
struct PageWidths {
    std::set<std::string> all, dashed;
};
PageWidths StrokeWidths(const std::string& pdf) {
    PageWidths widths;
    const std::string text = hostPdfTextWithStreamsInflated(FileBytes(pdf));
    static const std::regex op(R"(([0-9.]+ [0-9.]+ [0-9.]+) RG\b|([0-9.]+) w\b|\[([0-9. ]*)\] [-0-9.]+ d\b)");
    std::string color, width;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), op); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) {
            color = (*it)[1];
        } else if ((*it)[2].matched) {
            width = (*it)[2];
            if (color == "0 0 0") widths.all.insert(width);
        } else if (color == "0 0 0" && !std::regex_match((*it)[3].str(), std::regex(" *"))) {
            widths.dashed.insert(width);
        }
    }
    return widths;
}

TEST_F(GearLineWidths, ThinLinesOfEachGeneratorPrintAtHalfTheOutlinesWidth) {
    const struct Case {
        const char* generator;
        std::string script;
        std::string pens;  // what gear_line_widths_check.py prints
    } cases[] = {
        {"qdngear7, section and side view",
         ">> click structure\n>> set edit_box1 20\n>> set edit_box2 1\n>> set edit_box3 2.8\n>> set edit_box4 6\n"
         ">> accept\n>> set edit_box1 2\n>> set edit_box2 30\n>> set edit_box6 7\n>> set edit_box8 20\n"
         ">> set if_side 1\n>> set if_dim 0\n>> accept\n> 130,185 \"\" \"\" \"\" 0\n(qdngear7 \"轮廓线\" 7 7 4)\n",
         "25: CIRCLE/1/CENTER CIRCLE/3/Continuous HATCH/3/Continuous LINE/1/CENTER\n"
         "bylayer: ARC/7/Continuous CIRCLE/7/Continuous LINE/7/Continuous LWPOLYLINE/7/Continuous\n"},
        {"arx_wl, worm wheel", SourceText("draftcmd/parts/testdata/worm_wheel.scr"),
         "25: ARC/1/CENTER HATCH/3/Continuous\nbylayer: ARC/7/Continuous LINE/7/Continuous\n"},
        {"arx_yzcl, bevel gear", SourceText("draftcmd/parts/testdata/bevel_gear.scr"),
         "25: HATCH/3/Continuous LINE/1/CENTER\nbylayer: ARC/7/Continuous LINE/7/Continuous\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generator);
        const std::string dxf = File("gear.dxf"), pdf = File("gear.pdf");
        const std::string script =
            "setvar insunits 4\n(setvar \"LIMMAX\" (list 420 297))\n"
            "-layer m 轮廓线 c 7 \"\" lw 0.5 \"\" \"\"\n" +
            c.script +
            "-PLOT Y \"\" \"DWG To PDF.pc3\" \"ISO 全页 A3 (420.00 x 297.00 毫米)\" M L N L 1:1 C Y monochrome.ctb Y A \"" +
            pdf + "\" N Y\n";
        const CadhostOutcome run = runCadhostWith(install, script, {"--save", dxf});
        ASSERT_EQ(run.status, 0) << run.output;

        // 0.25 and 0.5 mm in points; every chain line thin.
        const PageWidths widths = StrokeWidths(pdf);
        EXPECT_EQ(widths.all, (std::set<std::string>{"0.708661", "1.417323"}));
        EXPECT_EQ(widths.dashed, (std::set<std::string>{"0.708661"}));

        const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/gear_line_widths_check.py"), {dxf});
        if (read.ezdxfMissing()) continue;
        EXPECT_EQ(read.code, 0) << read.output;
        EXPECT_EQ(read.output, c.pens);
    }
}

}  // namespace
