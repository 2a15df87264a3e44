// Taking result rows into the annotation-parameter table and refreshing it, over a result
// list of three small tabs: plain rows, the span pair, the deviations kept aside, the
// combined centre distance, the mating drawing number, replacing the focus row.
#include "cogsheet/involute/parameter_table.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Runs the parameter table's free functions without a dialog, over an in-memory result list and
// scripted answers to the replace question. A test starts from the three tabs filled in SetUp,
// imitates clicks with pick, then checks the table rows, the focus, the current tab and the
// deviation globals. Clicks build on one another, because table, list and globals keep their state
// within a test; assigning an empty table starts over. Focus rows count from 1, with 0 as the
// header, so focus row n is rows[n - 1].
ResultRow R(const wchar_t* name, const wchar_t* symbol, const wchar_t* value, const wchar_t* remark = L"") {
    return {name, symbol, value, L"", remark};
}

class ThreeTabs : public ResultList {
public:
    std::vector<ResultRow> tabs[3];
    int tab = 0, selected = -1;
    int currentTab() const override { return tab; }
    // Leaves selected as it is. The three tabs share one selection, so code that selects a row on
    // another tab has to put the old one back.
    void switchTo(int t) override { tab = t; }
    const std::vector<ResultRow>& rows() const override { return tabs[tab]; }
    int selection() const override { return selected; }
    void select(int row) override { selected = row; }
};

class Answers : public TablePrompts {
public:
    int exists = 0;
    std::deque<bool> replies;
    void recordExists() override { ++exists; }
    // Takes the replies in the order queued. A test must queue one for each question it expects,
    // since front() on an empty deque is undefined; a test that queues none relies on no question
    // being asked.
    bool askReplace() override {
        const bool yes = replies.front();
        replies.pop_front();
        return yes;
    }
};

class ParameterTableRows : public ::testing::Test {
protected:
    void SetUp() override {
        // These globals outlive the fixture, so without the reset a text left by one test could
        // satisfy the checks of the next.
        g_strSpcX = g_strXpcX = g_strSpcD = g_strXpcD = L"";
        // Rows 3 and 4 share the symbol Z and row 5 has no value, so the mate's tooth count has to
        // be found through the other rows.
        list.tabs[0] = {R(L"模数", L"m", L"2"), R(L"中心距", L"a", L"60"), R(L"小齿轮参数", L"", L""),
                        R(L"齿数", L"Z", L"20", L"小齿轮"), R(L"配对轮齿数", L"Z", L"40", L"大齿轮"),
                        R(L"配偶图号", L"", L"")};
        // Row 0 belongs to the centre distance. Rows 1 and 2 are the pinion's upper and lower
        // deviation, rows 3 and 4 the gear's under the same names, so the remark tells them apart.
        list.tabs[1] = {R(L"中心距极限偏差", L"fa", L"±0.023"),
                        R(L"公法线平均长度极限上偏差", L"Ewms", L"-0.1", L"小齿轮"),
                        R(L"公法线平均长度极限下偏差", L"Ewmi", L"-0.2", L"小齿轮"),
                        R(L"公法线平均长度极限上偏差", L"Ewms", L"-0.15", L"大齿轮"),
                        R(L"公法线平均长度极限下偏差", L"Ewmi", L"-0.25", L"大齿轮")};
        std::vector<ResultRow>& m = list.tabs[2];
        // Filler keeps the pinion's block at rows 0 to 2 apart from the gear's at 10 to 12.
        m.assign(20, R(L"其它", L"-", L"0"));
        m[0] = R(L"小齿轮测量参数", L"", L"");
        m[1] = R(L"跨测齿数", L"K", L"3", L"小齿轮");
        m[2] = R(L"公法线长度", L"Wk", L"22.98", L"小齿轮");
        m[10] = R(L"大齿轮测量参数", L"", L"");
        m[11] = R(L"跨测齿数", L"K", L"5", L"大齿轮");
        m[12] = R(L"公法线长度", L"Wk", L"38.1", L"大齿轮");
    }
    // Sets tab and selection before the call, because AddResultToTable gets no row argument and
    // has to read both from the list.
    void pick(int tab, int row) {
        list.tab = tab;
        list.selected = row;
        AddResultToTable(table, list, answers);
    }
    std::vector<CString> names() const {
        std::vector<CString> out;
        for (const TableRow& r : table.rows) out.push_back(r.name);
        return out;
    }
    ThreeTabs list;
    Answers answers;
    ParameterTable table;
};

TEST_F(ParameterTableRows, PlainRowsTwiceAndThenAnother) {
    pick(0, 0);
    pick(0, 0);
    // The second click on the module finds the row already there: one notice, no second row, and
    // the focus on it.
    EXPECT_EQ(answers.exists, 1);
    EXPECT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.focusRow, 1);
    EXPECT_EQ(table.focusColumn, 3);
    // The focus now names row 1: another row asks; No appends and clears the focus.
    answers.replies = {false};
    pick(0, 3);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].remark, CString(L"小齿轮"));
    EXPECT_EQ(table.focusRow, -1);
    // No selection: nothing taken.
    pick(0, -1);
    EXPECT_EQ(table.rows.size(), 2u);
}

TEST_F(ParameterTableRows, SpanPairComesInTheClickedOrderWithItsDeviations) {
    // Row 2 is the length, so it comes first and its span teeth follow; row 11 below is the span
    // teeth, and the order turns round.
    pick(2, 2);
    ASSERT_EQ(names(), (std::vector<CString>{L"公法线长度", L"跨测齿数"}));
    EXPECT_EQ(table.rows[1].remark, CString(L"小齿轮"));
    // Taken from rows 1 and 2 of the tolerance tab, although the click was on the measurement tab.
    EXPECT_EQ(g_strSpcX, CString(L"-0.1"));
    EXPECT_EQ(g_strXpcX, CString(L"-0.2"));
    EXPECT_EQ(list.tab, 2) << "the measurement tab is current again";
    EXPECT_EQ(list.selected, 2);
    table = {};
    pick(2, 11);
    EXPECT_EQ(names(), (std::vector<CString>{L"跨测齿数", L"公法线长度"}));
    EXPECT_EQ(g_strSpcD, CString(L"-0.15"));
}

TEST_F(ParameterTableRows, DeviationRowBringsTheSpanPairOrFindsIt) {
    pick(1, 4);
    EXPECT_EQ(g_strXpcD, CString(L"-0.25"));
    EXPECT_EQ(g_strSpcD, CString(L"-0.15")) << "the row above the lower deviation";
    ASSERT_EQ(names(), (std::vector<CString>{L"跨测齿数", L"公法线长度"}));
    // The 5 is the gear's span teeth from row 11 of the measurement tab, not the pinion's 3.
    EXPECT_EQ(table.rows[0].value, CString(L"5"));
    EXPECT_EQ(list.tab, 1);
    // Again, with the gear's span teeth in the table: found, texts kept.
    g_strXpcD = L"kept";
    pick(1, 4);
    EXPECT_EQ(answers.exists, 1);
    EXPECT_EQ(table.focusRow, 1);
    EXPECT_EQ(g_strXpcD, CString(L"kept"));
}

TEST_F(ParameterTableRows, CombinedCentreDistanceWithOrWithoutTheSign) {
    pick(0, 1);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].name, CString(L"齿轮副中心距及其极限偏差"));
    EXPECT_EQ(table.rows[0].code, CString(L"a±fa"));
    EXPECT_EQ(table.rows[0].value, CString(L"60±0.023"));
    EXPECT_EQ(list.tab, 0);
    // The 2008 list's deviation has no sign; taken from the tolerance tab.
    list.tabs[1][0].value = L"0.023";
    table = {};
    pick(1, 0);
    EXPECT_EQ(table.rows[0].value, CString(L"60±0.023"));
    // With the focus on the combined row, the centre distance is refused after Yes.
    table.focusRow = 1;
    // The question about replacing comes before the search for a duplicate, so even a Yes ends in
    // the notice and the table keeps its single row.
    answers.replies = {true};
    pick(0, 1);
    EXPECT_EQ(answers.exists, 1);
    EXPECT_EQ(table.rows.size(), 1u);
}

// No deviation known (no grade chosen, or no tolerance row): the centre distance stands
// alone, without a "±" that nothing follows, when taken and when refreshed.
TEST_F(ParameterTableRows, CombinedCentreDistanceWithoutADeviationHasNoSign) {
    // An empty text and a bare sign must both count as no deviation.
    for (const wchar_t* deviation : {L"", L"±"}) {
        table = {};
        list.tabs[1][0].value = deviation;
        pick(0, 1);
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].value, CString(L"60")) << deviation;
        list.tabs[0][1].value = L"61";
        RefreshTableFromResults(table, list);
        EXPECT_EQ(table.rows[0].value, CString(L"61")) << deviation;
        // The row still has to be recognised as the combined one while it shows a plain 61,
        // otherwise the deviation could not join it here.
        list.tabs[1][0].value = L"0.03";
        RefreshTableFromResults(table, list);
        EXPECT_EQ(table.rows[0].value, CString(L"61±0.03"));
        // Puts the distance back for the second pass, whose first check expects 60 again.
        list.tabs[0][1].value = L"60";
    }
    // Row 0 of this tab is now the pinion's upper deviation of -0.1; a look-up by position would
    // attach that to the 60.
    list.tabs[1].erase(list.tabs[1].begin());
    table = {};
    pick(0, 1);
    EXPECT_EQ(table.rows[0].value, CString(L"60")) << "no deviation row in the list";
}

TEST_F(ParameterTableRows, MatingDrawingNumberBringsTheMatesToothCount) {
    struct Case {
        bool small, large;
        const wchar_t* count;
    };
    // The count belongs to the gear that is not in the table: with the pinion's 20 present it is
    // 40, with the gear's 40 present it is 20. With both or neither the mate is undecided and the
    // value stays empty.
    for (const Case& c : {Case{true, false, L"40"}, Case{false, true, L"20"}, Case{true, true, L""},
                          Case{false, false, L""}}) {
        table = {};
        if (c.small) pick(0, 3);
        if (c.large) pick(0, 4);
        pick(0, 5);
        // At least the drawing number and the count it brings; the check also guards the back()
        // calls below.
        ASSERT_GE(table.rows.size(), 2u);
        EXPECT_EQ(table.rows.back().name, CString(L"齿数"));
        EXPECT_EQ(table.rows.back().value, CString(c.count)) << c.small << c.large;
        // The empty remark sets the mate's count apart from tooth counts taken from the list,
        // which name their gear.
        EXPECT_TRUE(table.rows.back().remark.IsEmpty());
    }
}

TEST_F(ParameterTableRows, ReplacingRowTwoByTheMatingDrawingNumber) {
    for (int row : {0, 1, 3}) pick(0, row);
    pick(2, 1);  // span pair: four data rows
    ASSERT_EQ(table.rows.size(), 5u);
    // Drops the length of the span pair and leaves module, combined centre distance, pinion teeth
    // and span teeth.
    table.rows.pop_back();
    // Focus row 2 is the combined centre distance. After Yes the drawing number takes its place
    // and the mate's count is inserted below it, so four rows become five and the pinion's tooth
    // count moves to fourth.
    table.focusRow = 2;
    answers.replies = {true};
    pick(0, 5);
    EXPECT_EQ(names(), (std::vector<CString>{L"模数", L"配偶图号", L"齿数", L"齿数", L"跨测齿数"}));
    EXPECT_EQ(table.focusRow, 2) << "the focus stays on the replaced row";
}

TEST_F(ParameterTableRows, RefreshFollowsTheListsAndKeepsRowsTheyDoNotHold) {
    pick(0, 1);
    pick(0, 3);
    pick(2, 1);
    // Rows 0 to 3 are now the combined distance, the pinion's teeth, its span teeth and its
    // length; this fifth one has no counterpart in the lists.
    table.rows.push_back({L"自填", L"x", L"typed", L""});
    list.tabs[0][1].value = L"61";
    list.tabs[0][3].value = L"21";
    list.tabs[1][0].value = L"0.03";
    list.tabs[1][1].value = L"-0.11";
    list.tabs[2][2].value = L"23.5";
    RefreshTableFromResults(table, list);
    EXPECT_EQ(table.rows[0].value, CString(L"61±0.03"));
    EXPECT_EQ(table.rows[1].value, CString(L"21"));
    EXPECT_EQ(table.rows[3].value, CString(L"23.5"));
    EXPECT_EQ(table.rows[4].value, CString(L"typed"));
    EXPECT_EQ(g_strSpcX, CString(L"-0.11"));
    // The last click left tab 2 current. Unlike taking a row, the refresh does not return there.
    EXPECT_EQ(list.tab, 1);
}

TEST_F(ParameterTableRows, RowMenuAndMoveSpin) {
    const auto rows = [](std::initializer_list<const wchar_t*> names) {
        ParameterTable t;
        // The common pinion remark makes these rows partners of one another where their names fit.
        for (const wchar_t* n : names) t.rows.push_back({n, L"", L"", L"小齿轮"});
        return t;
    };
    // An empty row at focus row 3 of five; without a focus at the end.
    ParameterTable t = rows({L"a", L"b", L"c", L"d", L"e"});
    t.focusRow = 3;
    InsertRowAtFocus(t);
    ASSERT_EQ(t.rows.size(), 6u);
    // The new row takes index 2, that of focus row 3, and pushes "c" to index 3.
    EXPECT_TRUE(t.rows[2].name.IsEmpty());
    EXPECT_EQ(t.rows[3].name, CString(L"c"));
    t.focusRow = -1;
    InsertRowAtFocus(t);
    EXPECT_TRUE(t.rows.back().name.IsEmpty());

    // Partners: the span teeth take their gear's base tangent length only.
    t = rows({L"跨测齿数", L"公法线长度", L"模数"});
    t.rows.push_back({L"公法线长度", L"Wk", L"1", L"大齿轮"});
    // Row 1 goes together with the pinion's length below it. The module and the gear's length
    // remain, the latter because its remark differs.
    ASSERT_TRUE(DeleteRowWithPartner(t, 1));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].remark, CString(L"大齿轮"));
    t = rows({L"齿数", L"配偶图号", L"齿数"});
    // Row 2 is the drawing number; one tooth count goes with it and the other stays.
    DeleteRowWithPartner(t, 2);
    EXPECT_EQ(t.rows.size(), 1u);
    EXPECT_FALSE(DeleteRowWithPartner(t, 0)) << "the header stays";

    // Moves: the first row up and the last down do nothing.
    t = rows({L"a", L"b", L"c"});
    t.focusRow = 1;
    EXPECT_FALSE(MoveFocusRow(t, -1));
    EXPECT_TRUE(MoveFocusRow(t, 1));
    // The rows "a" and "b" have changed places, and the focus follows "a" to row 2.
    EXPECT_EQ(t.rows[1].name, CString(L"a"));
    EXPECT_EQ(t.focusRow, 2);
    t.focusRow = 3;
    EXPECT_FALSE(MoveFocusRow(t, 1));
    // Without a focus there is nothing to move.
    t.focusRow = -1;
    EXPECT_FALSE(MoveFocusRow(t, -1));
}

}  // namespace
