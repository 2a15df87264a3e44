// The title-block fill through the loaded module: c:ZRVbtl with a LISP stand-in of the
// record editor that edits the record file, arx_ZRVbtl on a prepared record file, the
// texts in their cells (squeezed, left-aligned, split cells, the document code), the mark
// column filled again from the title data, and the attribute title block.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/tools/field_data.h"
#include "ge/point3d.h"
#include "lispkit/xdata_kit.h"
#include "win/text_files.h"

namespace {

// A LISP stand-in of the record editor: records its arguments, replaces the value line
// after each name listed in `edits` and returns the lines it read; `cancel` set answers
// nil without touching the file.
constexpr const wchar_t* kEditorStandIn = LR"(
(defun qdn_kvdata3_new (caption path flag / f line lines prev)
  (setq seen (list caption flag) calls (1+ (if calls calls 0)))
  (if cancel nil
    (progn
      (setq f (open path "r"))
      (while (setq line (read-line f)) (setq lines (cons line lines)))
      (close f)
      (setq lines (reverse lines) f (open path "w"))
      (foreach line lines
        (write-line (if (and prev (assoc prev edits)) (cdr (assoc prev edits)) line) f)
        (setq prev line))
      (close f)
      lines)))
(defun qdn_kvdata3 (caption path flag) (qdn_kvdata3_new caption path flag))
)";

// A border of sheet A3 at the origin; its title block layout has the fields below.
constexpr const wchar_t* kMakeBorder = LR"(
(defun mkborder (scale turn)
  (regapp "QDN_TK_DATA") (regapp "qdn_title_table") (regapp "QDN_MARK_COL")
  (entmake (list '(0 . "INSERT") '(2 . "BORDER") '(10 0.0 0.0 0.0)
    (list -3
      (list "QDN_TK_DATA" '(1002 . "{") '(1000 . "A3") '(1040 . 420.0) '(1040 . 297.0) '(1000 . "-")
            (cons 1040 scale) '(1000 . "") '(1000 . "") (cons 1000 turn) '(1002 . "}"))
      (list "qdn_title_table" '(1002 . "{")
            '(1000 . "图样名称") '(1000 . "5") '(1011 300.0 30.0 0.0) '(1011 400.0 45.0 0.0)
            '(1000 . "图样代号") '(1000 . "5") '(1011 300.0 15.0 0.0) '(1011 400.0 30.0 0.0)
            '(1000 . "比例") '(1000 . "3.5") '(1011 260.0 15.0 0.0) '(1011 280.0 25.0 0.0)
            '(1000 . "折算图幅") '(1000 . "3.5") '(1011 280.0 15.0 0.0) '(1011 300.0 25.0 0.0)
            '(1000 . "文件编码") '(1000 . "3.5") '(1011 300.0 5.0 0.0) '(1011 330.0 15.0 0.0)
            '(1000 . "设计") '(1000 . "2") '(1011 235.0 5.0 0.0) '(1011 260.0 15.0 0.0)
            '(1000 . "审核") '(1000 . "2") '(1011 260.0 15.0 0.0) '(1011 235.0 5.0 0.0)
            '(1002 . "}"))
      (list "QDN_MARK_COL" '(1002 . "{")
            '(1000 . "图号") '(1000 . "5") '(1011 5.0 250.0 0.0) '(1011 75.0 262.0 0.0)
            '(1002 . "}")))))
  (entlast))
)";

struct CellText {
    std::wstring text;
    AcGePoint3d at;  // alignment point
    double height = 0, widthFactor = 1, rotation = 0;
    int horizontal = 0;
};

class TitleFillTest : public DraftModuleTest {
protected:
    void PrepareInstall() override { std::filesystem::remove(support() / "cogsheet24.arx"); }
    void SetUp() override {
        DraftModuleTest::SetUp();
        ASSERT_EQ(lispEvaluate(L"(entmake '((0 . \"BLOCK\") (2 . \"BORDER\") (10 0.0 0.0 0.0) (70 . 0)))"
                               L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 420.0 297.0 0.0)))"
                               L"(entmake '((0 . \"ENDBLK\")))"),
                  RTNORM);
        ASSERT_EQ(lispEvaluate(kEditorStandIn), RTNORM);
        ASSERT_EQ(lispEvaluate(kMakeBorder), RTNORM);
    }
    std::filesystem::path recordFile() const { return support() / "title_table.dat"; }

    static void lisp(const std::wstring& expression) { ASSERT_EQ(lispEvaluate(expression), RTNORM) << expression; }

    // The border's stored lines of the data application.
    static std::vector<std::wstring> fieldData(const wchar_t* app = L"qdn_title_table_data") {
        resbuf* border = nullptr;
        lispEvaluate(L"border", &border);
        std::vector<std::wstring> lines;
        if (border && border->restype == RTENAME) {
            resbuf* xdata = GetXDataOf(border->resval.rlname, app);
            if (xdata) lines = ReadFieldData(xdata);
            acutRelRb(xdata);
        }
        acutRelRb(border);
        return lines;
    }
    // The texts marked as border table texts, by content.
    static std::multimap<std::wstring, CellText> cellTexts() {
        std::multimap<std::wstring, CellText> texts;
        resbuf* filter = acutBuildList(-3, 1001, L"qdn_tk_table_data", 0);
        ads_name set;
        const bool any = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
        acutRelRb(filter);
        if (!any) return texts;
        Adesk::Int32 n = 0;
        acedSSLength(set, &n);
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name e;
            acedSSName(set, i, e);
            resbuf* list = acdbEntGet(e);
            CellText t;
            for (resbuf* rb = list; rb; rb = rb->rbnext) {
                if (rb->restype == 1) t.text = rb->resval.rstring;
                if (rb->restype == 11) t.at.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
                if (rb->restype == 40) t.height = rb->resval.rreal;
                if (rb->restype == 41) t.widthFactor = rb->resval.rreal;
                if (rb->restype == 50) t.rotation = rb->resval.rreal;
                if (rb->restype == 72) t.horizontal = rb->resval.rint;
            }
            acutRelRb(list);
            texts.emplace(t.text, t);
        }
        acedSSFree(set);
        return texts;
    }
    static bool tempViewLeft() {
        resbuf* view = acdbTblSearch(L"VIEW", L"zrv_tempt_view", 0);
        acutRelRb(view);
        return view != nullptr;
    }
    static void eraseEverything() {
        ads_name set;
        if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM) return;
        Adesk::Int32 n = 0;
        acedSSLength(set, &n);
        for (Adesk::Int32 i = 0; i < n; ++i) {
            ads_name e;
            if (acedSSName(set, i, e) == RTNORM) acdbEntDel(e);
        }
        acedSSFree(set);
    }
    // The text of the title block (below the mark column) with the content.
    static const CellText& titleText(const std::multimap<std::wstring, CellText>& texts, const std::wstring& content) {
        static const CellText none;
        for (auto [it, end] = texts.equal_range(content); it != end; ++it)
            if (it->second.at.y < 100.0) return it->second;
        return none;
    }
    void prepareRecordFile(const std::wstring& lines) { ASSERT_TRUE(winWriteTextFile(recordFile().wstring(), lines)); }
};

TEST_F(TitleFillTest, TheRecordEditorEditsTheDefaultsAndTheValuesAreDrawnAndStored) {
    lisp(L"(setq border (mkborder 2.0 \"0\") edits '((\"图样名称\" . \"齿轮轴\") (\"设计\" . \"张三\")))");
    lisp(L"(c:ZRVbtl)");
    EXPECT_TRUE(LispHolds(L"(equal seen '(\"数据处理\" 1))")) << "the title block's editor call offers other drawings";
    // The file the editor got was made from the defaults and the border's own values.
    const std::vector<std::wstring> stored = fieldData();
    const std::vector<std::wstring> expected = {L"名称           内容", L"图样名称 齿轮轴", L"图样代号 ", L"比例 1:2",
                                                L"折算图幅 0.25",     L"文件编码 ",       L"设计 张三", L"审核 "};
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
    EXPECT_EQ(again.size(), 4u) << "轴, 1:2, 0.25 and 张三";
}

TEST_F(TitleFillTest, TheScaleFieldShowsTheBordersScale) {
    for (const auto& [scale, text] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"2.5", L"1:2.5"}, {L"0.25", L"4:1"}, {L"1.00005", L"1:1"}, {L"1.5", L"1:1.5"}}) {
        eraseEverything();
        lisp(L"(setq border (mkborder " + scale + L" \"0\"))");
        lisp(L"(c:ZRVbtl)");
        EXPECT_EQ(cellTexts().count(text), 1u) << scale;
        const std::vector<std::wstring> stored = fieldData();
        EXPECT_EQ(std::count(stored.begin(), stored.end(), L"比例 " + text), 1) << scale;
    }
}

TEST_F(TitleFillTest, ACancelledEditorChangesNothing) {
    lisp(L"(setq border (mkborder 1.0 \"0\") cancel T)");
    lisp(L"(c:ZRVbtl)");
    EXPECT_TRUE(LispHolds(L"(= calls 1)"));
    EXPECT_TRUE(cellTexts().empty());
    EXPECT_TRUE(fieldData().empty());
    EXPECT_FALSE(tempViewLeft());
}

TEST_F(TitleFillTest, APreparedRecordFileIsDrawnWithoutTheEditorOnlyForABorderWithData) {
    lisp(L"(setq border (mkborder 1.0 \"0\"))");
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
    lisp(L"(setq border (mkborder 1.0 \"0\"))");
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
    lisp(L"(setq border (mkborder 1.0 \"0\") edits '((\"图样名称\" . \"一个很长很长很长很长很长很长很长的名称\")"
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
        lisp(L"(setq border (mkborder 1.0 \"" + turn + L"\") edits '((\"图样代号\" . \"ABC-01\")))");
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

}  // namespace
