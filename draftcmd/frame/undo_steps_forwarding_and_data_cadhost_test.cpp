// One U takes back each forwarding row, steel weight and side function, border weight
// field and equipment data row of the module (undo_step_cases.h), with the answers, the
// stand-ins and the files the rows' own tests give them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"
#include "draftcmd/tools/border_fill_fixture.h"
#include "win/code_pages.h"
#include "win/text_files.h"

namespace {

class DraftForwardingAndDataUndoSteps : public DraftUndoStepTest {};

// Each forwarding row typed and as a LISP line: the first one's target is the gear-table
// module's involute table, given the answers of its own undo-step case (a spur pair, three
// result rows, the table placed by a click); the others' targets are LISP commands of the
// suite's programs, here one that draws a line, as the rows' own test stands in for them.
TEST_F(DraftForwardingAndDataUndoSteps, ForwardingRows) {
    std::vector<UndoStepCase> cases = TypedAndAsLispLine(
        "ZrvCLCSB1",
        ">> set 1216 2\n>> set 1229 20\n>> set 1230 40\n>> set 1235 1\n>> set 1236 0.25\n>> select 1224 20\n"
        ">> set 5000 3\n>> click 5026\n>> select 237 几何参数\n>> dclick 200 #0\n>> dclick 200 #10\n"
        ">> select 237 齿厚测量\n>> dclick 200 #2\n>> click IDOK\n> move:20,10 move:40,20 move:60,30 click:100,50\n",
        "(setq zidur_scale 1)\n");
    for (const char* row : {"ZrvBWXS", "ZrvCLCK2", "ZRVccd", "ZRVccdv2", "ZRVjzbz", "ZRVhjbz", "ZRVyxbz", "ZRVxwgc",
                            "ZRVgcph", "ZrvTK"}) {
        const std::string target =
            std::string("(defun c:") + row +
            " () (setvar \"OSMODE\" 0) (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 9.0 9.0 0.0))) (princ))\n";
        cases = cases +
                TypedAndAsLispLine(std::string(row) + "1", "", EmptiedDrawing() + "(setvar \"OSMODE\" 37)\n" + target);
    }
    Expect(cases);
}

// Two angle main views as the angle drawing makes them, weighed; a side view of an angle
// and of a channel.
TEST_F(DraftForwardingAndDataUndoSteps, SteelWeightAndSides) {
    std::string parts = SourceText("draftcmd/parts/steel/testdata/steel_weight.scr");
    parts = parts.substr(0, parts.find("(princ (list \"first\""));
    Expect({{"(Zrv_Upd_Steel_Weight)", "(Zrv_Upd_Steel_Weight)\n", EmptiedDrawing() + parts},
            {"(qdn_angle_steel_side_lsp ...)",
             "(qdn_angle_steel_side_lsp 1 0 0 '(0.0 0.0 0.0) 1 63 63 6 7 0 \"0\" 7 7 7)\n", EmptiedDrawing()},
            {"(qdn_channel_steel_side_lsp ...)",
             "(qdn_channel_steel_side_lsp 1 1 0 '(100.0 0.0 0.0) 50 37 4.5 7 7 3.5 \"0\" 7 7 7)\n", EmptiedDrawing()}});
}

// The weight written into the title block of a filled border (the record editor a LISP
// stand-in, as the border tests have it), and equipment data saved on a symbol.
TEST_F(DraftForwardingAndDataUndoSteps, BorderWeightAndEquipmentData) {
    std::filesystem::remove(install / "support" / "cogsheet24.arx");
    const std::string border = EmptiedDrawing() + Entity("(0 . \"BLOCK\") (2 . \"BORDER\") (10 0.0 0.0 0.0) (70 . 0)") +
                               Line(0, 0, 420, 297) + Entity("(0 . \"ENDBLK\")") + winWideToUtf8(kEditorStandIn) +
                               "\n" + winWideToUtf8(kMakeBorder) + "\n" +
                               "(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图样名称\" . \"轴\")))\n(c:ZRVbtl)\n";
    const std::wstring cfg = (install / "pump.cfg").wstring(), ini = (install / "data.ini").wstring();
    ASSERT_TRUE(winWriteTextFile(cfg, L"名称 说明\r\n-----\r\nPUMP 1\r\nVALVE 2\r\n"));
    ASSERT_TRUE(winWriteTextFile(ini, L"[设备]\r\nPUMP=P-101\r\n"));
    const std::string symbol = EmptiedDrawing() + Entity("(0 . \"BLOCK\") (2 . \"PUMP\") (10 0.0 0.0 0.0) (70 . 0)") +
                               Line(0, 0, 1, 0) + Entity("(0 . \"ENDBLK\")") +
                               Entity("(0 . \"INSERT\") (2 . \"PUMP\") (10 0.0 0.0 0.0)");
    Expect({{"(SetTKTextByTitle_Lsp ...)", "(SetTKTextByTitle_Lsp border \"\" \"12.500\")\n", border},
            {"(ZrvPIDSaveData_lsp ...)",
             "(ZrvPIDSaveData_lsp (ssget \"L\") \"ZRV_PID\" \"设备\" \"" + winWideToUtf8(ini) + "\" \"" +
                 (install / "pump.dwg").string() + "\")\n",
             symbol}});
}

}  // namespace
