// Typed tables through the loaded module: ZrvXgBg fills a table of a type through the
// record-editor stand-in (defaults from the type's default-value file), offers the texts
// now in the cells when filled again, and names a wrong argument or a missing table.
#include "draftcmd/tools/border_fill_fixture.h"

namespace {

// (mktable dx): a ZrvYaLiTable insert with two cells, shifted by dx.
constexpr const wchar_t* kMakeTable = LR"(
(defun mktable (offset)
  (setq dx offset)
  (regapp "ZrvYaLiTable")
  (entmake (list '(0 . "INSERT") '(2 . "BORDER") (list 10 dx 0.0 0.0)
    (list -3 (layout "ZrvYaLiTable" (list (cell "压力" "3.5" 0.0 0.0 40.0 10.0) (cell "温度" "3.5" 40.0 0.0 80.0 10.0))))))
  (entlast))
(defun qdn_kvdata3_new (caption path flag / f line lines prev)
  (setq seen (list caption flag) offered nil)
  (setq f (open path "r"))
  (while (setq line (read-line f)) (setq offered (cons line offered)))
  (close f)
  (setq offered (reverse offered) f (open path "w"))
  (foreach line offered
    (write-line (if (and prev (assoc prev edits)) (cdr (assoc prev edits)) line) f)
    (setq prev line))
  (close f)
  offered)
)";

class TypedTableTest : public BorderFillTest {
protected:
    void SetUp() override {
        BorderFillTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, which would be pointless
        // without these functions.
        ASSERT_EQ(lispEvaluate(kMakeTable), RTNORM);
    }
};

TEST_F(TypedTableTest, FilledThroughTheEditorFromTheTypesDefaults) {
    // Only 温度 gets a default, so the test covers a field with one and a field without.
    ASSERT_TRUE(winWriteTextFile((support() / "ZrvYaLiTable_default_va.txt").wstring(), L"温度 20℃\n"));
    lisp(L"(setq table (mktable 0.0) edits '((\"压力\" . \"1.6MPa\")))");
    lisp(L"(ZrvXgBg \"ZrvYaLiTable\" \"ZrvYaLiTable_data\" table)");
    // The flag is 0 for this type; FillTable passes 1 just for qdn_title_table.
    EXPECT_TRUE(LispHolds(L"(equal seen '(\"数据处理\" 0))"));
    EXPECT_TRUE(LispHolds(L"(equal offered '(\"名称           内容\" \"压力\" \"\" \"温度\" \"20℃\"))"));
    EXPECT_EQ(fieldData(L"ZrvYaLiTable_data", L"table"),
              (std::vector<std::wstring>{L"名称           内容", L"压力 1.6MPa", L"温度 20℃"}));
    // The suffix appears twice because the marker is the data application plus _data, and the
    // application's name already ends that way.
    const auto texts = cellTexts(L"ZrvYaLiTable_data_data");
    ASSERT_EQ(texts.count(L"1.6MPa"), 1u);
    // Texts sit in the middle of their cells: the first spans 0 to 40, giving 20, and the second
    // 40 to 80, giving 60.
    EXPECT_NEAR(texts.find(L"1.6MPa")->second.at.x, 20.0, 1e-6);
    EXPECT_NEAR(texts.find(L"20℃")->second.at.x, 60.0, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(support() / "ZrvYaLiTable.dat"));
}

TEST_F(TypedTableTest, ATextChangedByHandIsWhatTheEditorIsOffered) {
    lisp(L"(setq table (mktable 0.0) edits '((\"压力\" . \"1.6MPa\") (\"温度\" . \"20\")))");
    lisp(L"(ZrvXgBg \"ZrvYaLiTable\" \"ZrvYaLiTable_data\" table)");
    // Changes the drawn text from 20 to 25 but not the table's xdata, which still says 20. The two
    // sources now differ, so the next offer shows which of them was read.
    lisp(L"(setq text (ssname (ssget \"X\" '((1 . \"20\"))) 0) e (entget text))"
         L"(entmod (subst '(1 . \"25\") (assoc 1 e) e))");
    // Only one table of the type: it is found without a pick.
    lisp(L"(setq edits nil) (ZrvXgBg \"ZrvYaLiTable\" \"ZrvYaLiTable_data\")");
    EXPECT_TRUE(LispHolds(L"(equal offered '(\"名称           内容\" \"压力\" \"1.6MPa\" \"温度\" \"25\"))"));
    EXPECT_EQ(fieldData(L"ZrvYaLiTable_data", L"table"),
              (std::vector<std::wstring>{L"名称           内容", L"压力 1.6MPa", L"温度 25"}));
    // Two texts after two fills: the second fill replaced the first one's texts and did not stack
    // new ones on them.
    EXPECT_EQ(cellTexts(L"ZrvYaLiTable_data_data").size(), 2u);
}

TEST_F(TypedTableTest, WrongArgumentsAndMissingTablesAreReported) {
    // The three calls stop at successive checks: a type that is no string, a data application that
    // is nil, and valid names in a drawing without such a table.
    for (const auto& [call, message] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"(ZrvXgBg 1 \"ZrvYaLiTable_data\")", L"1.没有输入表格的类型。"},
             {L"(ZrvXgBg \"ZrvYaLiTable\" nil)", L"2.没有输入表格的类型。"},
             {L"(ZrvXgBg \"ZrvYaLiTable\" \"ZrvYaLiTable_data\")", L"没有找到该类型(ZrvYaLiTable)的表格。"}}) {
        lisp(call);
        EXPECT_NE(transcript().find(message), std::wstring::npos) << call;
    }
    EXPECT_FALSE(LispHolds(L"seen"));
}

TEST_F(TypedTableTest, APlacedTableIsDraggedIntoPlaceAndFilled) {
    // The definition drawing: the cell layout on an entity at the origin; the table drawing:
    // its lines.
    lisp(L"(mktable 0.0)");
    const std::wstring definition = (support() / "yali_def.dwg").wstring(), table = (support() / "yali_tab.dwg").wstring();
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, definition.c_str(), RTNONE), RTNORM);
    // Emptied between the two saves so that the table drawing holds its line and not the layout
    // insert as well.
    eraseEverything();
    lisp(L"(entmake '((0 . \"LINE\") (10 0.0 10.0 0.0) (11 80.0 10.0 0.0)))");
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, table.c_str(), RTNONE), RTNORM);
    eraseEverything();

    lisp(L"(setq edits '((\"压力\" . \"2MPa\")))");
    // The input is queued before the call because the drag consumes it while ZrvTxBg runs; the
    // pick at 100,50 ends the drag.
    answer({InputEntry::makeCursorMove(10, 10), InputEntry::makeCursorMove(20, 20), InputEntry::makeCursorMove(30, 30),
            InputEntry::makePickAt(100, 50)});
    // Bare file names are enough, as both drawings lie in the support folder, where the file
    // search finds them.
    lisp(L"(ZrvTxBg \"ZrvYaLiTable\" \"yali_def.dwg\" \"yali_tab.dwg\")");
    lisp(L"(setq table (ssname (ssget \"X\" '((-3 (\"ZrvYaLiTable\")))) 0))");
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget table))) '(100.0 50.0 0.0))"));
    // This test writes no defaults file, so 温度 is stored with an empty value, which leaves the
    // space after its name.
    EXPECT_EQ(fieldData(L"ZrvYaLiTable_data", L"table"),
              (std::vector<std::wstring>{L"名称           内容", L"压力 2MPa", L"温度 "}));
    const auto texts = cellTexts(L"ZrvYaLiTable_data_data");
    ASSERT_EQ(texts.count(L"2MPa"), 1u);
    EXPECT_NEAR(texts.find(L"2MPa")->second.at.x, 120.0, 1e-6) << "in its cell, which moved with the table";
    // The cell is 10 high, so its middle at 5 plus the picked 50 gives 55.
    EXPECT_NEAR(texts.find(L"2MPa")->second.at.y, 55.0, 1e-6);

    // A definition drawing without the type's layout.
    eraseEverything();
    // Both files exist, but the layout in the definition is stored under ZrvYaLiTable, so the
    // search for the other type finds nothing and no table is built.
    lisp(L"(ZrvTxBg \"ZrvJiaTaoTable\" \"yali_def.dwg\" \"yali_tab.dwg\")");
    EXPECT_NE(transcript().find(L"没有找到表格的填写数据。"), std::wstring::npos);
}

}  // namespace
