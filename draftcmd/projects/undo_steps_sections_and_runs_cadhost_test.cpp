// One U takes back each section, cut, region, grid-label and project-drawing command of
// the project commands (undo_step_cases.h), typed and, for commands, as a LISP line, with
// the answers and the project files the commands' own tests give them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"
#include "draftlib/profile_settings.h"

namespace {

class DraftSectionAndRunUndoSteps : public DraftUndoStepTest {
protected:
    // The panel-parameter dialog as a LISP stand-in that writes the keys.
    std::string ParameterDialog(std::vector<std::string> keys) const {
        keys.insert(keys.begin(), "[1#]");
        return "(defun c:DBCS () " + LispWritesLines(Project("DanBanCanShu/DanBanCanShu.prj"), keys) + ")\n";
    }
};

// The views of a picked section (an L at 1000,1000) placed at points, with and without
// the area table's regions.
TEST_F(DraftSectionAndRunUndoSteps, SectionViews) {
    Write(Project("DanBanCanShu/DanBanCanShu.prj"), "");
    Write(Project("DanBanJieMian/Dlg/shuju/keep"), "");
    const std::string section = EmptiedDrawing() + Line(1000, 1000, 1600, 1000) + Line(1600, 1000, 1600, 1400);
    const std::string fs =
        section + ParameterDialog({"ZhuangTai=1", "LvBanHouDu=2", "ZheBianChangDu=25", "E1_A0=100", "E1_L0=200"});
    const std::string cs = section + ParameterDialog({"ZhuangTai=1", "LvBanHouDu=2", "ZheBianChangDu=25"});
    Expect({{"(jmsstcs2_lsp)", "> ALL \"\" 100,200 3000,5000 -3000,-5000\n(jmsstcs2_lsp)\n", cs},
            {"(jmsstcs1_lsp)", "> ALL \"\" 100,200 3000,5000 -3000,-5000 \"\"\n(jmsstcs1_lsp)\n", cs},
            {"(jmsstfs1_lsp)", "> ALL \"\" 0,0 0,2000 2000,0 \"\"\n(jmsstfs1_lsp)\n", fs}});
}

// Slot, notch and gap cuts; a region divided at an opening; a region filled; a grid of
// cells labelled.
TEST_F(DraftSectionAndRunUndoSteps, CutsRegionsAndGridLabels) {
    const std::string strip = EmptiedDrawing() + Line(0, 0, 100, 0) + Line(0, 20, 100, 20) + Line(50, -10, 50, 30);
    const std::string gap = EmptiedDrawing() + Line(0, 0, 100, 0) + Line(40, -10, 40, 30) + Line(60, -10, 60, 30);
    Write(Project("SCLB/SCLB.prj"), "[Form1]\r\nLB_JFHD=\r\nDanBanBianHao=A-\r\nLB_BianHao3=5\r\n");
    std::string grid = EmptiedDrawing();
    for (double x : {0.0, 1200.0, 1800.0}) grid += Line(x, -100, x, 1700);
    for (double y : {0.0, 800.0, 1600.0}) grid += Line(-100, y, 2000, y);
    Expect(TypedAndAsLispLine("ZrvCutTool", "> click:50,25 click:10,0 click:10,20\n", strip) +
           TypedAndAsLispLine("ZrvCutTool3", "> click:50,25 click:10,0 click:10,20\n", strip) +
           TypedAndAsLispLine("ZrvCutTool2", "> click:40,25 click:60,25 click:10,0 click:10,0\n", gap) +
           TypedAndAsLispLine("QYHF", "> 0,0 3000,2000 1000,500 2000,2500 key:esc\n",
                              EmptiedDrawing() + "(setvar \"OSMODE\" 37)\n") +
           TypedAndAsLispLine("QYTC", "> 1000 \"\" 0,0 2500,2000 key:esc\n", EmptiedDrawing()) +
           std::vector<UndoStepCase>{{"(PLSCLB_lsp)", "> ALL \"\" 0,1600 click:0,1600\n(PLSCLB_lsp)\n", grid}});
}

// The project file the drawing commands read through ShengChengTuZhi\1.txt.
class DraftProjectDrawingUndoSteps : public DraftSectionAndRunUndoSteps {
protected:
    void SetUp() override {
        DraftSectionAndRunUndoSteps::SetUp();
        Write(Project("ShengChengTuZhi/1.txt"), "\\base\\2017\\ShengChengTuZhi\\BanXingName1\\ShengChengTuZhi.prj\r\n");
        std::filesystem::create_directories(Order());
    }
    std::filesystem::path Order() const { return Project("order"); }
    void Keys(const std::string& more) const {
        Write(Project("ShengChengTuZhi/BanXingName1/ShengChengTuZhi.prj"),
              "[1#]\r\nOrderPath=" + Order().string() +
                  "\r\nSanShiTuName=SST\r\nZhanKaiName=ZK\r\nTaoLiaoName=TL\r\n"
                  "KanBanName=KB\r\n" +
                  more);
    }
};

// A block nested six levels deep.
std::string NestedBlocks() {
    std::string text;
    const char* inner = nullptr;
    for (const char* name : {"L6", "L5", "L4", "L3", "L2", "L1"}) {
        text +=
            Entity(std::string("(0 . \"BLOCK\") (2 . \"") + name + "\") (70 . 0) (10 0.0 0.0 0.0)") + Line(0, 0, 5, 5);
        if (inner) text += Entity(std::string("(0 . \"INSERT\") (2 . \"") + inner + "\") (10 0.0 0.0 0.0)");
        text += Entity("(0 . \"ENDBLK\")");
        inner = name;
    }
    return text;
}

// The nesting drawing flattened and saved, the board drawing saved without the
// construction layer, the drawing erased, the board of panels drawn.
TEST_F(DraftProjectDrawingUndoSteps, FlattenedSavedErasedAndBoards) {
    Keys(
        "HuiTuLeiXing=3\r\nBanMianGeShu=2\r\nBanMian1_BanChang=1000\r\nBanMian1_BanKuan=500\r\n"
        "BanMian1_BeiJinChangDu=480\r\nBanMian1_BeiJinJianJu=300\r\nBanMian1_BeiJinGeShu=3\r\n"
        "BanMian2_BanChang=800\r\nBanMian2_BanKuan=300\r\n");
    const std::wstring project = Project("ShengChengTuZhi/BanXingName1/ShengChengTuZhi.prj").wstring();
    WriteProfileString(project.c_str(), L"1#", L"BanMian1_BeiJinLeiXing", L"矩形_1");
    WriteProfileString(project.c_str(), L"1#", L"BanMian2_BeiJinLeiXing", L"矩形_0");
    Write(Project("ShengChengTuZhi/5.dat"),
          "A1 3 2.5\r\n  \r\nB2 4\r\n" + std::string(13, 'x') + " 1 2 3 4 5 6 7 8 9 10 11 12\r\nC3 5\r\n");
    const std::string nesting = EmptiedDrawing() + NestedBlocks() +
                                Entity("(0 . \"INSERT\") (2 . \"L1\") (10 0.0 0.0 0.0)") +
                                Line(0, 0, 50, 0, "(8 . \"qdn_base\")") + Line(0, 20, 50, 20) + Line(10, 20, 30, 20);
    const std::string board = EmptiedDrawing() + Line(0, 0, 10, 0, "(8 . \"QDN_BASE\")") + Line(0, 5, 10, 5);
    Expect(std::vector<UndoStepCase>{{"(ZrvSaveAs_LSP)", "(ZrvSaveAs_LSP)\n", nesting},
                                     {"(ZrvSaveAs_1_LSP)", "(ZrvSaveAs_1_LSP)\n", board},
                                     {"(erasedrawing_LSP)", "(erasedrawing_LSP)\n", board},
                                     {"(ChuLiShuJu_LSP)", "> 1000,500\n(ChuLiShuJu_LSP)\n", EmptiedDrawing()}} +
           TypedAndAsLispLine("tlt1", "", EmptiedDrawing()));
}

// The three views and the development inserted side by side.
TEST_F(DraftProjectDrawingUndoSteps, BoardDrawingFromTheSavedViews) {
    const std::string views = EmptiedDrawing() + Line(0, 0, 300, 0) + Line(0, 0, 0, 10) +
                              "(command \"SAVEAS\" \"\" \"" + (Order() / "SST.dwg").string() + "\")\n" +
                              EmptiedDrawing() + Line(0, 0, 150, 0) + Line(0, 0, 0, 5) + "(command \"SAVEAS\" \"\" \"" +
                              (Order() / "ZK.dwg").string() + "\")\n" + EmptiedDrawing();
    Write(Project("ShengChengTuZhi/BanXingName1/ShengChengTuZhi.prj"),
          "[1#]\r\nOrderPath=" + Order().string() +
              "/\r\nSanShiTuName=SST.dwg\r\nZhanKaiName=ZK.dwg\r\n"
              "KanBanTuName=KBT.dwg\r\n");
    Expect({{"(CRTX_LSP)", "(CRTX_LSP)\n", views}});
}

// Four regions of a joint grid (three of 1012 and one of 812) for the panel tables.
std::string RegionGrid() {
    std::string text = EmptiedDrawing();
    double x = 0;
    for (double w : {1012.0, 1012.0, 1012.0, 812.0}) {
        text += Line(x, -50, x, 650);
        x += w;
    }
    return text + Line(x, -50, x, 650) + Line(-50, 0, x + 50, 0) + Line(-50, 600, x + 50, 600);
}

// Panels extracted from a grid with their table, a section's panels tabulated by their
// horizontal and by their vertical edges, the automatic runs over the panels' project files with a stand-in of the
// drawing routine.
TEST_F(DraftSectionAndRunUndoSteps, ExtractionsAndAutomaticRuns) {
    for (const char* folder : {"BanXingName1", "BanXingName2", "BanXingName75"})
        std::filesystem::create_directories(Project("ShengChengTuZhi") / folder);
    std::string joints = EmptiedDrawing() + "(defun c:PBSCSSTLSP () (setq handed-over T) (princ))\n";
    for (double x : {0.0, 612.0, 1224.0}) joints += Line(x, -50, x, 1262);
    for (double y : {0.0, 1212.0}) joints += Line(-50, y, 1274, y);
    const double radius = 500 / 3.14159265358979323846;
    const std::string section = RegionGrid() + "(defun c:PBSCSSTLSP () (setq handed-over T) (princ))\n" +
                                Entity("(0 . \"ARC\") (10 0.0 -3000.0 0.0) (40 . " + std::to_string(radius) +
                                       ") (50 . 3.14159265358979) (51 . 0.0)");
    // The settings taken as offered, the arc picked, the regions picked and the table placed.
    const std::string sectionAnswers = "> \"\" \"\" \"\" \"\" \"\" \"\" 0," + std::to_string(-3000 - radius) +
                                       " \"\" ALL \"\" 500,300 1500,300 2500,300 3400,300 \"\" 0,-1000\n";
    const std::filesystem::path folder = Project("ShengChengTuZhi"), order = Project("order");
    Write(folder / "1.txt", "\\base\\2017\\ShengChengTuZhi\\BanXingName1\\ShengChengTuZhi.prj\r\n");
    Write(folder / "2.txt", "\\base\\2017\\ShengChengTuZhi\\panels\\\r\n");
    Write(folder / "4.txt", "1\r\n");
    std::filesystem::create_directories(folder / "BanXingName1" / "dat");
    std::filesystem::create_directories(order);
    for (int n = 1; n <= 2; ++n) {
        const std::string name = std::to_string(n);
        Write(folder / "panels" / ("ShengChengTuZhi" + name + ".prj"),
              "[1#]\r\nOrderPath=" + order.string() + "\r\nSanShiTuName=S" + name + "\r\nZhanKaiName=Z" + name +
                  "\r\nTaoLiaoName=T" + name + "\r\nKanBanName=K" + name + "\r\nKanBanTuName=/B" + name +
                  ".dwg\r\nTiaoJianFlag=\r\n");
    }
    Write(folder / "AutoDraw.ini", "0,2\r\n");
    const std::string routine =
        EmptiedDrawing() +
        "(setq drawn 0)\n(defun ZRV_DrawInstall (project) (setq drawn (1+ drawn))"
        " (entmake (list '(0 . \"LINE\") '(10 0.0 0.0 0.0) (list 11 (* 10.0 drawn) 0.0 0.0))))\n";
    Expect(TypedAndAsLispLine("pbscsst", "> \"\" \"\" \"\" \"\" \"\" ALL \"\" 306,606 918,606 \"\" 3000,0\n", joints) +
           TypedAndAsLispLine("YHJMSSTCS", sectionAnswers, section) +
           TypedAndAsLispLine("YHJMSSTFS", sectionAnswers, section) + TypedAndAsLispLine("ZKTBLOCK", "", routine));
}

}  // namespace
