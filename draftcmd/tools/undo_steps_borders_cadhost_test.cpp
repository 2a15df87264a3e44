// One U takes back one border or table fill of the module, typed or as a LISP line
// (undo_step_cases.h): the title block, the border columns and the mark column filled
// through a LISP stand-in of the record editor, the title refresh, the border change, the
// layout dialog and the typed tables; on the border insert the module's fill tests make.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/tools/border_fill_fixture.h"
#include "win/code_pages.h"

namespace {

class DraftBorderUndoSteps : public UndoStepCaseTest {
protected:
    void SetUp() override {
        UndoStepCaseTest::SetUp();
        // The gear-table module's editor would be found before the LISP stand-in.
        std::filesystem::remove(install / "support" / "cogsheet24.arx");
    }
};

// The emptied drawing with the border block, the editor stand-in and mkborder defined,
// then the LISP text (in UTF-8).
std::string BorderDrawing(const std::string& then) {
    return EmptiedDrawing() +
           "(entmake '((0 . \"BLOCK\") (2 . \"BORDER\") (10 0.0 0.0 0.0) (70 . 0)))\n"
           "(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 420.0 297.0 0.0)))\n(entmake '((0 . \"ENDBLK\")))\n" +
           winWideToUtf8(kEditorStandIn) + winWideToUtf8(kMakeBorder) + then + "\n";
}

TEST_F(DraftBorderUndoSteps, TitleBlockAndColumns) {
    const std::string title = BorderDrawing("(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图样名称\" . \"泵盖\")))");
    const std::string filled = title + "(c:ZRVbtl)\n";
    Expect(TypedAndAsLispLine("ZRVbtl", "", title) +
           std::vector<UndoStepCase>{{"(arx_ZRVbtl)", "(arx_ZRVbtl)\n", title},
                                     {"(zrv_txbtl_scale_lsp ...)", "(zrv_txbtl_scale_lsp border)\n", filled}} +
           TypedAndAsLispLine("ZRVfjl", "",
                              BorderDrawing("(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"借用件登记\" . \"Q-7\")))")) +
           TypedAndAsLispLine("ZRVcsl", "",
                              BorderDrawing("(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"模数\" . \"M2\")))")) +
           TypedAndAsLispLine("ZRVdhl", "",
                              BorderDrawing("(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图号\" . \"Q-7\")))")) +
           std::vector<UndoStepCase>{
               {"(arx_xgtk ...)", "(arx_xgtk old new)\n",
                BorderDrawing("(setq old (mkborder 1.0 \"0\" 0.0) border old"
                              " edits '((\"图样名称\" . \"泵体\") (\"借用件登记\" . \"JY-1\")))\n(c:ZRVbtl)\n(c:ZRVfjl)\n"
                              "(setq new (mkborder 2.0 \"0\" 500.0))")}} +
           TypedAndAsLispLine("ZRVljg", ">> pick hy_1 8\n>> click hy_7\n>> pick hy_1 0\n>> accept\n",
                              BorderDrawing("(setq border (mkborder 1.0 \"0\" 0.0))")));
}

// (mktable dx): a ZrvYaLiTable insert with two cells, shifted by dx.
const std::string kMakeTable =
    "(defun mktable (offset) (setq dx offset) (regapp \"ZrvYaLiTable\")"
    " (entmake (list '(0 . \"INSERT\") '(2 . \"BORDER\") (list 10 dx 0.0 0.0)"
    " (list -3 (layout \"ZrvYaLiTable\" (list (cell \"压力\" \"3.5\" 0.0 0.0 40.0 10.0)"
    " (cell \"温度\" \"3.5\" 40.0 0.0 80.0 10.0)))))) (entlast))";

TEST_F(DraftBorderUndoSteps, TypedTables) {
    const std::string definition = (install / "support" / "yali_def.dwg").string(),
                      table = (install / "support" / "yali_tab.dwg").string();
    Expect({{"(ZrvXgBg ...)", "(ZrvXgBg \"ZrvYaLiTable\" \"ZrvYaLiTable_data\" table)\n",
             BorderDrawing(kMakeTable + "\n(setq table (mktable 0.0) edits '((\"压力\" . \"1.6MPa\")))")},
            {"(ZrvTxBg ...)",
             "> move:10,10 move:20,20 move:30,30 click:100,50\n(ZrvTxBg \"ZrvYaLiTable\" \"yali_def.dwg\" \"yali_tab.dwg\")\n",
             BorderDrawing(kMakeTable + "\n(mktable 0.0)\n(command \"SAVEAS\" \"\" \"" + definition + "\")\n" +
                           EmptiedDrawing() + Line(0, 10, 80, 10) + "(command \"SAVEAS\" \"\" \"" + table + "\")\n" +
                           EmptiedDrawing() + "(setq edits '((\"压力\" . \"2MPa\")))")}});
}

}  // namespace
