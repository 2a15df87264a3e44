// The part generators' thin lines print thin: on a part layer of 0.5 mm the hatching, the
// centre and pitch lines, hidden lines and the root circle are 0.25 mm, the visible
// outlines 0.5 mm, in the drawing (the part's entities or its block, read back by ezdxf)
// and in the PDF that -PLOT writes with "monochrome.ctb", which plots each line at its
// lineweight. Lines on a layer of a thin line's own key keep that layer's width.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"
#include "gi/testing/pdf_text.h"

namespace {

class GearLineWidths : public InstallCopyTest {};
class PartLineWidthsInPrints : public InstallCopyTest {};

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

struct PartCase {
    const char* generator;
    std::string script;  // draws the part
    std::string pens;    // what part_line_widths_check.py prints
};

// Draws the case's part on a 0.5 mm layer "轮廓线" (and "粗实线", the outlines' layer of
// player.dat), plots it, and checks the printed widths and the pens.
void ExpectThinAtHalfTheOutlinesWidth(const std::filesystem::path& install, const PartCase& c) {
    SCOPED_TRACE(c.generator);
    const std::string dxf = (install / "part.dxf").string(), pdf = (install / "part.pdf").string();
    const std::string script =
        "setvar insunits 4\n(setvar \"LIMMAX\" (list 420 297))\n"
        "-layer m 粗实线 c 7 \"\" lw 0.5 \"\" \"\"\n-layer m 轮廓线 c 7 \"\" lw 0.5 \"\" \"\"\n" +
        c.script +
        "-PLOT Y \"\" \"DWG To PDF.pc3\" \"ISO 全页 A3 (420.00 x 297.00 毫米)\" M L N L 1:1 C Y monochrome.ctb Y A \"" +
        pdf + "\" N Y\n";
    const CadhostOutcome run = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;

    // 0.25 and 0.5 mm in points; every chain line thin.
    const PageWidths widths = StrokeWidths(pdf);
    EXPECT_EQ(widths.all, (std::set<std::string>{"0.708661", "1.417323"}));
    EXPECT_EQ(widths.dashed, (std::set<std::string>{"0.708661"}));

    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/part_line_widths_check.py"), {dxf});
    if (read.ezdxfMissing()) return;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output, c.pens);
}

TEST_F(GearLineWidths, ThinLinesOfEachGeneratorPrintAtHalfTheOutlinesWidth) {
    const PartCase cases[] = {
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
    for (const PartCase& c : cases) ExpectThinAtHalfTheOutlinesWidth(install, c);
}

// The text with its first `from` replaced by `to` (a failure when it has none).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no \"" << from << "\" to replace";
    else text.replace(at, from.size(), to);
    return text;
}

// The loose parts (sprockets, splines, the shaft's end view) and the blocks of steel
// sections and shafts. The shaft draws on the layers of the base-layer keys: its thin lines
// lie on the default-width layers of "细实线层" and "点划线层" and keep their width.
TEST_F(PartLineWidthsInPrints, ThinLinesOfEachGeneratorPrintAtHalfTheOutlinesWidth) {
    const PartCase cases[] = {
        {"qdnsprocket3, sprocket",
         "-layer m chain c 7 \"\" lw 0.5 \"\" \"\"\n" + SourceText("draftcmd/parts/testdata/sprocket.scr"),
         "25: HATCH/3/Continuous LINE/1/CENTER\nbylayer: ARC/7/Continuous LINE/7/Continuous\n"},
        {"qdnsprocket3, tooth detail at 4:1",
         "-layer m chain c 7 \"\" lw 0.5 \"\" \"\"\n" +
             Replaced(Replaced(SourceText("draftcmd/parts/testdata/sprocket.scr"), ">> set h1 15.09\n",
                               ">> set h1 15.09\n>> set main_detail 1\n"),
                      "> 100,0 \"\" \"\" \"\" \"\" 0\n", "> 150,150 4 \"\" \"\"\n"),
         "25: HATCH/3/Continuous LINE/1/CENTER\nbylayer: ARC/7/Continuous LINE/7/Continuous\n"},
        {"c:ZRVhj, spline section", SourceText("draftcmd/parts/testdata/spline_section.scr"),
         "25: LINE/1/CENTER\nbylayer: ARC/7/Continuous LINE/7/Continuous\n"},
        {"qdn_angle_steel, main view with its hidden toe line",
         ">> pick list_box 9\n>> set list_box1 2\n>> set length 300\n>> accept\n> 50,100 0\n"
         "(qdn_angle_steel 0 \"1\" 1 1 \"0\" 7 7 7)\n",
         "25: LINE/2/DASHED\nbylayer: LINE/7/Continuous\n"},
        {"qdn_angle_steel, a frame of four members",
         "(setq zidur_scale 1.0)\n>> pick list_box 9\n>> set list_box1 2\n>> accept\n> 50,100 200 100 0\n"
         "(qdn_angle_steel 2 \"1\" 1 1 \"0\" 7 7 7)\n",
         "25: LINE/2/DASHED\nbylayer: LINE/7/Continuous\n"},
        {"qdn_channel_steel, hatched section with holes",
         "(setq zidur_scale 1.0)\n>> pick list_box 4\n>> set a 28\n>> set a1 30\n>> set d1 11\n>> accept\n"
         "> 100,100 \"\" \"\" 0\n(qdn_channel_steel 0 \"29\" 1 1 \"0\" 7 7 7)\n",
         "25: HATCH/3/Continuous LINE/1/CENTER\nbylayer: ARC/7/Continuous LINE/7/Continuous\n"},
        {"ZRVctz, shaft with a thread",
         "(setq zidur_scale 1.0)\nZRVctz\n0,10\n30,10\n30,15\n60,15\n60,12.5\n90,12.5\n\n-50,0\n"
         "ZRVJLW\n87,12.5\n15 \"\"\n",
         "bylayer: LINE/256/BYLAYER\n"},
        {"ZRVJJXHJ, the section of a shaft's spline",
         "(defun ZRVDlg_JieXing_JXHJ () (list 1 \"HuaJian_N=6|HuaJian_d=%%c26|HuaJian_DD=%%c32|HuaJian_B=6|"
         "Length=15|DaoJiao=0.5\"))\n(setq zidur_scale 1.0)\n(setvar \"DIMTXT\" 2.5)\n"
         "ZRVctz\n0,116\n40,116\n\n-50,100\n> click:38,116\n>> answer IDYES\n> 200,100 click:50,150\nZRVJJXHJ\n",
         "25: LINE/1/CENTER\n"
         "bylayer: ARC/7/Continuous LINE/256/BYLAYER LINE/256/Continuous LINE/7/Continuous TEXT/256/BYLAYER\n"},
        {"ZRVzcst, shaft end view",
         "line 0,0 100,0 \"\"\nline 0,10 50,10 \"\"\nline 50,15 100,15 \"\"\n(setq zidur_scale 1.0)\n"
         "ZRVzcst\n50,0\n20,10\n70,15\n\"\"\n150,0\n\"\"\n",
         "25: LINE/1/CENTER\nbylayer: CIRCLE/7/Continuous LINE/256/BYLAYER\n"},
    };
    for (const PartCase& c : cases) ExpectThinAtHalfTheOutlinesWidth(install, c);
}

}  // namespace
