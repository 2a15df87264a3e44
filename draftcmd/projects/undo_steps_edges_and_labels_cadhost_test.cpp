// One U takes back each fold edge, stiffener, bracket, loose edge and panel label command
// of the project commands (undo_step_cases.h), typed and, for commands, as a LISP line,
// with the answers and the project files the commands' own tests give them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"
#include "win/code_pages.h"

namespace {

class DraftEdgeAndLabelUndoSteps : public DraftUndoStepTest {};

// Folds at a rectangle's side, a stiffener with its holes from the outside dialog's file,
// brackets along an arc, bracket holes along a line, an outline losing its short lines.
TEST_F(DraftEdgeAndLabelUndoSteps, FoldsStiffenersBracketsAndLooseEdges) {
    const std::filesystem::path stiffener = Project("ChaRuBeiJin/ChaRuBeiJin.prj");
    Write(stiffener, "[1#]\r\nAnZhuangDuanXi=10\r\n");
    Write(Project("QuXianJiaoMa/QuXianJiaoMa.prj"),
          "[1#]\r\nJiaoMaDiaoYong=1\r\nE1_A0=50\r\nE1_A0L0=150\r\nE1_L0=200\r\n");
    Write(Project("JiaoMaKong/JiaoMaKong.prj"), "[1#]\r\nJiaoMaJianJu=40\r\nJunBu=0\r\n");
    const std::string rectangle =
        EmptiedDrawing() + Line(0, 0, 300, 0) + Line(300, 0, 300, 40) + Line(300, 40, 0, 40) + Line(0, 40, 0, 0);
    const std::string dialog = "(defun c:CRBJ () " +
                               LispWritesLines(stiffener, {"[1#]", "AnZhuangDuanXi=10", "BeiJinChang=980",
                                                           "BeiJinFlag=1", "BeiJinKongJu1=50", "BeiJinKongJu2=300"}) +
                               ")\n";
    const std::string arc =
        EmptiedDrawing() + "(defun c:CRJM () (princ))\n" +
        Entity("(0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 318.309886183791) (50 . 0.0) (51 . 3.14159265358979)");
    std::string outline = EmptiedDrawing();
    for (const auto& s : std::vector<std::vector<double>>{
             {0, 0, 10, 0}, {10, 0, 90, 0}, {90, 0, 100, 0}, {0, 0, 0, 60}, {100, 0, 100, 60}, {100, 60, 0, 60}})
        outline += Line(s[0], s[1], s[2], s[3]);
    Expect(TypedAndAsLispLine("CRZB", "> 50 click:300,20 300,38 \"\" key:esc\n", rectangle) +
           TypedAndAsLispLine("BJ", "> 0,0 1000,0\n", EmptiedDrawing() + dialog) +
           TypedAndAsLispLine("JM", "> click:317.309886,5 \"\"\n", arc) +
           std::vector<UndoStepCase>{
               {"(CRJMK_arx_Lsp)", "> click:5,0 50,20\n(CRJMK_arx_Lsp)\n", EmptiedDrawing() + Line(0, 0, 200, 0)}} +
           TypedAndAsLispLine("ZBBSB", "> click:50,0 ALL \"\"\n", outline));
}

// Panel labels: one placed from the material list, one taking back the list's values.
TEST_F(DraftEdgeAndLabelUndoSteps, PanelLabels) {
    for (const char* folder : {"SCLB", "SaveToTxt/Dlg/shuju", "ExcelDataToAtt", "TongJiMingXiBiao/Dlg/shuju"})
        std::filesystem::create_directories(Project(folder));
    const std::filesystem::path list = Project("SCLB/SCLB.prj");
    const std::vector<std::string> values = {
        "[Form1]",    "LB_BianHao3=7",   "LB_BianHao7=1234", "DanBanBianHao=A-01-", "LB_Width=1200",
        "LB_Hei=800", "TuZhiBianHao=T-", "LB_LeiXing=t",     "LB_YanSe=c",          "LB_BeiZhu=r"};
    std::vector<std::string> edited = values;
    edited[1] = "LB_BianHao3=12345";
    edited[4] = "LB_Width=600";
    const std::string placed =
        EmptiedDrawing() + LispWritesLines(list, values) + "\n> 500,300\n(DYDBSX_LSP)\n(setq picked (entlast))\n";
    // Three labels at 0,0, 0,1000 and 0,2000, picked at their frames' left sides, and a
    // table edited in a spreadsheet (a short row leaves the later attributes) to take into
    // them in the order they are picked.
    std::string labels = EmptiedDrawing();
    for (const char* number : {"A-", "B-", "C-"}) {
        std::vector<std::string> label = values;
        label[3] = std::string("DanBanBianHao=") + number;
        labels +=
            LispWritesLines(list, label) + "\n> 0," + std::to_string(1000 * (number[0] - 'A')) + "\n(DYDBSX_LSP)\n";
    }
    const std::filesystem::path table = Project("out/table.txt");
    Write(table, winWideToAnsi(L"序号\tC-9\t50\r\n1\tB-0000\t3\t4\tT-0000\tx\ty\tz\r\n2\tA-1\r\n"));
    Write(Project("ExcelDataToAtt/ExcelDataToAtt.prj"), "[1#]\r\nTxtPath=" + table.string() + "\r\n");
    Expect({{"(DYDBSX_LSP)", "> 500,300\n(DYDBSX_LSP)\n", EmptiedDrawing() + LispWritesLines(list, values) + "\n"},
            {"(XGDBQ_LSP picked)", "(XGDBQ_LSP picked)\n", placed + LispWritesLines(list, edited) + "\n"},
            {"(ExcelDataToAtt_LSP1)", "> -300,0 -300,1000 -300,2000 \"\"\n(ExcelDataToAtt_LSP1)\n", labels}});
}

}  // namespace
