// Row restacking and balloon renumbering: closing a table up in one or two columns,
// upward and downward, restacking a column, renumbering one row, and shifting the
// numbers of a balloon class in its balloons and rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/entity/held_row_moves.h"
#include "annocore/entity/row_restacking.h"
#include "db/undo/undo_controller.h"

namespace {

using dimtest::Opened;

// Fixture for every restacking test below: its helpers make rows that no balloon is linked to, so
// a row's place and number change only through the call under test. Places are compared exactly,
// which holds because the coordinates are small whole numbers.
class RowRestackingTest : public dimtest::BalloonRowTest {
protected:
    // A row without balloons whose lower-left corner is at (x, y), `height` high; rows are
    // 48 wide.
    static AcDbObjectId Row(double x, double y, double height = 8, const wchar_t* flag = L"00", int number = 1) {
        const AcDbObjectId id = MakeRow(AcDbObjectId::kNull, number, {x, y, 0}, 0, L"<标准>", flag);
        // The height is written before the corners are laid out from (x, y), so that the corners
        // span it: CloseTableRowGap takes a row's height from its corners, ShiftTableRows from
        // dRowHeight, and both must agree here.
        EditTableRow(id, [&](TableRowParam& p) { p.dRowHeight = height; });
        Opened row(id, AcDb::kForWrite);
        row->SetTableRowPoints({x, y, 0});
        return id;
    }
    static double Y(AcDbObjectId row) { return RowOf(row).ptBase0.y; }
    static double X(AcDbObjectId row) { return RowOf(row).ptBase0.x; }
    static AcGePoint3dArray Points(std::initializer_list<AcGePoint3d> points) {
        AcGePoint3dArray array;
        for (const AcGePoint3d& p : points) array.append(p);
        return array;
    }
    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray array;
        for (AcDbObjectId id : ids) array.append(id);
        return array;
    }
};

TEST(TableGrowth, SecondCharacterOfTheFlag) {
    const struct {
        const wchar_t* flag;
        // "0x" shows that whatever is not "0" in second place counts as downward; "1" and the
        // empty flag have no second character and count as upward.
        bool downward;
    } cases[] = {{L"01", true}, {L"0x", true}, {L"00", false}, {L"1", false}, {L"", false}};
    for (const auto& c : cases) EXPECT_EQ(TableGrowsDownward(c.flag), c.downward) << c.flag;
}

TEST_F(RowRestackingTest, OneColumnUpwardClosesTheGap) {
    const AcDbObjectId a = Row(100, 0), b = Row(100, 16), c = Row(100, 24);
    // The column points lie on the rows' right edge: 148 less the width of 48 gives x = 100, so
    // closing the gap from 8 to 16 must leave x as it was.
    CloseTableRowGap(Ids({a, b, c}), Points({{148, 0, 0}}), Points({{148, 32, 0}}));
    EXPECT_EQ(Y(a), 0);
    EXPECT_EQ(Y(b), 8);
    EXPECT_EQ(Y(c), 16);
    EXPECT_EQ(X(c), 100);
}

TEST_F(RowRestackingTest, TwoColumnsFillTheFirstUpToItsFormerTop) {
    const AcDbObjectId a = Row(100, 0), b = Row(100, 16);
    const AcDbObjectId c = Row(200, 0), d = Row(200, 8), e = Row(200, 16);
    // Each column is 24 high and takes three rows of 8. The third row ends exactly at 24 and still
    // fits, so c crosses over from the second column to y = 16 in the first; d would end at 32 and
    // opens the second column at x = 248 - 48 = 200.
    CloseTableRowGap(Ids({a, b, c, d, e}), Points({{148, 0, 0}, {248, 0, 0}}), Points({{148, 24, 0}, {248, 24, 0}}));
    const std::vector<std::pair<AcDbObjectId, AcGePoint3d>> expected = {
        {a, {100, 0, 0}}, {b, {100, 8, 0}}, {c, {100, 16, 0}}, {d, {200, 0, 0}}, {e, {200, 8, 0}}};
    for (const auto& [row, at] : expected) EXPECT_EQ(RowOf(row).ptBase0, at);
}

TEST_F(RowRestackingTest, DownwardFromTheTopWithEachRowsOwnHeight) {
    const AcDbObjectId a = Row(100, 92, 8, L"01"), b = Row(100, 70, 12, L"01"), c = Row(100, 40, 8, L"01");
    // Downward, a row's own height is taken off before it is placed: 100 - 8 = 92 leaves a where
    // it is, 92 - 12 = 80 for b, 80 - 8 = 72 for c.
    CloseTableRowGap(Ids({a, b, c}), Points({{148, 40, 0}}), Points({{148, 100, 0}}));
    EXPECT_EQ(Y(a), 92);
    EXPECT_EQ(Y(b), 80);
    EXPECT_EQ(Y(c), 72);
}

TEST_F(RowRestackingTest, BadColumnsOrANarrowFirstRowMoveNothing) {
    const AcDbObjectId a = Row(100, 0), b = Row(100, 16);
    // Two bottoms against one top, then no columns, then no ids. Had the rows been laid out in the
    // first two calls, b would have gone from 16 to 8.
    CloseTableRowGap(Ids({a, b}), Points({{148, 0, 0}, {248, 0, 0}}), Points({{148, 24, 0}}));
    CloseTableRowGap(Ids({a, b}), Points({}), Points({}));
    CloseTableRowGap(Ids({}), Points({{148, 0, 0}}), Points({{148, 24, 0}}));
    EXPECT_EQ(Y(b), 16);
    // With both lower corners in one point the first row's width is 0, under the 1e-6 limit. Only
    // a is narrowed, since every row would take its width from the first.
    EditTableRow(a, [](TableRowParam& p) { p.ptBase1 = p.ptBase0; });
    CloseTableRowGap(Ids({a, b}), Points({{148, 0, 0}}), Points({{148, 24, 0}}));
    EXPECT_EQ(Y(b), 16);
}

// A row that refuses writing (its layer locked, or open for read elsewhere) is passed
// over wherever it stands, at its place or not, and the rows after it close up without
// it; a row at its place is not filed for undo; held moves end where made moves do. Each
// case runs on rows just written (their display draw owed) and on rows drawn since,
// which a write open would leave as they stand.
TEST_F(RowRestackingTest, ARowThatRefusesWritingIsPassedOver) {
    makeLayer(L"Locked rows");
    auto lockLayer = [&](bool locked) {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(table->getAt(L"Locked rows", layer, AcDb::kForWrite), Acad::eOk);
        layer->setIsLocked(locked);
        layer->close();
        table->close();
    };
    enum Refusal { kNone, kLocked, kReadElsewhere };
    // The rows start at 0, 16, 24 and 40, each 8 high. With row 1 refusing, it stays at 16 while
    // rows 2 and 3 go to 8 and 16, so two rows share a place and two are filed. With row 0
    // refusing, row 1 takes the start of the column at 0 and all three others are filed.
    const struct {
        const char* what;
        int refusing;  // the index of the row that refuses, -1: none
        Refusal refusal;
        bool held;
        std::vector<double> after;  // the rows' heights after, bottom first
        size_t filed;               // the rows the undo step holds
    } cases[] = {
        {"none refuses", -1, kNone, false, {0, 8, 16, 24}, 3},
        {"none refuses, moves held", -1, kNone, true, {0, 8, 16, 24}, 3},
        {"a row to move on a locked layer", 1, kLocked, false, {0, 16, 8, 16}, 2},
        {"a row to move read elsewhere", 1, kReadElsewhere, false, {0, 16, 8, 16}, 2},
        {"a row at its place on a locked layer", 0, kLocked, false, {0, 0, 8, 16}, 3},
        {"a row at its place read elsewhere", 0, kReadElsewhere, false, {0, 0, 8, 16}, 3},
        {"a row at its place read elsewhere, moves held", 0, kReadElsewhere, true, {0, 0, 8, 16}, 3},
    };
    for (const auto& c : cases) {
        for (const bool drawn : {false, true}) {
            const std::vector<AcDbObjectId> rows = {Row(100, 0), Row(100, 16), Row(100, 24), Row(100, 40)};
            if (c.refusal == kLocked) {
                // The row is put on the layer while that is still unlocked; once locked, the row
                // could not be opened for writing.
                Opened row(rows[c.refusing], AcDb::kForWrite);
                ASSERT_EQ(row->setLayer(L"Locked rows"), Acad::eOk);
            }
            for (const AcDbObjectId& id : rows) {
                Opened row(id);
                AcDbExtents extents;
                // Asking for the extents draws the row, which must come after the last write to
                // it. The check below confirms the wanted state for each run, as otherwise both
                // runs could cover the same one.
                if (drawn) {
                    ASSERT_EQ(row->getGeomExtents(extents), Acad::eOk);
                }
                EXPECT_EQ(row->DisplayDrawChangesNothing(), drawn) << c.what;
            }
            if (c.refusal == kLocked) lockLayer(true);
            AcDbUndoController& undo = db()->undoController();
            // The step begins after the rows are made and prepared, so that its figure counts only
            // what the restacking files.
            undo.beginStep(L"close up");
            {
                // The reader is declared before the hold, so at the block's end the hold goes
                // first, while the row is still open for read. Both go before endStep, which keeps
                // anything the hold does on ending within the counted step.
                std::unique_ptr<Opened> reader;
                if (c.refusal == kReadElsewhere) reader = std::make_unique<Opened>(rows[c.refusing]);
                std::unique_ptr<HoldRowMoves> hold;
                if (c.held) hold = std::make_unique<HoldRowMoves>();
                CloseTableRowGap(Ids({rows[0], rows[1], rows[2], rows[3]}), Points({{148, 0, 0}}),
                                 Points({{148, 48, 0}}));
            }
            undo.endStep();
            EXPECT_EQ(undo.lastStepFigures().modified, c.filed) << c.what << (drawn ? ", drawn" : "");
            for (size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(Y(rows[i]), c.after[i]) << c.what << (drawn ? ", drawn" : "") << ", row " << i;
            // Unlocked before the erasing, which the row on that layer would otherwise refuse.
            if (c.refusal == kLocked) lockLayer(false);
            for (const AcDbObjectId& row : rows) Erase(row);
        }
    }
}

TEST_F(RowRestackingTest, ShiftTableRowsRestacksTheColumnBeyondTheStart) {
    const AcDbObjectId low = Row(100, 0), far = Row(100, 40, 10), near = Row(100, 20, 6), aside = Row(150, 20);
    // Rows must lie above 8 + 1 = 9 to be taken. The one at 20 goes to 8 and its height of 6 puts
    // the next at 14. The farther row was made first, so the order comes from the distance, not
    // from the making.
    ShiftTableRows({100, 0, 0}, {100, 8, 0}, 0);
    EXPECT_EQ(Y(low), 0) << "not beyond the start";
    EXPECT_EQ(Y(near), 8);
    EXPECT_EQ(Y(far), 14);
    EXPECT_EQ(Y(aside), 20) << "another column";
    // Read as direction 0, this call would take the row at 14 and put it at 8.
    ShiftTableRows({100, 0, 0}, {100, 8, 0}, 2);
    EXPECT_EQ(Y(far), 14) << "an unknown direction selects nothing";
}

TEST_F(RowRestackingTest, UpdateTableRowNumberRewritesTheFirstFilledNumberCell) {
    // The second field of a cell is its value. The text NULL counts as filled and is replaced; an
    // empty value is passed over in favour of the next number cell; without a number cell the
    // cells stay as they are, yet iDoRev still changes.
    const struct {
        const wchar_t* cells;
        const wchar_t* after;
    } cases[] = {
        {L"{序号|NULL|10|1|1}{[名称]|轴|40|0|1}", L"{序号|12|10|1|1}{[名称]|轴|40|0|1}"},
        {L"{[名称]|轴|40|0|1}", L"{[名称]|轴|40|0|1}"},
        {L"{序号||10|1|1}{[序号]|3|8|1|1}", L"{序号||10|1|1}{[序号]|12|8|1|1}"},
    };
    for (const auto& c : cases) {
        const AcDbObjectId id = Row(100, 0);
        EditTableRow(id, [&](TableRowParam& p) { p.sColumnDetail = c.cells; });
        UpdateTableRowNumber(id, 12);
        EXPECT_EQ(std::wstring(RowOf(id).sColumnDetail.GetString()), c.after);
        EXPECT_EQ(RowOf(id).iDoRev, 12);
    }
}

TEST_F(RowRestackingTest, ShiftDoRevNumbersDownAboveTheStart) {
    const AcDbObjectId balloon = MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=3|序号=5|序号=6|序号=9");
    // The third number becomes 6.5 to show that a fraction is dropped: it ends as 5, not 5.5.
    SetDetail(balloon, L"{3|0||||}{5|0||||}{6.5|0||||}{9|0||||}");
    const AcDbObjectId otherClass = MakeBalloon({0, 50, 0}, {20, 60, 0}, L"序号=9", L"B");
    // The start itself is not moved, so 5 stays and the former 6.5 becomes a second 5. Equal
    // numbers are not merged, hence the count of 4 below.
    ShiftDoRevNumbers({0, 0, 0}, L"<标准>", 5, -1, AcDbObjectIdArray());
    EXPECT_EQ(DetailOf(balloon), L"{3|0||||}{5|0||||}{5|0||||}{8|0||||}");
    Opened b(balloon);
    EXPECT_EQ(b->DoRevBlock().iDoRevNums, 4);
    EXPECT_EQ(DetailOf(otherClass), L"{9|0||||}");
}

TEST_F(RowRestackingTest, ShiftDoRevNumbersUpRenumbersLinkedAndUnlinkedRows) {
    const AcDbObjectId balloon = MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=4|序号=5|序号=7");
    const AcDbObjectId four = MakeRow(balloon, 4, {100, 0, 0}, 0);
    const AcDbObjectId five = MakeRow(balloon, 5, {100, 7, 0}, 1);
    const AcDbObjectId seven = MakeRow(balloon, 7, {100, 14, 0}, 2);
    const AcDbObjectId alone = MakeBalloon({0, 40, 0}, {20, 50, 0}, L"序号=8");
    const AcDbObjectId eight = MakeRow(alone, 8, {100, 21, 0}, 0);
    AcDbObjectIdArray leave;
    leave.append(alone);
    // Row five takes the number 7 that row seven had; were it then matched again as a 7, it would
    // end at 9. The balloon left alone keeps 8, so its row is reached by no balloon and moves by
    // itself, 8 + 2 = 10.
    ShiftDoRevNumbers({0, 0, 0}, L"<标准>", 4, 2, leave);
    EXPECT_EQ(DetailOf(balloon), L"{4|0||||}{7|0||||}{9|0||||}");
    EXPECT_EQ(RowOf(four).iDoRev, 4);
    EXPECT_EQ(RowOf(five).iDoRev, 7);
    EXPECT_EQ(RowOf(seven).iDoRev, 9);
    EXPECT_EQ(DetailOf(alone), L"{8|0||||}") << "left alone";
    EXPECT_EQ(RowOf(eight).iDoRev, 10) << "its row moves from its own number";
}

TEST_F(RowRestackingTest, ShiftDoRevNumbersKeepsToTheFrameOfThePoint) {
    addFrame({0, 0, 0});
    addFrame({300, 0, 0});
    const AcDbObjectId inside = MakeBalloon({10, 10, 0}, {30, 20, 0}, L"序号=5");
    const AcDbObjectId otherFrame = MakeBalloon({310, 10, 0}, {330, 20, 0}, L"序号=5");
    ShiftDoRevNumbers({20, 20, 0}, L"<标准>", 1, -1, AcDbObjectIdArray());
    EXPECT_EQ(DetailOf(inside), L"{4|0||||}");
    EXPECT_EQ(DetailOf(otherFrame), L"{5|0||||}");
    // The point lies in neither frame, and with two frames present that stops the call; otherwise
    // the 4 would become 3.
    ShiftDoRevNumbers({-50, -50, 0}, L"<标准>", 1, -1, AcDbObjectIdArray());
    EXPECT_EQ(DetailOf(inside), L"{4|0||||}") << "a point outside both frames changes nothing";
}

}  // namespace
