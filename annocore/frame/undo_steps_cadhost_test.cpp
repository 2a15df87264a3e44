// One U takes back one annotation LISP function, the first annotation of a drawing
// included (with the application its proxy graphics register): the drawing saved before
// equals the one saved after one U (undo_step_cases.h). Each test is one cadhost run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "annocore/commands/th_conversion_fixtures.h"
#include "annocore/frame/annocore_lisp_table.h"
#include "annocore/legacy/legacy_test_support.h"
#include "win/code_pages.h"

namespace {

class AnnotationUndoSteps : public InstallCopyTest {};

TEST_F(AnnotationUndoSteps, FirstAnnotationsOfADrawing) {
    ExpectEachCaseTakenBackByOneU(
        install,
        {{"(zrv_CreateDoRev ...)", "(zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=1\")\n", "(setq zidur_scale 1.0)\n"},
         {"(zrv_CreateJiZhun ...)", "(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)\n"},
         {"(zrv_CreateCuCaoDu ...)", "(zrv_CreateCuCaoDu '(40 60) '(45 65) '(50 60))\n"},
         {"(ZRV_CreateDoRevTableRow ...)", "(ZRV_CreateDoRevTableRow '(400.0 20.0) 0 (cdr (assoc 5 (entget b))))\n",
          "(setq b (zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=2\"))\n"}});
}

// The placement functions from LISP and the ones that drag a symbol out with the mouse,
// on a line, a circle and an ellipse as faces.
TEST_F(AnnotationUndoSteps, PlacementFunctions) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[XingWeiGongCha]\r\nROW=2\r\nXingWei1=3\r\nValue1=0.02\r\nBase1_0=A\r\nValue2=0.05\r\n"
           "[YinXian]\r\nDim1=M10\r\n[CuCaoDu]\r\nValue=Ra 3.2\r\n[DaoJiao]\r\nDimLength=2\r\nDimAngle=45\r\n"
           "[ZhuiDu]\r\nDim1=1:5\r\n[LuoWen]\r\nDim=M10\r\n";
    const std::string faces = "(setq zidur_scale 1.0)\n(entmake '((0 . \"LINE\") (10 0.0 -50.0 0.0) (11 100.0 -50.0 0.0)))\n"
                              "(entmake '((0 . \"CIRCLE\") (10 200.0 0.0 0.0) (40 . 20.0)))\n"
                              "(entmake '((0 . \"ELLIPSE\") (10 320.0 0.0 0.0) (11 40.0 0.0 0.0) (40 . 0.5)))\n"
                              "ZOOM W -60,-150 380,150\n";
    ExpectEachCaseTakenBackByOneU(
        install,
        std::vector<UndoStepCase>{{"(zrv_CreateXingWeiGongCha ...)", "(zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))\n", faces},
         {"(zrv_CreateHanJie ...)", "(zrv_CreateHanJie '(0 -60) '(20 -40) '(60 -40))\n"},
         {"(zrv_CreateCuCaoDuV2 ...)", "(zrv_CreateCuCaoDuV2 '(60 -50) '(65 -55) '(70 -50))\n"},
         {"(zrv_CreateDaoJiao ...)", "(zrv_CreateDaoJiao '(0 -60) '(10 -50) '(30 -40))\n"},
         {"(zrv_CreateZhuiDu ...)", "(zrv_CreateZhuiDu '(60 -70) '(80 -50))\n"},
         {"(zrv_CreateFangDa ...)", "(zrv_CreateFangDa '(140 -50) '(150 -50) \"I\" \"2:1\")\n"},
         {"(zrv_CreateXiangShiTu ...)", "(zrv_CreateXiangShiTu '(200 -70) '(200 -50) \"A\")\n"},
         {"(DragLwBZ ...)", "(DragLwBZ -1 1 '(270 -50) '(270 -40) '(270 -40) '(250 -70) '(290 -70))\n"},
         {"(DragCCD)", "> move:321,21 move:320,20 click:320,20 move:340,30 350,30\n(DragCCD)\n"},
         {"(DragCCDV2)", "> move:321,-21 move:320,-20 click:320,-20 move:315,-10 310,-5\n(DragCCDV2)\n"},
         {"(DragJZBZ)", "> move:51,-49 move:50,-50 click:50,-50 move:70,-30 60,-20\n(DragJZBZ)\n"},
         {"(DragXWGC)", "> 80,-49.8 move:90,-30 100,-20\n(DragXWGC)\n"},
         {"(DragYXBZ)", "> 0,0 20,20\n(DragYXBZ)\n"},
         {"(DragSyBZ)", "> 10,10\n(DragSyBZ)\n"},
         {"(DragXHBZ_RB)", "> 0,0 40,0\n(DragXHBZ_RB)\n"},
         {"(DrageAsmMark)", "> 200,0 220,20\n(DrageAsmMark)\n",
          "(zrv_CreateDoRev '(100.0 0.0) '(130.0 20.0) \"序号=3\")\n"}} +
            TypedAndAsLispLine("ZRVHuiFuYinXian", "> ALL \"\"\n",
                               "(setq ld (car (zrv_CreateYinXian '(0.0 0.0) '(40.0 20.0))))\n"
                               "(setq r (reverse (entget ld)))\n(while (= (car (car r)) 11) (setq r (cdr r)))\n"
                               "(entmod (append (reverse (cdr r)) (list (cons 70 3))"
                               " (mapcar '(lambda (p) (cons 11 p)) '((10.0 5.0 0.0) (20.0 2.0 0.0) (30.0 15.0 0.0)))))\n"));
}

// The other dragged placements (the settings sections their module tests use), a row
// rescaled, a balloon hung on another and a leader from LISP.
TEST_F(AnnotationUndoSteps, MoreDraggedPlacementsAndEdits) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[HanJie]\r\nHeight=4\r\n[DaoJiao]\r\nType=1\r\nDimAngle=45\r\nDimLength=2\r\n"
           "[FangDaTu]\r\nDim2=2:1\r\n[XiangShiTu]\r\nDim1=B\r\n[ZhuiDu]\r\nDim1=1:5\r\n[YinXian]\r\nDim1=M10\r\n"
           "[ZhongXinKong]\r\nType=2\r\nDim1=A3.15\r\nDim2=GB/T\r\nShowDim2=1\r\n"
           "[BiaoGao]\r\nType=2\r\nAutoDim=1\r\n[ZuoBiao]\r\nDimX=1\r\nDimY=1\r\n";
    const std::string face = "(setq zidur_scale 1.0)\n(entmake '((0 . \"LINE\") (10 -50.0 0.0 0.0) (11 50.0 0.0 0.0)))\n";
    ExpectEachCaseTakenBackByOneU(
        install,
        {{"(DragHJBZ)", "> 0,0 move:5,30 30,24\n(DragHJBZ)\n", face},
         {"(DragDJBZ ...)", "> move:3,9 10,5\n(DragDJBZ '(0 0) '(2 2) '(7 7))\n"},
         {"(DragFDBZ)", "> move:5,5 30,40\n(DragFDBZ)\n"},
         {"(DragXSTBZ)", "> 10,10 10.5,40\n(DragXSTBZ)\n"},
         {"(DragZDBZ ...)", "> move:3,9 -10,10\n(DragZDBZ '(0 0))\n"},
         {"(DragYXBZNoTxt)", "> 0,0 -20,20\n(DragYXBZNoTxt)\n"},
         {"(DragZXKBZ)", "> 0,0 20,20\n(DragZXKBZ)\n"},
         {"(DragBGBZ ...)", "> 50,50 60,70 key:esc\n(DragBGBZ \"EL\")\n"},
         {"(DragZBBZ)", "> 10,10 30,20 key:esc\n(DragZBBZ)\n"},
         {"(DragXHBZ)", "> 0,100 30,120\n(DragXHBZ)\n"},
         {"(zrv_CreateYinXian ...)", "(zrv_CreateYinXian '(200.0 0.0) '(190.0 10.0))\n"},
         {"(zrv_DimEntity_xgbi_lsp ...)", "(zrv_DimEntity_xgbi_lsp (ssget \"X\") 2.0)\n",
          "(zrv_CreateYinXian '(200.0 0.0) '(190.0 10.0))\n> 0,0 20,20\n(DragZXKBZ)\n"},
         {"(zrv_CloseDoRev_RB ...)", "(zrv_CloseDoRev_RB main '(33.0 20.0 7.0) hung)\n",
          "(setq main (zrv_CreateDoRev '(0.0 200.0) '(30.0 220.0) \"序号=1\"))\n"
          "(setq hung (zrv_CreateDoRev '(100.0 200.0) '(80.0 210.0) \"序号=2\"))\n"}});
}

// A block of four lines, w by h, named name, with its reference at x,y holding the extended
// data app's texts (none when app is empty).
std::string RectangleBlock(const std::string& name, double w, double h, double x, double y, const std::string& app = "",
                           const std::string& texts = "") {
    auto n = [](double v) { return std::to_string(v); };
    std::string s = "(entmake '((0 . \"BLOCK\") (2 . \"" + name + "\") (10 0.0 0.0 0.0) (70 . 0)))\n";
    const double xs[] = {0, w, w, 0, 0}, ys[] = {0, 0, h, h, 0};
    for (int i = 0; i < 4; ++i)
        s += "(entmake '((0 . \"LINE\") (10 " + n(xs[i]) + " " + n(ys[i]) + " 0.0) (11 " + n(xs[i + 1]) + " " +
             n(ys[i + 1]) + " 0.0)))\n";
    s += "(entmake '((0 . \"ENDBLK\")))\n";
    if (!app.empty()) s += "(regapp \"" + app + "\")\n";
    s += "(entmake '((0 . \"INSERT\") (2 . \"" + name + "\") (10 " + n(x) + " " + n(y) + " 0.0)" +
         (app.empty() ? "" : " (-3 (\"" + app + "\" " + texts + "))") + "))\n";
    return s;
}

// The frames lined up, a drawing's layers converted by the rules file, the electrical
// device and cabinet commands (the gear-table module's record editor played by a LISP
// stand-in, as the module tests play it), a row's diagnostics record and lines re-edited
// by the editing commands.
TEST_F(AnnotationUndoSteps, FramesConversionDevicesAndEdits) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVChangeDwgEntity.ini", std::ios::binary)
        << winWideToAnsi(L"[图层转换]\r\n7=OUTLINE\r\n256=OTHER\r\n1=RED\r\n");
    const std::string frames = RectangleBlock("BIG", 200, 200, 500, 50, "qdn_title_table_data", "(1000 . \"图样代号 A\")") +
                               RectangleBlock("SMALL", 100, 100, 0, 0, "qdn_title_table_data", "(1000 . \"图样代号 B\")") +
                               "(entmake '((0 . \"LINE\") (62 . 1) (10 10.0 10.0 0.0) (11 20.0 20.0 0.0)))\n";
    const std::string device = RectangleBlock("DEV", 4, 4, 1000, 10);
    // The record editor's first value, then OK.
    const std::string firstValue = ">> set 5555 \"1,2 K1\"\n>> click IDOK\n";
    // The row input dialog of a balloon: the name of its first part, then OK.
    const std::string partName = ">> set 101 \"1,2 轴\"\n>> click IDOK\n";
    // A line made the pick-first selection (a command run before clears it): the editing
    // commands re-edit it by a drag.
    const std::string pickFirst = "(sssetfirst nil (ssadd (entlast)))\n";
    std::vector<UndoStepCase> cases = TypedAndAsLispLine("FDTK", "", "(setq zidur_scale 1.0)\n" + frames) +
                                      TypedAndAsLispLine("TXZH", "") +
                                      TypedAndAsLispLine("XGJD", "> 1000,12 1002,12\n", device) +
                                      TypedAndAsLispLine("SBSX", "> 1000,12\n" + firstValue) +
                                      TypedAndAsLispLine("YJGDH", "> 1000,12 \"\" G1\n") +
                                      TypedAndAsLispLine("DYGSX", "> \"\"\n" + firstValue + "> 1200,100\n") +
                                      TypedAndAsLispLine("ADDXRECORD", "> 120,100\n",
                                                         "(setq b (zrv_CreateDoRev '(20.0 100.0) '(40.0 120.0) \"序号=1\"))\n"
                                                         "(ZRV_CreateDoRevTableRow '(100.0 100.0) 0 (cdr (assoc 5 (entget b))))\n") +
                                      TypedAndAsLispLine("zrvCjBj", "> 20,100\n" + partName) +
                                      TypedAndAsLispLine("ZrvGCPH_DBL", pickFirst + "> 30,50\n",
                                                         "(setq ln (entmake '((0 . \"LINE\") (10 0.0 50.0 0.0) (11 20.0 50.0 0.0))))\n");
    cases.push_back({"(zrv_dblClick)", pickFirst + "> 30,50\n(zrv_dblClick)\n"});
    ExpectEachCaseTakenBackByOneU(install, cases);
}

// The conversions of older balloons and rows (the legacy fixture drawing) and of another
// add-on's annotations (its balloon proxies and row blocks, and its tolerance frames).
TEST_F(AnnotationUndoSteps, OlderAnnotationsConverted) {
    const std::string scale = "(setq zidur_scale 1.0)\n";
    std::vector<UndoStepCase> cases = TypedAndAsLispLine("CoverKV2006", "", scale);
    cases.push_back({"(CoverKV2006_LSP)", "(CoverKV2006_LSP)\n", scale});
    ExpectEachCaseTakenBackByOneU(install, cases, {"--open", legacytest::FixtureDrawingPath("legacy.dwg")});
}

TEST_F(AnnotationUndoSteps, AnotherAddOnsBalloonsRowsAndFramesConverted) {
    std::string missing;
    const std::string drawing = thfixture::MakeForeignDrawing(install.string(), missing);
    if (drawing.empty()) GTEST_SKIP() << missing;
    ExpectEachCaseTakenBackByOneU(install, TypedAndAsLispLine("TH2ZRV", ""), {"--open", drawing});
    const std::string frames = File("frames.dxf");
    std::ofstream(frames, std::ios::binary) << thfixture::ForeignFixture();
    ExpectEachCaseTakenBackByOneU(install, TypedAndAsLispLine("TH2ZRV", ""), {"--open", frames});
}

// The PLM side's values read back into a row and its balloon: the drawing saved under a
// name of its own first (the exchange file is named after it), the harness's saves name it
// otherwise.
TEST_F(AnnotationUndoSteps, ExchangeFileReadBack) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<root><title/><bom><bomline>"
        "<properties propertyName=\"序号\" propertyValue=\"1\"/><properties propertyName=\"名称\" propertyValue=\"新轴\"/>"
        "</bomline></bom></root>";
    std::ofstream(install / "Plan.xml", std::ios::binary) << winWideToAnsi(winUtf8ToWide(xml));
    ExpectEachCaseTakenBackByOneU(
        install, {{"(ZrvWriteDataCall)", "SAVEAS \"\" " + (install / "Plan.dwg").string() + "\n(ZrvWriteDataCall)\n",
                   "(setq zidur_scale 1.0)\n(setq b (zrv_CreateDoRev '(20.0 100.0) '(40.0 120.0) \"序号=1|名称=轴\"))\n"
                   "(ZRV_CreateDoRevTableRow '(100.0 100.0) 0 (cdr (assoc 5 (entget b))))\n"}});
}

// The rows no test above runs with answers. The other rows of the table each run with
// answers in one of them.
const std::vector<RowNotDriven> kRowsNotDriven = {
    {"C:ZrvGetData", "changes no drawing: writes the exchange file"},
    {"PlmGetData", "changes no drawing: writes the exchange file"},
    {"C:PublishAll", "changes no drawing: opens, numbers and publishes the project's other drawings"},
    {"C:ZrvPLFB", "changes no drawing: opens, numbers and publishes the project's other drawings"},
    {"C:PublishToXML", "changes no drawing: writes the frame file and plots a PDF"},
    {"C:testplotset", "changes no drawing: the plot settings dialog writes its settings file"},
    {"ZrvSelectFolder", "changes no drawing: a folder dialog that sets a LISP variable"},
    {"C:ReadFromXML", "changes no drawing: prints the frame file"},
    {"C:XSSJ", "changes no drawing: shows a device's data"},
    {"C:DQHZB", "changes no drawing: writes the summary log and spreadsheet"},
    {"C:TestRead", "changes no drawing: tells what a picked entity is"},
    {"zrv_GetDblClickSet", "changes no drawing: a getter"},
    {"zrv_GetMaxAsmMarkNumber", "changes no drawing: a getter"},
    {"DragLwBZ_PREV", "changes no drawing: measures a thread's extent between two picks"},
    {"C:ZRV_ONREACTOR", "changes no drawing: a reactor switch"},
    {"C:ZRV_OFFREACTOR", "changes no drawing: a reactor switch"},
    {"C:ZRVDblClickSet", "changes no drawing: the dialog writes the settings file"},
    {"C:ZrvCommandStart", "changes no drawing: the dialog writes the command-start file"},
    {"C:CustomStart", "changes no drawing: writes the host's search paths"},
    {"Zrv_Set_Mech_Classics", "changes no drawing: switches the workspace"},
    {"C:ZRVYongHuFanKui", "changes no drawing: a note to the assistant program's settings file"},
    {"C:WriteToExcel", "an outside .NET program the stand-in does not run"},
    {"C:YJSJ", "opens the outside symbol library, which the stand-in does not have"},
    {"CreateTableRowEnt", "takes a typed argument list LISP cannot build: runs through the parts-list row functions"},
};

// Every row of the table without answers, beside a balloon, a row and a datum symbol:
// what a function or command changes before its first question goes with one U too. The
// rows go in four runs side by side.
constexpr int kRuns = 4;
class AnnotationRowsWithoutAnswers : public AnnotationUndoSteps, public ::testing::WithParamInterface<int> {};

TEST_P(AnnotationRowsWithoutAnswers, EachTakenBackByOneU) {
    std::vector<UndoStepCase> cases = UnansweredRowsOfRun(kLispFunctionTable, kLispFunctionCount, GetParam(), kRuns);
    ASSERT_FALSE(cases.empty());
    cases.front().setup = "(setq zidur_scale 1.0)\n(setq b (zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=1\"))\n"
                          "(ZRV_CreateDoRevTableRow '(400.0 20.0) 0 (cdr (assoc 5 (entget b))))\n"
                          "(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)\n";
    ExpectEachCaseTakenBackByOneU(install, cases);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnnotationRowsWithoutAnswers, ::testing::Range(0, kRuns));

TEST(AnnotationRowsNotDriven, AreRowsOfTheTable) {
    ExpectListedRowsInTable(kLispFunctionTable, 1, kLispFunctionCount, kRowsNotDriven);
}

}  // namespace
