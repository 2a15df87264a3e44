// One U takes back one parts-list command, typed or as a LISP line: the drawing saved
// before the command equals the one saved after one U (undo_step_cases.h). The commands
// run on the fixture frame (or the drawing of their module check) with the answer sets
// the module's tests drive them with; each test is one cadhost run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "partlist/balloons/balloon_check_settings.h"
#include "partlist/frame/partlist_lisp_table.h"
#include "partlist/summaries/summary_test_files.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

class PartlistUndoSteps : public InstallCopyTest {
protected:
    void SetUp() override {
        InstallCopyTest::SetUp();
        WriteBalloonCheckSettings(install);
        frame = File("parts.dxf");
        const PythonCheckRun made = runPythonCheck(SourceFile("partlist/model/testdata/make_fixture_drawing.py"), {frame});
        if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
        ASSERT_EQ(made.code, 0) << made.output;
    }
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases, {"--open", frame}); }
    // A frame of the layout checks (make_layout_frame.py with its arguments) to open instead.
    void UseLayoutFrame(const std::vector<std::string>& arguments) {
        frame = File("layout_frame.dxf");
        std::vector<std::string> all = {frame};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), all);
        ASSERT_EQ(made.code, 0) << made.output;
    }
    std::string frame;
};

// Balloons of the numbers given at x = 20·n, leader from y 200 to 230, with their row.
std::string Balloons(int count) {
    return "(setq zidur_scale 1.0)\n(defun handle (e) (cdr (assoc 5 (entget e))))\n(setq hs nil)\n(setq n 1)\n"
           "(repeat " + std::to_string(count) +
           " (setq hs (append hs (list (handle (zrv_CreateDoRev (list (* n 20.0) 200.0) (list (* n 20.0) 230.0)"
           " (strcat \"序号=\" (itoa n) \"|名称=P\" (itoa n))))))) (setq n (1+ n)))\n"
           "(apply 'ZRV_CreateDoRevTableRow (append (list '(400.0 20.0) 0) hs))\n";
}

TEST_F(PartlistUndoSteps, BalloonPlacement) {
    Expect(TypedAndAsLispLine("ZrvVHXH1", "> 3 100,100 120,130 400,20 110,100 130,150 \"\"\n", Balloons(6)) +
           // A new class through the dialog; then a placement from the dialog's button.
           std::vector<UndoStepCase>{
               {"ZrvVHXH typed",
                ">> click 252\n>> set 201 A\n>> click IDOK\n>> click 239\n>> click IDOK\n>> select 244 3\n"
                ">> click 240\n> 100,100 120,130 400,20 \"\"\n"
                "ZrvVHXH\n"},
               {"(C:ZrvVHXH)",
                ">> click 240\n> 100,100 120,130\n> 400,20 \"\"\n(C:ZrvVHXH)\n"}});
}

TEST_F(PartlistUndoSteps, BalloonNumbers) {
    Expect(TypedAndAsLispLine("ZrvVHGGXH", "> 60,200\n>> set 101 1,2 9\n>> click IDOK\n> \"\"\n", Balloons(9)) +
           TypedAndAsLispLine("ZrvVHHHXH", "> 20,200 40,200\n>> click IDOK\n") +
           TypedAndAsLispLine("ZrvVHXHGX", "> 100,200 20,200 60,200 \"\"\n>> set 201 5\n>> check 292\n>> click IDOK\n"));
}

TEST_F(PartlistUndoSteps, RowsAndTheirTable) {
    Expect(TypedAndAsLispLine("ZrvVHMXBXSYC", "> H\n", Balloons(3)) + TypedAndAsLispLine("ZrvVHMXB", "> key:esc\n") +
           TypedAndAsLispLine("ZrvVHDYMXB", ">> ldouble 101 170,34\n>> ldouble 8 2,2\n> 0,0 25.4,0\n"
                                            ">> set 251 7\n>> click 237\n") +
           TypedAndAsLispLine("ZrvVHXGXHBL", "> 2 \"\"\n"));
}

// The list laid out in a frame with base points by the parts-list command, then re-laid in
// segments.
TEST_F(PartlistUndoSteps, ListLayoutInSegments) {
    UseLayoutFrame({});
    std::vector<UndoStepCase> cases = TypedAndAsLispLine("ZrvVHMXBFDBJ", ">> uncheck 360\n>> click IDOK\n");
    cases.front().setup =
        "(setq zidur_scale 1.0)\n(setq i 1)\n(repeat 12 (zrv_CreateDoRev (list (+ 30.0 (* 15.0 i)) 200.0)"
        " (list (+ 30.0 (* 15.0 i)) 240.0) (strcat \"序号=\" (itoa i) \"|名称=零件\" (itoa i) \"|数量=1\")) (setq i (1+ i)))\n"
        ">> click 260\nZrvVHMXB\n";
    Expect(cases);
}

// Simple balloons, a number put in after a picked balloon, and two balloons made one.
TEST_F(PartlistUndoSteps, SimpleInsertedAndMergedBalloons) {
    Expect(TypedAndAsLispLine("ZrvXHYX", ">> click 282\n>> select 244 3\n> 10,10 30,20 \"\"\n", Balloons(5)) +
           TypedAndAsLispLine("ZrvVHCRXH1", "> 40,230\n") +
           std::vector<UndoStepCase>{{"(ZRV_UnionDoRev ...)", "(ZRV_UnionDoRev 1 (handle a) (handle b))\n",
                                      "(setq a (zrv_CreateDoRev '(20.0 100.0) '(20.0 130.0) \"序号=21\"))\n"
                                      "(setq b (zrv_CreateDoRev '(60.0 100.0) '(60.0 130.0) \"序号=22\"))\n"}});
}

// In a frame without base points the rows generated by the parts-list editor are placed
// from a picked start point.
TEST_F(PartlistUndoSteps, RowsFromAPickedStartPoint) {
    UseLayoutFrame({"--without-layout"});
    const std::string balloons =
        "(setq zidur_scale 1.0)\n(setq i 1)\n(repeat 3 (zrv_CreateDoRev (list (+ 30.0 (* 15.0 i)) 200.0)"
        " (list (+ 30.0 (* 15.0 i)) 240.0) (strcat \"序号=\" (itoa i) \"|名称=零件\" (itoa i) \"|数量=1\")) (setq i (1+ i)))\n";
    // The editor, back after the rows are placed, is closed with Escape.
    std::vector<UndoStepCase> cases =
        TypedAndAsLispLine("ZrvVHMXB", ">> click 266\n> 300,100 \"\"\n> key:esc\n") +
        TypedAndAsLispLine("ZrvVHMXB_ELEC", ">> click 266\n> 100,290 \"\"\n> key:esc\n");
    cases.front().setup = balloons;
    // Rows placed by hand, then laid out at the frame's default position.
    cases.push_back({"(ZRV_AutoTableRowLayout ...)",
                     "(ZRV_AutoTableRowLayout (ssname (ssget \"X\" '((0 . \"INSERT\") (-3 (\"QDN_TK_DATA\")))) 0))\n",
                     ">> click 266\n> 300,100 \"\"\n> key:esc\nZrvVHMXB\n"});
    Expect(cases);
}

TEST_F(PartlistUndoSteps, CheckAlignDeleteClassAndWeight) {
    const std::string setup =
        Balloons(3) + "(setq a1 (zrv_CreateDoRev '(30.0 130.0) '(40.0 150.0) \"序号=11\"))\n"
                      "(setq a2 (zrv_CreateDoRev '(60.0 130.0) '(70.0 160.0) \"序号=12\"))\n"
                      "(setq a3 (zrv_CreateDoRev '(100.0 130.0) '(90.0 155.0) \"序号=13\"))\n"
                      "(setq m (zrv_CreateDoRev '(300.0 150.0) '(320.0 180.0) \"序号=8|序号=9\"))\n"
                      "(ZRV_CreateDoRevTableRow '(20.0 250.0) 1 (handle m))\n"
                      "(setq k (zrv_CreateDoRev '(200.0 120.0) '(220.0 140.0) \"序号=30\"))\n"
                      "(setq w1 (zrv_CreateDoRev '(520.0 60.0) '(530.0 80.0) \"序号=40|总重=2.5\"))\n"
                      "(setq w2 (zrv_CreateDoRev '(560.0 60.0) '(570.0 80.0) \"序号=41|总重=1.25\"))\n"
                      "(ZRV_CreateDoRevTableRow '(500.0 10.0) 0 (handle w1) (handle w2))\n";
    Expect(TypedAndAsLispLine("ZrvVHSPDQ", "> C 15,115 125,175 \"\" 200,165 \"\"\n", setup) +
           TypedAndAsLispLine("ZrvVHSCXH1", "> 300,150 \"\"\n") +
           TypedAndAsLispLine("ZrvVHXGXHFL", ">> select 241 甲\n>> set 201 201\n>> click IDOK\n> 200,120 \"\"\n") +
           TypedAndAsLispLine("ZrvVHHZZL", "> 490,0 700,30\n>> click 321\n>> answer IDOK\n"));
}

// Balloons aligned and spread out, merged in each direction and one of several numbers
// split off.
TEST_F(PartlistUndoSteps, AlignDistributeMergeAndSplit) {
    const std::string setup =
        Balloons(3) + "(setq a1 (zrv_CreateDoRev '(30.0 130.0) '(40.0 150.0) \"序号=11\"))\n"
                      "(setq a2 (zrv_CreateDoRev '(60.0 130.0) '(70.0 160.0) \"序号=12\"))\n"
                      "(setq a3 (zrv_CreateDoRev '(100.0 130.0) '(90.0 155.0) \"序号=13\"))\n"
                      "(setq m (zrv_CreateDoRev '(300.0 150.0) '(320.0 180.0) \"序号=8|序号=9\"))\n";
    const std::string window = "> C 15,115 125,175 \"\" ";
    Expect(TypedAndAsLispLine("ZrvVHCZDQ", window + "60,140 \"\"\n", setup) +
           TypedAndAsLispLine("ZrvVHSPJB", window + "10,165 210,165\n") +
           TypedAndAsLispLine("ZrvVHCZJB", window + "50,100 50,200\n") +
           TypedAndAsLispLine("ZrvVHXHHB", "> 20,200 40,200 \"\"\n") +
           TypedAndAsLispLine("ZrvVHSPHB", "> 20,200 40,200 \"\"\n") +
           TypedAndAsLispLine("ZrvVHCZHB", "> 20,200 40,200 \"\"\n") + TypedAndAsLispLine("ZrvVHCFXH", "> 300,150\n"));
}

// A number taken out of a balloon of two, plain leader balloons, a row made for a balloon
// and a balloon's row values typed.
TEST_F(PartlistUndoSteps, NumberDeletedAndPlainLeaderBalloons) {
    Expect(TypedAndAsLispLine("ZrvVHSCXH", "> 300,150 \"\"\n>> select 203 9\n>> click IDOK\n",
                              Balloons(3) + "(zrv_CreateDoRev '(300.0 150.0) '(320.0 180.0) \"序号=8|序号=9\")\n") +
           TypedAndAsLispLine("ZrvVHXHYX", "> 100,100 120,120 140,100 160,120 \"\"\n") +
           TypedAndAsLispLine("ZrvCJMXB", "> 200,120 500,150 \"\"\n",
                              "(zrv_CreateDoRev '(200.0 120.0) '(220.0 140.0) \"序号=30\")\n") +
           TypedAndAsLispLine("ZrvVhYHSJ", "> 200,120\n>> set 101 \"1,2 轴\"\n>> click IDOK\n> \"\"\n"));
}

// The LISP functions of balloons and rows: one rescaled, rows rescaled, a row made for a
// balloon, rows of an electrical drawing, a balloon's number and its row values edited in
// their dialogs; a balloon made by picks; simple balloons through the second command of
// their handler; a duplicated row checked away.
TEST_F(PartlistUndoSteps, BalloonAndRowFunctions) {
    const std::string setup = Balloons(3) + "(setq b (zrv_CreateDoRev '(200.0 120.0) '(220.0 140.0) \"序号=30\"))\n";
    std::vector<UndoStepCase> cases = {
        {"(ZrvVHXGXHBL_Lsp ...)", "(ZrvVHXGXHBL_Lsp (handent (car hs)) 3)\n", setup},
        {"(ZRV_DimEntity_mxbbi_lsp ...)", "(ZRV_DimEntity_mxbbi_lsp (ssget \"X\" '((1 . \"_ZRV_REG_TABLEROW\"))) 2.0)\n"},
        {"(ZRV_CreateDoRevTableRow ...)", "(ZRV_CreateDoRevTableRow '(400.0 150.0) 0 (handle b))\n"},
        {"(ZRV_CreateTableRowForElec ...)", "(ZRV_CreateTableRowForElec '(600.0 100.0) \"1|K1|接触器\" \"2|K2|继电器\")\n"},
        {"(ZRV_DimEntity_DoRev_Edit ...)", ">> set 101 \"1,2 9\"\n>> click IDOK\n(ZRV_DimEntity_DoRev_Edit b)\n"},
        {"(ZRV_DimEntity_TableRow_Edit ...)", ">> set 101 \"1,2 轴\"\n>> click IDOK\n(ZRV_DimEntity_TableRow_Edit b)\n"}};
    Expect(cases + TypedAndAsLispLine("MKZRVDIM", "> 0,250 30,280 40,280\n") +
           TypedAndAsLispLine("ZrvHZYX", ">> click 282\n>> select 244 3\n> 10,10 30,20 \"\"\n") +
           TypedAndAsLispLine("ZrvVHJCXHMXB", "",
                              "(ZRV_CreateDoRevTableRow '(20.0 60.0) 1 (handle b))\n"
                              "(command \"_.COPY\" (entlast) \"\" \"0,0\" \"0,40\")\n"));
}

// The other placement commands of the balloon dialog and of its RB twin (the drawing scale
// asked after it): balloons drawn on the balloon layer, number 2 inserted among the
// others, the style of a window of balloons changed in the dialog.
TEST_F(PartlistUndoSteps, BalloonDialogPlacements) {
    const std::string window = "> C 15,195 65,235 \"\"\n";
    Expect(TypedAndAsLispLine("ZrvVHHZXH", ">> click 240\n> 100,100 120,130 400,20 \"\"\n", Balloons(4)) +
           TypedAndAsLispLine("ZrvVHCRXH", ">> set 205 2\n>> click 240\n> 50,100 70,120 \"\"\n") +
           TypedAndAsLispLine("ZrvVHXGXHYS", window + ">> click 218\n>> click 240\n") +
           TypedAndAsLispLine("ZrvRBXH", ">> click 240\n> 100,100 120,130 400,20 \"\"\n") +
           TypedAndAsLispLine("ZrvRBHZXH", ">> click 240\n> 100,100 120,130 400,20 \"\"\n") +
           TypedAndAsLispLine("ZrvRBCRXH", ">> set 205 2\n>> click 240\n> 50,100 70,120 \"\"\n") +
           TypedAndAsLispLine("ZrvRBXGXHYS", window + ">> click 218\n>> click 240\n"));
}

// A standard-part balloon (a balloon restyled to style 5) hung on a main balloon.
TEST_F(PartlistUndoSteps, StandardPartBalloonHungOnAMainBalloon) {
    std::vector<UndoStepCase> cases = TypedAndAsLispLine("ZrvRBCloseDoRev", "> 20,230 300,100 \"\" \"\"\n");
    cases.front().setup = Balloons(2) + "(zrv_CreateDoRev '(300.0 100.0) '(320.0 120.0) \"序号=7\")\n"
                                        "> C 295,95 325,125 \"\"\n>> click 222\n>> click 240\nZrvVHXGXHYS\n";
    Expect(cases);
}

// A balloon's row values typed in the RB dialog, the RB parts-list dialog on the frame's
// balloons, and the standard rows of the fixture's frame made and placed at a picked
// corner.
TEST_F(PartlistUndoSteps, RbRowValuesAndStandardRows) {
    // Made once: the RB parts-list dialog saves each row into every balloon of its number.
    std::vector<UndoStepCase> cases =
        TypedAndAsLispLine("ZrvRBYHSJ", "> 200,120\n>> set 101 \"1,2 轴\"\n>> click IDOK\n> \"\"\n") +
        TypedAndAsLispLine("ZrvRBXHMX", ">> set 101 \"1,2 轴\"\n>> click IDOK\n");
    cases.front().setup = Balloons(3) + "(zrv_CreateDoRev '(200.0 120.0) '(220.0 140.0) \"序号=30\")\n";
    cases.push_back({"(ZRV_AutoCreateStandardTableRow ...)",
                     "> 150,0 \"\"\n(ZRV_AutoCreateStandardTableRow (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0))\n",
                     "(zrv_CreateDoRev '(500.0 100.0) '(530.0 130.0) \"序号=7|名称=扁钢5x40|数量=2|单重=|总重=|备注=\")\n"});
    Expect(cases);
}

// The standard class given the two-column table definition; the top row of each stack
// drawn as a border line (the rows of ZRV_CreateDoRevTableRow are made without it).
TEST_F(PartlistUndoSteps, TableDefinitionAndBorderStyle) {
    WriteTwoColumnTable(install);
    Expect(TypedAndAsLispLine("ZrvVhZDBJG", ">> select 242 两列\n>> click IDOK\n>> answer IDYES\n", Balloons(3)) +
           TypedAndAsLispLine("ZrvVHMXBBK", ">> click 397\n>> click IDOK\n"));
}

// Two rows and a balloon picked for the row style, in the drawing of the table-structure
// check (rows restacked by the table structure first), without a frame.
TEST_F(PartlistUndoSteps, RowStyle) {
    std::vector<UndoStepCase> cases =
        TypedAndAsLispLine("ZrvVHXGMXBYS", "> 125.4,3 125.4,10 25,25 \"\"\n>> select 1400 #1\n>> select 245 窄体\n>> click IDOK\n");
    cases.front().setup =
        "(setq zidur_scale 1.0)\n(setq b1 (zrv_CreateDoRev '(10.0 10.0) '(40.0 40.0) \"序号=1|名称=轴\"))\n"
        "(setq b2 (zrv_CreateDoRev '(10.0 60.0) '(40.0 90.0) \"序号=2|名称=套\"))\n"
        "(setq b3 (zrv_CreateDoRev '(10.0 110.0) '(40.0 140.0) \"序号=3|名称=盖\"))\n"
        "(ZRV_CreateDoRevTableRow '(100.0 0.0) 0 (cdr (assoc 5 (entget b1))) (cdr (assoc 5 (entget b2)))"
        " (cdr (assoc 5 (entget b3))))\n"
        "(command \"_.-STYLE\" \"窄体\" \"txt\" \"0\" \"0.7\" \"0\" \"N\" \"N\" \"N\")\n"
        ">> ldouble 101 170,34\n>> ldouble 8 2,2\n> 0,0 25.4,0\n>> set 251 7\n>> click 237\nZrvVHDYMXB\n";
    ExpectEachCaseTakenBackByOneU(install, cases);
}

// The older balloons and rows of the legacy fixture drawing converted through the
// annotation module, the table structure not kept as the standard one.
TEST_F(PartlistUndoSteps, OlderBalloonsAndRowsConverted) {
    // Built by the annotation module's fixture writer.
    const std::string legacy = (fs::path(std::getenv("SUITE_BINARY_DIR")) / "fixtures" / "legacy" / "legacy.dwg").string();
    if (!fs::exists(legacy)) GTEST_SKIP() << "the legacy fixtures are not built";
    ExpectEachCaseTakenBackByOneU(install, TypedAndAsLispLine("ZrvVHZH2006", "> 1 N\n"), {"--open", legacy});
}

// The summaries of an assembly folder: its parts table laid out on pages and exploded,
// and its drawing catalogue on pages, without a frame as their module check runs them.
TEST_F(PartlistUndoSteps, SummariesOnPages) {
    WriteSummaryFolder(install);
    const std::string folder = winWideToUtf8(winPathFromNative(install.string()));
    std::vector<UndoStepCase> cases =
        TypedAndAsLispLine("ZRVVHSCHZB", ">> select 242 零件汇总\n>> set 348 2\n>> set 349 2\n>> check 347\n>> click IDOK\n"
                                         "> 1000,0\n") +
        TypedAndAsLispLine("TZML", ">> set 214 " + folder + "\\Pump\n>> click IDOK\n");
    cases.front().setup = "(setq zidur_scale 1.0)\n";
    ExpectEachCaseTakenBackByOneU(install, cases);
}

// A polyline proxy piece of the fixture text: colour 7, the points given.
std::string ProxyPolyline(std::initializer_list<double> xy) {
    std::string text = "graphic polyline 7";
    for (double v : xy) text += " " + std::to_string(v);
    return text + "\n";
}

// Another add-on's drawing whose objects survive only as proxies, as the conversion's
// module test builds it: the sheet frame, a title block of 50 pieces, a parts-list row and
// a balloon, made a drawing of the stand-in's format by the fixture writer.
std::string MakeProxyDrawing(const fs::path& folder) {
    std::string text = "entity THThing\ndxf TH_THING\n" +
                       ProxyPolyline({10, 10, 430, 10, 430, 307, 10, 307, 10, 10}) +
                       ProxyPolyline({15, 15, 425, 15, 425, 302, 15, 302, 15, 15}) + ProxyPolyline({20, 20, 30, 20, 20, 30});
    text += "\nentity THThing\ndxf TH_THING\n";
    for (double y : {10.0, 20.0, 30.0, 40.0, 20.0}) text += ProxyPolyline({250, y, 430, y});
    for (double x : {250.0, 310.0, 370.0, 430.0}) text += ProxyPolyline({x, 10, x, 40});
    for (int pieces = 9; pieces < 48; ++pieces) text += ProxyPolyline({260, 12, 262, 14});
    text += "graphic text 7 400 20 2.5 \"A3\"\ngraphic text 7 280 36 2.5 \"减速器\"\n";
    text += "\nentity THThing\ndxf TH_THING\n";
    for (int c = 0; c < 9; ++c) text += ProxyPolyline({500.0 + 10 * c, 100, 500.0 + 10 * c, 107});
    text += ProxyPolyline({500, 100, 580, 100}) + ProxyPolyline({500, 107, 580, 107}) +
            "graphic text 7 503 102 2.5 \"3\"\ngraphic text 7 523 102 2.5 \"轴\"\ngraphic text 7 533 102 2.5 \"2\"\n";
    text += "\nentity THThing\ndxf TH_THING\ngraphic text 7 602 204 2.5 \"3\"\n" + ProxyPolyline({600, 200, 610, 200}) +
            ProxyPolyline({590, 180, 600, 200});
    const fs::path fixture = folder / "proxies.fixture", drawing = folder / "proxies.dwg";
    std::ofstream(fixture, std::ios::binary) << text;
    const std::string command = std::string("'") + LEGACY_FIXTURES_PATH + "' write '" + fixture.string() + "' '" +
                                drawing.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return drawing.string();
}

// That drawing converted: the suite's border and title block from the frame's pieces,
// balloons carrying the rows' values and the standard parts list.
TEST_F(PartlistUndoSteps, AnotherAddOnsProxiesConverted) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary | std::ios::app)
        << winWideToAnsi(L"[ChangeEnt]\r\nBtlLength=90\r\n0=图幅|60,10|90,0\r\n2=图样名称|0,15|30,10\r\n");
    ExpectEachCaseTakenBackByOneU(install, TypedAndAsLispLine("TZZH1", ""), {"--open", MakeProxyDrawing(install)});
}

// The test command of the nearest element leaves the drawing as it was (no block, no
// application) and prints the element; the rows' list below counts on it.
TEST_F(PartlistUndoSteps, NearestElementTestChangesNoDrawing) {
    const fs::path before = install / "before.dxf", after = install / "after.dxf";
    const CadhostOutcome run = runCadhostWith(
        install, Balloons(2) + "SAVEAS DXF " + before.string() + "\n> 20,215\n(C:TestGetDimEnt)\nSAVEAS DXF " +
                     after.string() + "\n",
        {"--open", frame});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("最近的图元: 直线 起点(20,200)"), std::string::npos) << run.output;
    EXPECT_TRUE(undo_step_cases::SameRecordsInOrder(before, after)) << undo_step_cases::RecordDifference(before, after);
}

// The rows no test above runs with answers. The other rows of the table each run with
// answers in one of them.
const std::vector<RowNotDriven> kRowsNotDriven = {
    {"ZrvGetMxbDefCaptionAndPara", "changes no drawing: a getter of a table definition's columns"},
    {"zrvGetItem_lsp", "changes no drawing: a getter of the simple balloon style"},
    {"ZRV_GetBorderFromTableRow", "changes no drawing: the dialog's result text goes to LISP"},
    {"ZRV_InvokeXHTableInput", "changes no drawing: the edited table text goes back to LISP"},
    {"C:ZrvDYXHFL", "changes no drawing: writes the class definition files"},
    {"C:TestMat", "changes no drawing: the material-choice dialog"},
    {"C:TestGetDimEnt", "changes no drawing (NearestElementTestChangesNoDrawing): prints a picked annotation's nearest element"},
    {"C:TestSelDwg", "changes no drawing: reads part drawings into the drawings database"},
    {"C:TestGetTableData", "changes no drawing: prints the rows of a table drawn with lines"},
    {"C:TestPickGB", "changes no drawing: prints the standard part picked"},
    {"C:ZRVVHHZB", "starts the outside summary program, which the stand-in does not have"},
    {"C:TZZH", "reads another add-on's own entity classes, which the stand-in does not have"},
};

// Every row of the table without answers, on the fixture frame with balloons and a row:
// what a command changes before its first question goes with one U too. The rows go in
// four runs side by side.
constexpr int kRuns = 4;
class PartlistRowsWithoutAnswers : public PartlistUndoSteps, public ::testing::WithParamInterface<int> {};

TEST_P(PartlistRowsWithoutAnswers, EachTakenBackByOneU) {
    std::vector<UndoStepCase> cases = UnansweredRowsOfRun(kPartlistLispTable, kPartlistLispRowCount, GetParam(), kRuns);
    ASSERT_FALSE(cases.empty());
    cases.front().setup = Balloons(3);
    Expect(cases);
}

INSTANTIATE_TEST_SUITE_P(Rows, PartlistRowsWithoutAnswers, ::testing::Range(0, kRuns));

TEST(PartlistRowsNotDriven, AreRowsOfTheTable) {
    ExpectListedRowsInTable(kPartlistLispTable, 1, kPartlistLispRowCount, kRowsNotDriven);
}

}  // namespace
