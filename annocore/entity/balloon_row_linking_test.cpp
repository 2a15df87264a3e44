// Linking rows and balloons: a row's cells copied into the entries of the balloons of its
// number, a balloon refreshed from its rows, duplicate rows tidied away, and a balloon
// relinked to the rows (or the other balloons) of its numbers.
#include <gtest/gtest.h>

#include "annocore/entity/balloon_number_removal.h"
#include "annocore/entity/balloon_row_linking.h"
#include "annocore/entity/balloon_row_test_fixture.h"
#include "ed/progress_meter.h"

namespace {

using dimtest::Opened;

class BalloonRowLinkingTest : public dimtest::BalloonRowTest {
protected:
    static void SetCells(AcDbObjectId row, const wchar_t* cells, int rowType = 1) {
        EditTableRow(row, [&](TableRowParam& p) {
            p.sColumnDetail = cells;
            p.iRowType = rowType;
        });
    }
    // A row of the number and class with no balloon linked.
    static AcDbObjectId LooseRow(int number, AcGePoint3d at, const wchar_t* className = L"<标准>") {
        const AcDbObjectId id = MakeRow(AcDbObjectId::kNull, number, at, 0, className);
        EditTableRow(id, [](TableRowParam& p) { p.iRowType = 1; });
        return id;
    }
    static AcDbObjectId Balloon(const wchar_t* detail, AcGePoint3d at = {0, 0, 0}, const wchar_t* className = L"<标准>") {
        const AcDbObjectId id = MakeBalloon(at, at + AcGeVector3d(20, 10, 0), L"序号=1", className);
        SetDetail(id, detail);
        return id;
    }
};

TEST_F(BalloonRowLinkingTest, ARowsCellsReachTheEntriesOfItsNumber) {
    const AcDbObjectId balloon = Balloon(L"{3|0|A|B|[名称]=old|}");
    const AcDbObjectId row = LooseRow(3, {100, 0, 0});
    SetCells(row, L"{[序号]|3|8|1|1}{[名称]|Shaft|44|0|1}{[数量]|NULL|10|1|1}");
    LinkTableRowToDoRev(row);
    EXPECT_EQ(DetailOf(balloon), L"{3|0|A|B|[名称]=Shaft|}");
    ASSERT_EQ(LinksOf(balloon).length(), 1);
    EXPECT_EQ(LinksOf(balloon)[0], row);
    ASSERT_EQ(LinksOf(row).length(), 1);
    EXPECT_EQ(LinksOf(row)[0], balloon);
    EXPECT_EQ(RowOf(row).iRowType, 0);
    Opened b(balloon);
    EXPECT_EQ(std::wstring(b->DoRevBlock().sTableName.GetString()), L"T");
}

TEST_F(BalloonRowLinkingTest, OnlyTheEntriesOfTheNumberChangeInEveryBalloonShowingIt) {
    const AcDbObjectId three = Balloon(L"{1|0|||a=1|}{2|0|||b=2|}{3|0|||c=3|}");
    const AcDbObjectId twice = Balloon(L"{2|0||||}{2|0||||}", {0, 50, 0});
    const AcDbObjectId tooShort = Balloon(L"{2|0||}", {0, 100, 0});
    const AcDbObjectId otherClass = Balloon(L"{2|0||||}", {0, 150, 0}, L"B");
    const AcDbObjectId row = LooseRow(2, {100, 0, 0});
    LinkTableRowToDoRev(row);
    EXPECT_EQ(DetailOf(three), L"{1|0|||a=1|}{2|0|||[名称]=轴|}{3|0|||c=3|}");
    ASSERT_EQ(LinksOf(three).length(), 2);
    EXPECT_TRUE(LinksOf(three)[0].isNull());
    EXPECT_EQ(LinksOf(three)[1], row);
    EXPECT_EQ(DetailOf(twice), L"{2|0|||[名称]=轴|}{2|0|||[名称]=轴|}");
    EXPECT_EQ(DetailOf(tooShort), L"{2|0||}");
    EXPECT_EQ(DetailOf(otherClass), L"{2|0||||}");
    const AcDbObjectIdArray rowLinks = LinksOf(row);
    ASSERT_EQ(rowLinks.length(), 2) << "each balloon once; the short entry's balloon not added";
    EXPECT_EQ(rowLinks[0], three);
    EXPECT_EQ(rowLinks[1], twice);
    EXPECT_EQ(RowOf(row).iRowType, 0);
}

TEST_F(BalloonRowLinkingTest, ARowWithoutCellsOrWithoutBalloonsStaysAsItIs) {
    const AcDbObjectId balloon = Balloon(L"{5|0||||}");
    const AcDbObjectId empty = LooseRow(5, {100, 0, 0});
    SetCells(empty, L"");
    LinkTableRowToDoRev(empty);
    EXPECT_EQ(DetailOf(balloon), L"{5|0||||}");
    const AcDbObjectId unshown = LooseRow(6, {100, 7, 0});
    LinkTableRowToDoRev(unshown);
    EXPECT_EQ(RowOf(unshown).iRowType, 1) << "no balloon shows 6: the row is not stored";
}

TEST_F(BalloonRowLinkingTest, RefreshTakesEveryCellButTheFirst) {
    const AcDbObjectId balloon = Balloon(L"{3|0|||old|}{4|0|||keep|}{9|0|||none|}");
    const AcDbObjectId numbered = LooseRow(3, {100, 0, 0});
    SetCells(numbered, L"{[序号]|3|8|1|1}{[名称]|Shaft|44|0|1}{[代号]|NULL|10|1|1}{[材料]||10|1|1}{[备注]|x}");
    const AcDbObjectId named = LooseRow(4, {100, 7, 0});
    SetCells(named, L"{[名称]|Shaft|44|0|1}{[数量]|2|10|1|1}");
    {
        Opened b(balloon, AcDb::kForWrite);
        AcDbObjectIdArray links;
        links.append(numbered);
        links.append(named);
        b->SetDoRevLinkIds(links);
    }
    RefreshDoRevFromRows(balloon);
    EXPECT_EQ(DetailOf(balloon), L"{3|0|||[名称]=Shaft|}{4|0|||[数量]=2|}{9|0|||none|}");
}

TEST_F(BalloonRowLinkingTest, TidyKeepsTheFirstRowOfEachWholeKey) {
    const AcDbObjectId balloon = Balloon(L"{3|0||||}", {0, 0, 0}, L"A");
    const AcDbObjectId first = LooseRow(3, {100, 0, 0}, L"A");
    const AcDbObjectId second = LooseRow(3, {100, 7, 0}, L"A");
    const AcDbObjectId lower = LooseRow(3, {100, 14, 0}, L"a");
    const AcDbObjectId zero = LooseRow(0, {100, 21, 0}, L"A");
    const AcDbObjectId zeroAgain = LooseRow(0, {100, 28, 0}, L"A");
    // "[A][B@1]" holds the text "[B@1]", yet the two are different keys.
    const AcDbObjectId bracketed = LooseRow(1, {200, 0, 0}, L"A][B");
    const AcDbObjectId plain = LooseRow(1, {200, 7, 0}, L"B");
    hostResetProgressMeter();
    TidyTableRows({0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(first.isErased());
    EXPECT_TRUE(second.isErased());
    EXPECT_FALSE(lower.isErased()) << "classes differ in case: not duplicates";
    EXPECT_FALSE(zero.isErased());
    EXPECT_FALSE(zeroAgain.isErased());
    EXPECT_FALSE(bracketed.isErased());
    EXPECT_FALSE(plain.isErased());
    ASSERT_EQ(LinksOf(first).length(), 1);
    EXPECT_EQ(LinksOf(first)[0], balloon);
    EXPECT_EQ(RowOf(zero).iRowType, 1) << "number 0 is not linked";
    EXPECT_EQ(std::wstring(hostProgressMeterEvents().front().label), L"整理明细表");
    EXPECT_FALSE(hostProgressMeter().shown);
}

TEST_F(BalloonRowLinkingTest, TidyInAWindowOrAFrame) {
    addFrame({0, 0, 0});
    addFrame({300, 0, 0});
    const AcDbObjectId inside = LooseRow(3, {100, 10, 0});
    const AcDbObjectId insideAgain = LooseRow(3, {100, 17, 0});
    const AcDbObjectId other = LooseRow(3, {400, 10, 0});
    TidyTableRowsAtPoint({-50, -50, 0});
    EXPECT_FALSE(insideAgain.isErased()) << "a point outside both frames tidies nothing";
    TidyTableRowsAtPoint({350, 10, 0});
    EXPECT_FALSE(other.isErased());
    EXPECT_FALSE(insideAgain.isErased());
    TidyTableRows({0, 0, 0}, {210, 297, 0});
    EXPECT_FALSE(inside.isErased());
    EXPECT_TRUE(insideAgain.isErased());
    EXPECT_FALSE(other.isErased());
}

TEST_F(BalloonRowLinkingTest, RelinkFollowsTheRowOrAnotherBalloon) {
    // Number 4 has a row; 7 only another balloon linked to row R; 8 nothing at all.
    const AcDbObjectId four = LooseRow(4, {100, 0, 0});
    const AcDbObjectId shower = Balloon(L"{7|0|||[名称]=齿轮|}", {0, 50, 0});
    const AcDbObjectId rowR = LooseRow(9, {100, 7, 0});
    {
        Opened b(shower, AcDb::kForWrite);
        AcDbObjectIdArray links;
        links.append(rowR);
        b->SetDoRevLinkIds(links);
    }
    const AcDbObjectId balloon = Balloon(L"{|0|||x=1|}{4|0|||y=2|}{7|0|||z=3|}{8|0|||w=4|}");
    RelinkDoRev(balloon);
    EXPECT_EQ(DetailOf(balloon), L"{|0|||x=1|}{4|0|||y=2@@[名称]=轴|}{7|0|||[名称]=齿轮|}{8|0|||w=4|}");
    const AcDbObjectIdArray links = LinksOf(balloon);
    ASSERT_GE(links.length(), 3);
    EXPECT_TRUE(links[0].isNull());
    EXPECT_EQ(links[1], four);
    EXPECT_EQ(links[2], rowR);
    if (links.length() > 3) {
        EXPECT_TRUE(links[3].isNull());
    }
    ASSERT_EQ(LinksOf(four).length(), 1);
    EXPECT_EQ(LinksOf(four)[0], balloon);
    EXPECT_EQ(RowOf(four).iRowType, 0);
    ASSERT_EQ(LinksOf(rowR).length(), 1);
    EXPECT_EQ(LinksOf(rowR)[0], balloon);
}

TEST_F(BalloonRowLinkingTest, LinksToErasedMissingOrOpenEntitiesAreSkipped) {
    const AcDbObjectId balloon = Balloon(L"{3|0|||a=1|}{4|0|||b=2|}{5|0|||c=3|}{6|0|||d=4|}");
    const AcDbObjectId erased = LooseRow(3, {100, 0, 0});
    ASSERT_TRUE(Erase(erased));
    const AcDbObjectId line = addLine({0, 0, 0}, {10, 0, 0});
    const AcDbObjectId held = LooseRow(6, {100, 7, 0});
    {
        Opened b(balloon, AcDb::kForWrite);
        AcDbObjectIdArray links;
        links.append(erased);
        links.append(line);
        links.append(AcDbObjectId::kNull);
        links.append(held);
        b->SetDoRevLinkIds(links);
    }
    {
        Opened open(held, AcDb::kForWrite);
        RefreshDoRevFromRows(balloon);
    }
    EXPECT_EQ(DetailOf(balloon), L"{3|0|||a=1|}{4|0|||b=2|}{5|0|||c=3|}{6|0|||d=4|}");

    // A balloon open elsewhere is passed over and not listed by the row.
    const AcDbObjectId other = Balloon(L"{6|0||||}", {0, 50, 0});
    {
        Opened open(balloon);
        LinkTableRowToDoRev(held);
    }
    EXPECT_EQ(DetailOf(balloon), L"{3|0|||a=1|}{4|0|||b=2|}{5|0|||c=3|}{6|0|||d=4|}");
    EXPECT_EQ(DetailOf(other), L"{6|0|||[名称]=轴|}");
    ASSERT_EQ(LinksOf(held).length(), 1);
    EXPECT_EQ(LinksOf(held)[0], other);
    // Links that are no rows are not unlinked from.
    EXPECT_EQ(RemoveDoRevEntry(balloon, 1), RTNORM);
    EXPECT_EQ(DetailOf(balloon), L"{3|0|||a=1|}{5|0|||c=3|}{6|0|||d=4|}");
    EXPECT_FALSE(line.isErased());
}

}  // namespace
