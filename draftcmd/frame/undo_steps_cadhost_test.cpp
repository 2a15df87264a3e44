// One U takes back one drafting command, typed or as a LISP line: the drawing saved
// before the command equals the one saved after one U (undo_step_cases.h). The commands
// run with the answer sets the module's cadhost tests drive them with; each test is one
// cadhost run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/projects/panel_section_test_files.h"

namespace {

class DraftUndoSteps : public InstallCopyTest {
protected:
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases); }
};

// The prompts and the selection of the doubled lines come before the command's own
// environment: the whole is still one step.
TEST_F(DraftUndoSteps, DoubledLinesTrimmedLinesAndCopies) {
    const std::string oneLine = Lines({{0, 100, 100, 100}});
    Expect(std::vector<UndoStepCase>{{"ZRVzxxsx typed", "ZRVzxxsx 5 2 50,100 \"\"\n", oneLine}} +
           TypedAndAsLispLine("ZRVzxxsx", "> 5 2 50,100 \"\"\n", oneLine) +
           TypedAndAsLispLine("SFA", "> 50,-10 50,110 80,80 80,20 key:esc\n", Lines({{0, 0, 100, 100}, {0, 100, 100, 0}})) +
           TypedAndAsLispLine("CAV", "> D ALL \"\" 0 30 100\n", Lines({{0, 0, 0, 10}})) +
           TypedAndAsLispLine("WE", "> ALL \"\"\n", Lines({{0, 0, 40, 0}, {40, 20, 40, 0}, {40, 20, 0, 20}, {0, 0, 0, 20}})) +
           TypedAndAsLispLine("GE", "> \"\" 50,0 50,5 key:esc\n", Lines({{0, 0, 100, 0}})));
}

// The generators: the outlines, their turn, the block made of them and its values are
// one step.
TEST_F(DraftUndoSteps, GearSprocketSteelAndWormWheel) {
    const std::string scale = "(setq zidur_scale 1.0)\n(setvar \"DIMTXT\" 2.5)\n";
    Expect(std::vector<UndoStepCase>{{"(qdngear4 ...)",
             ">> click structure\n>> set edit_box1 30\n>> set edit_box2 50\n>> set edit_box3 8\n>> set edit_box4 50\n"
             ">> set edit_box5 10\n>> set edit_box6 1\n>> set edit_box7 1.5\n>> set edit_box8 2\n>> set edit_box9 3.3\n"
             ">> set edit_box10 8\n>> accept\n>> set if_side 1\n>> accept\n> 100,100 \"\" \"\" 0\n"
             "(qdngear4 \"gear\" 1 2 3)\n",
             scale},
            {"(qdnsprocket3 ...)",
             ">> set D 30\n>> set D1 50\n>> set L 40\n>> set d1 1\n>> set d2 1.5\n>> set r1 2\n>> set t1 3.3\n"
             ">> set b 8\n>> accept\n>> set m 15.875\n>> set z 20\n>> set dr 10.16\n>> set h1 15.09\n>> accept\n"
             "> 100,0 \"\" \"\" \"\" \"\" 0\n(qdnsprocket3 \"chain\" 1 2 3)\n"},
            {"(qdn_angle_steel ...)",
             ">> pick list_box 9\n>> set list_box1 2\n>> set length 1200\n>> accept\n> 10,20 0\n"
             "(qdn_angle_steel 0 \"1\" 1 1 \"0\" 7 7 7)\n"},
            {"(arx_wl)", ">> click add_dim\n>> accept\n> 0,0 \"\" \"\"\n(arx_wl)\n"},
            {"(c:ZRVhj)", ">> pick list_box 4\n>> accept\n> 100,100 0\n(c:ZRVhj)\n"}} +
           TypedAndAsLispLine("WORMWHEEL", ">> click add_dim\n>> accept\n> 0,0 \"\" \"\"\n",
                              "(defun c:WORMWHEEL () (arx_wl))\n"));
}

TEST_F(DraftUndoSteps, ProjectDrawings) {
    Expect(TypedAndAsLispLine("MQFG", "> 0,0 1500 3 key:esc 1000 2 key:esc\n",
                              "(setq zidur_scale 30.0)\n(setvar \"DIMSCALE\" 40.0)\n") +
           TypedAndAsLispLine("QYTC2", "> 1000 1400 6000,0 9000,2500 7000,500 8000,1500 \"\" 5800,1000 \"\"  \"\"\n") +
           TypedAndAsLispLine("MQDB", "> 300,200 ALL \"\" 20 \"\"\n",
                              "(setq zidur_scale 1.0)\n(command \"_.ERASE\" (ssget \"X\") \"\")\n"
                              "line -100,0 2500,0 \"\"\nline -100,600 2500,600 \"\"\nline 0,-100 0,700 \"\"\n"
                              "line 1200,-100 1200,700 \"\"\nline 2400,-100 2400,700 \"\"\n"));
}

// Draw order, which the saved drawing keeps as the order of its entities, and the fold
// strip from its parameter file.
TEST_F(DraftUndoSteps, DrawOrderAndFoldStrip) {
    const std::filesystem::path parameters = install / "base" / "2017" / "ZheBianZhanKai" / "ZheBianZhanKai.prj";
    std::filesystem::create_directories(parameters.parent_path());
    std::ofstream(parameters, std::ios::binary) << "[Form1]\r\nZB_Width=25\r\nDB_Delet=2\r\nPD1=0\r\nPD2=1\r\n";
    const std::string twoLines = Lines({{0, 0, 100, 0}, {0, 20, 100, 20}});
    Expect(TypedAndAsLispLine("BB", "> 50,20 \"\"\n", twoLines) + TypedAndAsLispLine("FF", "> 50,0 \"\"\n", twoLines) +
           std::vector<UndoStepCase>{{"(ZBZK_lsp)", "> click:250,0\n(ZBZK_lsp)\n", Lines({{0, 0, 500, 0}})}});
}

// The bevel gear, the corner panel of two legs and the panel section with its views.
TEST_F(DraftUndoSteps, BevelGearCornerPanelAndSectionViews) {
    WritePanelSectionParameters(install);
    Expect({{"(arx_yzcl)", ">> click add_dim\n>> accept\n> 0,0 \"\"\n(arx_yzcl)\n",
             "(setq zidur_scale 1.0)\n(setvar \"DIMTXT\" 2.5)\n"
             "(defun ZRV_SelectPicByIndex (title path text n) \"mcgear1\")\n"},
            {"(ZJB_lsp)",
             "> click:500,0 W 4900,4900 5200,5100 \"\" \"\" \"\" \"\" 0,-500 0,-1000 click:1000,400 W 4900,4900 5200,5100"
             " \"\" \"\" \"\" \"\" 2000,-500 2000,-1000 3000,3000\n(ZJB_lsp)\n",
             Lines({{0, 0, 1000, 0}, {1000, 0, 1000, 800}, {5000, 5000, 5100, 5000}, {5100, 5000, 5100, 5050}})},
            {"(jmsstfs2_lsp)", "> ALL \"\" 0,0 0,800 900,0\n(jmsstfs2_lsp)\n",
             Lines({{0, 40, 0, 0}, {0, 0, 600, 0}, {600, 0, 600, 40}}) + "(defun c:DBCS () (princ))\n"}});
}

// Circles and lines to match properties from, a block BK inserted at 100,100 and a layer
// L1, after the drawing is emptied.
std::string ShapesBlockAndLayer() {
    std::string shapes = Lines({{0, 60, 50, 60}, {0, 70, 50, 70}});
    for (const char* circle : {"0.0 0.0 0.0) (40 . 10.0", "100.0 0.0 0.0) (40 . 10.00005", "300.0 0.0 0.0) (40 . 10.0"})
        shapes += std::string("(entmake '((0 . \"CIRCLE\") (10 ") + circle + ")))\n";
    return shapes + "(entmake '((0 . \"LINE\") (10 0.0 50.0 0.0) (11 50.0 50.0 0.0) (370 . 50)))\n"
                    "(entmake '((0 . \"BLOCK\") (2 . \"BK\") (70 . 0) (10 0.0 0.0 0.0)))\n"
                    "(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))\n(entmake '((0 . \"ENDBLK\")))\n"
                    "(entmake '((0 . \"INSERT\") (2 . \"BK\") (10 100.0 100.0 0.0)))\n"
                    "(command \"_.-LAYER\" \"N\" \"L1\" \"\")\n";
}

// Properties matched from a picked base (radius, linetype scale, lineweight) and a
// stretch by three points, which leaves no helper block.
TEST_F(DraftUndoSteps, PropertiesMatchedAndAStretch) {
    std::vector<UndoStepCase> cases = TypedAndAsLispLine("xgy", "> 10,0 20 ALL \"\"\n") +
                                      TypedAndAsLispLine("LSC", "> 25,50 3 ALL \"\"\n") +
                                      TypedAndAsLispLine("tzxk", "> 25,50 ALL \"\"\n") +
                                      TypedAndAsLispLine("SC1", "> ALL \"\" 0,0 100,50 200,50\n");
    cases.front().setup = ShapesBlockAndLayer();
    Expect(cases);
}

// A block's base point and name, a layer frozen and entities hidden.
TEST_F(DraftUndoSteps, BlocksAndLayers) {
    std::vector<UndoStepCase> cases = TypedAndAsLispLine("CPT", "> 105,100 150,120\n") +
                                      TypedAndAsLispLine("CNE", "> 105,100 NEW\n") +
                                      TypedAndAsLispLine("FL", "> L1\n") + TypedAndAsLispLine("VE", "> ALL \"\"\n");
    cases.front().setup = ShapesBlockAndLayer();
    Expect(cases);
}

// Every row of the table without answers, beside lines, a circle and a text: what a
// function or command changes before its first question goes with one U too. The rows
// go in six runs side by side.
constexpr int kRuns = 6;
class DraftRowsWithoutAnswers : public DraftUndoSteps, public ::testing::WithParamInterface<int> {};

TEST_P(DraftRowsWithoutAnswers, EachTakenBackByOneU) {
    std::vector<UndoStepCase> cases =
        UnansweredRowsOfRun(kDraftLispFunctionTable, kDraftLispFunctionCount, GetParam(), kRuns);
    cases.front().setup = Lines({{0, 0, 100, 0}, {0, 0, 0, 50}}) +
                          "(entmake '((0 . \"CIRCLE\") (10 50.0 25.0 0.0) (40 . 10.0)))\n"
                          "(entmake '((0 . \"TEXT\") (10 10.0 60.0 0.0) (40 . 3.5) (1 . \"ABC\")))\n";
    Expect(cases);
}

INSTANTIATE_TEST_SUITE_P(Rows, DraftRowsWithoutAnswers, ::testing::Range(0, kRuns));

}  // namespace
