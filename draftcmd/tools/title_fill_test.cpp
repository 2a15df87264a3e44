// The title-block fill through the loaded module: c:ZRVbtl with a LISP stand-in of the
// record editor that edits the record file, arx_ZRVbtl on a prepared record file, the
// texts in their cells (squeezed, left-aligned, split cells, the document code), the mark
// column filled again from the title data, and the attribute title block.
#include <cmath>

#include "draftcmd/tools/border_fill_fixture.h"

namespace {

class TitleFillTest : public BorderFillTest {};

TEST_F(TitleFillTest, TheRecordEditorEditsTheDefaultsAndTheValuesAreDrawnAndStored) {
    lisp(L"(setq border (mkborder 2.0 \"0\" 0.0) edits '((\"图样名称\" . \"齿轮轴\") (\"设计\" . \"张三\")))");
    lisp(L"(c:ZRVbtl)");
    EXPECT_TRUE(LispHolds(L"(equal seen '(\"数据处理\" 1))")) << "the title block's editor call offers other drawings";
    // The file the editor got was made from the defaults and the border's own values.
    const std::vector<std::wstring> stored = fieldData();
    const std::vector<std::wstring> expected = {L"名称           内容", L"图样名称 齿轮轴", L"图样代号 ", L"比例 1:2",
                                                L"折算图幅 0.25",     L"文件编码 ",       L"设计 张三", L"审核 ",
                                                L"重量 ",             L"图幅 A3"};
    EXPECT_EQ(stored, expected);
    const auto texts = cellTexts();
    ASSERT_EQ(texts.count(L"齿轮轴"), 1u);
    const CellText& name = texts.find(L"齿轮轴")->second;
    EXPECT_NEAR(name.at.x, 350.0, 1e-6);
    EXPECT_NEAR(name.at.y, 37.5, 1e-6);
    EXPECT_NEAR(name.height, 10.0, 1e-9) << "height 5 at the border's scale 2";
    EXPECT_EQ(name.horizontal, 4);
    EXPECT_EQ(texts.count(L"1:2"), 1u);
    EXPECT_EQ(texts.count(L"0.25"), 1u);
    EXPECT_FALSE(tempViewLeft()) << "the temporary view is gone";

    // A second fill replaces the texts: one per non-empty field.
    lisp(L"(setq edits '((\"图样名称\" . \"轴\")))");
    lisp(L"(c:ZRVbtl)");
    const auto again = cellTexts();
    EXPECT_EQ(again.count(L"齿轮轴"), 0u);
    EXPECT_EQ(again.count(L"轴"), 1u);
    EXPECT_EQ(again.count(L"1:2"), 1u);
    EXPECT_EQ(again.size(), 5u) << "轴, 1:2, 0.25, 张三 and A3";
}

TEST_F(TitleFillTest, TheScaleFieldShowsTheBordersScale) {
    for (const auto& [scale, text] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"2.5", L"1:2.5"}, {L"0.25", L"4:1"}, {L"1.00005", L"1:1"}, {L"1.5", L"1:1.5"}}) {
        eraseEverything();
        lisp(L"(setq border (mkborder " + scale + L" \"0\" 0.0))");
        lisp(L"(c:ZRVbtl)");
        EXPECT_EQ(cellTexts().count(text), 1u) << scale;
        const std::vector<std::wstring> stored = fieldData();
        EXPECT_EQ(std::count(stored.begin(), stored.end(), L"比例 " + text), 1) << scale;
    }
}

TEST_F(TitleFillTest, ACancelledEditorChangesNothing) {
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) cancel T)");
    lisp(L"(c:ZRVbtl)");
    EXPECT_TRUE(LispHolds(L"(= calls 1)"));
    EXPECT_TRUE(cellTexts().empty());
    EXPECT_TRUE(fieldData().empty());
    EXPECT_FALSE(tempViewLeft());
}

// An editor that is not defined changes nothing; the message names it and the setting
// that chose it, so that a user can choose the one there is.
TEST_F(TitleFillTest, AMissingEditorIsNamedWithTheSettingThatChoseIt) {
    for (const auto& [value, editor] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"1", L"qdn_kvdata3_new"}, {L"0", L"qdn_kvdata3"}}) {
        eraseEverything();
        setKavel(L"if_data_edit_new", value);
        lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) " + editor + L" nil)");
        lisp(L"(c:ZRVbtl)");
        const std::wstring said = transcript();
        EXPECT_NE(said.find(L"记录编辑器" + editor + L"没有执行"), std::wstring::npos) << said;
        EXPECT_NE(said.find(L"kavel.cfg的if_data_edit_new选择记录编辑器"), std::wstring::npos) << said;
        EXPECT_TRUE(fieldData().empty()) << value;
        EXPECT_TRUE(cellTexts().empty()) << value;
        ASSERT_EQ(lispEvaluate(kEditorStandIn), RTNORM);
    }
}

TEST_F(TitleFillTest, APreparedRecordFileIsDrawnWithoutTheEditorOnlyForABorderWithData) {
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0))");
    // Without title data the file is made again from the defaults.
    prepareRecordFile(L"名称           内容\n图样名称\n泵体\n");
    lisp(L"(setq Zrv_Btl_Edit_Data 0) (arx_ZRVbtl border) (setq Zrv_Btl_Edit_Data nil)");
    EXPECT_FALSE(LispHolds(L"calls")) << "no editor without the editor switch";
    EXPECT_EQ(cellTexts().count(L"泵体"), 0u);
    EXPECT_EQ(cellTexts().count(L"1:1"), 1u);
    // With title data the prepared file is what gets drawn and stored, as it stands.
    prepareRecordFile(L"名称           内容\n图样名称\n泵体\n图样代号\nBT-01\n");
    lisp(L"(setq Zrv_Btl_Edit_Data 0) (arx_ZRVbtl border) (setq Zrv_Btl_Edit_Data nil)");
    EXPECT_EQ(fieldData(), (std::vector<std::wstring>{L"名称           内容", L"图样名称 泵体", L"图样代号 BT-01"}));
    const auto texts = cellTexts();
    EXPECT_EQ(texts.count(L"泵体"), 1u);
    EXPECT_EQ(texts.count(L"BT-01"), 2u) << "in the title block and, as the drawing code, in the mark column";
    EXPECT_EQ(texts.count(L"1:1"), 1u) << "a field missing from the file keeps its old text";
}

TEST_F(TitleFillTest, StaleLinesGoAndTheSheetCountIsComputedAgain) {
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0))");
    lisp(L"(regapp \"qdn_title_table_data\")"
         L"(entmod (append (entget border) (list (list -3 (list \"qdn_title_table_data\" '(1002 . \"{\")"
         L"'(1000 . \"名称 内容\") '(1000 . \"旧字段 X\") '(1000 . \"折算图幅 9\") '(1000 . \"图样名称 盖\")"
         L"'(1002 . \"}\"))))))");
    lisp(L"(c:ZRVbtl)");
    const std::vector<std::wstring> stored = fieldData();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], L"名称 内容") << "the stored header is kept";
    EXPECT_EQ(std::count(stored.begin(), stored.end(), L"旧字段 X"), 0);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), L"折算图幅 0.25"), 1);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), L"图样名称 盖"), 1);
}

TEST_F(TitleFillTest, CellTextsAreSqueezedAlignedSplitAndSpreadByCharacter) {
    ASSERT_TRUE(winWriteTextFile((userData() / "trev.cfg").wstring(), L"[绘制图框]\r\n图样代号对齐=1\r\n"));
    lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图样名称\" . \"一个很长很长很长很长很长很长很长的名称\")"
         L"(\"图样代号\" . \"AB\") (\"文件编码\" . \"ABC\") (\"设计\" . \"甲\") (\"审核\" . \"乙\")))");
    lisp(L"(c:ZRVbtl)");
    auto texts = cellTexts();
    // Wider than 90 per cent of its 100-wide cell: exactly 90 wide at its height.
    const CellText& wide = texts.find(L"一个很长很长很长很长很长很长很长的名称")->second;
    EXPECT_NEAR(wide.height, 5.0, 1e-9);
    EXPECT_LT(wide.widthFactor, 1.0);
    // Left-aligned: begins 5 per cent of the width from the left edge, middle of the cell.
    const CellText& code = titleText(texts, L"AB");
    EXPECT_NEAR(code.at.x, 305.0, 1e-6);
    EXPECT_NEAR(code.at.y, 22.5, 1e-6);
    EXPECT_EQ(code.horizontal, 0);
    // The document code: one text per character, centred in thirds of the 30-wide cell.
    for (const auto& [character, x] : std::vector<std::pair<std::wstring, double>>{{L"A", 305}, {L"B", 315}, {L"C", 325}}) {
        ASSERT_EQ(texts.count(character), 1u) << character;
        EXPECT_NEAR(texts.find(character)->second.at.x, x, 1e-6) << character;
    }
    // Two fields on one cell: bands above and below its middle line, each 2 × 1.5 high.
    EXPECT_NEAR(texts.find(L"甲")->second.at.y, 10.0 + 1.5, 1e-6);
    EXPECT_NEAR(texts.find(L"乙")->second.at.y, 10.0 - 1.5, 1e-6);
    // With the second value empty the first is centred in the whole cell.
    lisp(L"(setq edits '((\"审核\" . \"\")))");
    lisp(L"(c:ZRVbtl)");
    texts = cellTexts();
    EXPECT_EQ(texts.count(L"乙"), 0u);
    EXPECT_NEAR(texts.find(L"甲")->second.at.y, 10.0, 1e-6);
}

TEST_F(TitleFillTest, TheMarkColumnIsFilledAgainFromTheTitleDataAndTurned) {
    for (const auto& [turn, rotation] : std::vector<std::pair<std::wstring, double>>{{L"0", M_PI}, {L"1", M_PI / 2}}) {
        eraseEverything();
        lisp(L"(setq border (mkborder 1.0 \"" + turn + L"\" 0.0) edits '((\"图样代号\" . \"ABC-01\")))");
        lisp(L"(c:ZRVbtl)");
        EXPECT_EQ(fieldData(L"QDN_MARK_COL_data"), (std::vector<std::wstring>{L"名称           内容", L"图号 ABC-01"}))
            << turn;
        const auto texts = cellTexts();
        ASSERT_EQ(texts.count(L"ABC-01"), 2u) << "the title's and the mark column's";
        int turned = 0;
        for (auto [it, end] = texts.equal_range(L"ABC-01"); it != end; ++it) {
            turned += std::fabs(it->second.rotation - rotation) < 1e-9;
        }
        EXPECT_EQ(turned, 1) << turn;
    }
}

TEST_F(TitleFillTest, WithSeveralBordersOneIsPickedAndAPickThatIsNoBorderIsRefused) {
    lisp(L"(setq first (mkborder 1.0 \"0\" 0.0) border (mkborder 1.0 \"0\" 500.0) edits '((\"图样名称\" . \"右\")))");
    lisp(L"(entmake '((0 . \"LINE\") (10 0.0 -50.0 0.0) (11 100.0 -50.0 0.0)))");
    answer({InputEntry::makePickAt(10, -50), InputEntry::makePickAt(710, 148.5)});
    lisp(L"(c:ZRVbtl)");
    EXPECT_NE(transcript().find(L"在这个图中有2个图框，请选取需要填写标题栏的图框："), std::wstring::npos) << transcript();
    EXPECT_NE(transcript().find(L"您选择的图形不是图框，请重新选择"), std::wstring::npos);
    EXPECT_EQ(fieldData().size(), 10u) << "the picked border is filled";
    EXPECT_TRUE(fieldData(L"qdn_title_table_data", L"first").empty());
    // No pick, and yes to quitting: nothing changes.
    answer({InputEntry::makeCancel(), InputEntry::makeDialogAction(L"accept")});
    lisp(L"(setq calls nil) (c:ZRVbtl)");
    EXPECT_FALSE(LispHolds(L"calls"));
}

TEST_F(TitleFillTest, AnAttributeTitleBlockTakesTheEditedValuesByExactTag) {
    setKavel(L"if_border_att", L"0");
    lisp(L"(entmake '((0 . \"BLOCK\") (2 . \"ATB\") (10 0.0 0.0 0.0) (70 . 2)))"
         L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 50.0 0.0 0.0)))(entmake '((0 . \"ENDBLK\")))");
    for (const wchar_t* y : {L"0.0", L"100.0"})
        lisp(std::wstring(L"(entmake '((0 . \"INSERT\") (2 . \"ATB\") (66 . 1) (10 0.0 ") + y + L" 0.0)))"
             L"(entmake '((0 . \"ATTRIB\") (10 0.0 " + y + L" 0.0) (40 . 3.5) (1 . \"旧\") (2 . \"图名\") (70 . 0)))"
             L"(entmake '((0 . \"ATTRIB\") (10 0.0 " + y + L" 0.0) (40 . 3.5) (1 . \"x\") (2 . \"tuhao\") (70 . 0)))"
             L"(entmake '((0 . \"SEQEND\")))");
    // The editor answers with a name line in upper case for the lower-case tag.
    lisp(L"(defun qdn_kvdata3 (caption path flag / f) (setq seen (list caption flag) offered path)"
         L"(setq f (open path \"w\")) (foreach l '(\"名称        内容\" \"图名\" \"新\" \"TUHAO\" \"y\") (write-line l f))"
         L"(close f) '(\"ok\"))");
    answer({InputEntry::makePickAt(25, 0)});
    lisp(L"(c:ZRVbtl)");
    EXPECT_TRUE(LispHolds(L"(equal seen '(\"数据处理\" 1))"));
    lisp(L"(defun attvals (y / ss i e b out) (setq ss (ssget \"X\" '((0 . \"INSERT\"))) i 0 out \"\")"
         L"(while (< i (sslength ss)) (setq e (ssname ss i)) (if (= (caddr (assoc 10 (entget e))) y) (setq b e))"
         L"(setq i (1+ i))) (setq e (entnext b))"
         L"(repeat 2 (setq out (strcat out (cdr (assoc 1 (entget e))) \" \") e (entnext e))) out)");
    auto values = [](const wchar_t* y) { return LispText(std::wstring(L"(attvals ") + y + L")"); };
    EXPECT_EQ(values(L"0.0"), L"新 x ") << "the tag in another case is not changed";
    EXPECT_EQ(values(L"100.0"), L"旧 x ") << "only the picked block changes";
}

// A fill replaces the marked texts whose alignment points lie in its cells and no others:
// not the text of the border beside it that reaches over its cells, and also an old text
// on a layer turned off or frozen, which no selection over the cells sees.
TEST_F(TitleFillTest, ARefillReplacesTheTextsInItsOwnCellsOnly) {
    int n = 0;
    for (const wchar_t* hidden : {L"(62 . 7) (70 . 0)", L"(62 . -7) (70 . 0)", L"(62 . 7) (70 . 1)"}) {
        eraseEverything();
        const std::wstring name = L"HID" + std::to_wstring(++n);
        lisp(L"(setq first (mkborder 1.0 \"0\" 0.0) border (mkborder 1.0 \"0\" 420.0) edits '((\"图样名称\" . \"轴\")))");
        answer({InputEntry::makePickAt(210, 148.5)});
        lisp(L"(c:ZRVbtl)");
        // A long marked text of the second border's weight cell, drawn over the first's cells.
        lisp(L"(regapp \"qdn_tk_table_data\")"
             L"(entmake (list '(0 . \"TEXT\") '(10 622.0 10.0 0.0) '(11 622.0 10.0 0.0) '(40 . 100.0)"
             L"'(1 . \"WWWWWWWWWW\") '(72 . 1) '(73 . 2)"
             L"(list -3 (list \"qdn_tk_table_data\" '(1002 . \"{\") '(1070 . 1) '(1002 . \"}\")))))");
        // The first fill's name text moved onto a layer that is shown, off or frozen.
        lisp(std::wstring(L"(entmake '((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\") (100 . \"AcDbLayerTableRecord\")"
                          L"(2 . \"") + name + L"\") " + hidden + L"))"
             L"(setq ss (ssget \"X\" '((1 . \"轴\"))) e (ssname ss 0))"
             L"(entmod (subst '(8 . \"" + name + L"\") (assoc 8 (entget e)) (entget e)))");
        lisp(L"(setq edits '((\"图样名称\" . \"盖\")))");
        answer({InputEntry::makePickAt(210, 148.5)});
        lisp(L"(c:ZRVbtl)");
        const auto texts = cellTexts();
        EXPECT_EQ(texts.count(L"轴"), 0u) << hidden;
        EXPECT_EQ(texts.count(L"盖"), 1u) << hidden;
        EXPECT_EQ(texts.count(L"WWWWWWWWWW"), 1u) << hidden;
        EXPECT_EQ(texts.count(L"1:1"), 1u) << hidden << ": one scale text, the first border's";
    }
}

}  // namespace
