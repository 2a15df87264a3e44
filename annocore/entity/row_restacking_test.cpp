// Row restacking and balloon renumbering: closing a table up in one or two columns,
// upward and downward, restacking a column, renumbering one row, and shifting the
// numbers of a balloon class in its balloons and rows.
#include <gtest/gtest.h>

#include <vector>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/entity/row_restacking.h"

namespace {

using dimtest::Opened;

class RowRestackingTest : public dimtest::BalloonRowTest {
protected:
    // A row without balloons whose lower-left corner is at (x, y), `height` high; rows are
    // 48 wide.
    static AcDbObjectId Row(double x, double y, double height = 8, const wchar_t* flag = L"00", int number = 1) {
        const AcDbObjectId id = MakeRow(AcDbObjectId::kNull, number, {x, y, 0}, 0, L"<标准>", flag);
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
        bool downward;
    } cases[] = {{L"01", true}, {L"0x", true}, {L"00", false}, {L"1", false}, {L"", false}};
    for (const auto& c : cases) EXPECT_EQ(TableGrowsDownward(c.flag), c.downward) << c.flag;
}

TEST_F(RowRestackingTest, OneColumnUpwardClosesTheGap) {
    const AcDbObjectId a = Row(100, 0), b = Row(100, 16), c = Row(100, 24);
    CloseTableRowGap(Ids({a, b, c}), Points({{148, 0, 0}}), Points({{148, 32, 0}}));
    EXPECT_EQ(Y(a), 0);
    EXPECT_EQ(Y(b), 8);
    EXPECT_EQ(Y(c), 16);
    EXPECT_EQ(X(c), 100);
}

TEST_F(RowRestackingTest, TwoColumnsFillTheFirstUpToItsFormerTop) {
    const AcDbObjectId a = Row(100, 0), b = Row(100, 16);
    const AcDbObjectId c = Row(200, 0), d = Row(200, 8), e = Row(200, 16);
    CloseTableRowGap(Ids({a, b, c, d, e}), Points({{148, 0, 0}, {248, 0, 0}}), Points({{148, 24, 0}, {248, 24, 0}}));
    const std::vector<std::pair<AcDbObjectId, AcGePoint3d>> expected = {
        {a, {100, 0, 0}}, {b, {100, 8, 0}}, {c, {100, 16, 0}}, {d, {200, 0, 0}}, {e, {200, 8, 0}}};
    for (const auto& [row, at] : expected) EXPECT_EQ(RowOf(row).ptBase0, at);
}

TEST_F(RowRestackingTest, DownwardFromTheTopWithEachRowsOwnHeight) {
    const AcDbObjectId a = Row(100, 92, 8, L"01"), b = Row(100, 70, 12, L"01"), c = Row(100, 40, 8, L"01");
    CloseTableRowGap(Ids({a, b, c}), Points({{148, 40, 0}}), Points({{148, 100, 0}}));
    EXPECT_EQ(Y(a), 92);
    EXPECT_EQ(Y(b), 80);
    EXPECT_EQ(Y(c), 72);
}

TEST_F(RowRestackingTest, BadColumnsOrANarrowFirstRowMoveNothing) {
    const AcDbObjectId a = Row(100, 0), b = Row(100, 16);
    CloseTableRowGap(Ids({a, b}), Points({{148, 0, 0}, {248, 0, 0}}), Points({{148, 24, 0}}));
    CloseTableRowGap(Ids({a, b}), Points({}), Points({}));
    CloseTableRowGap(Ids({}), Points({{148, 0, 0}}), Points({{148, 24, 0}}));
    EXPECT_EQ(Y(b), 16);
    EditTableRow(a, [](TableRowParam& p) { p.ptBase1 = p.ptBase0; });
    CloseTableRowGap(Ids({a, b}), Points({{148, 0, 0}}), Points({{148, 24, 0}}));
    EXPECT_EQ(Y(b), 16);
}

TEST_F(RowRestackingTest, ShiftTableRowsRestacksTheColumnBeyondTheStart) {
    const AcDbObjectId low = Row(100, 0), far = Row(100, 40, 10), near = Row(100, 20, 6), aside = Row(150, 20);
    ShiftTableRows({100, 0, 0}, {100, 8, 0}, 0);
    EXPECT_EQ(Y(low), 0) << "not beyond the start";
    EXPECT_EQ(Y(near), 8);
    EXPECT_EQ(Y(far), 14);
    EXPECT_EQ(Y(aside), 20) << "another column";
    ShiftTableRows({100, 0, 0}, {100, 8, 0}, 2);
    EXPECT_EQ(Y(far), 14) << "an unknown direction selects nothing";
}

TEST_F(RowRestackingTest, UpdateTableRowNumberRewritesTheFirstFilledNumberCell) {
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
    SetDetail(balloon, L"{3|0||||}{5|0||||}{6.5|0||||}{9|0||||}");
    const AcDbObjectId otherClass = MakeBalloon({0, 50, 0}, {20, 60, 0}, L"序号=9", L"B");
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
    ShiftDoRevNumbers({-50, -50, 0}, L"<标准>", 1, -1, AcDbObjectIdArray());
    EXPECT_EQ(DetailOf(inside), L"{4|0||||}") << "a point outside both frames changes nothing";
}

}  // namespace
