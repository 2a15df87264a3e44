// Number edit and swap: item numbers read, prefixes and suffixes applied, numbers renamed,
// closed up and joined with the rows following, and two balloons exchanging numbers with
// and without their details.
#include "partlist/model/balloon_number_changes.h"

#include <gtest/gtest.h>

#include "partlist/model/numbered_balloons.h"

namespace {

// Exercises number parsing, prefix and suffix edits, number changes and swaps on small sets of
// numbered balloons with one row each. The helpers wrap a single old and new number into the list
// arguments and address item 0. The tests then compare stored item texts, row numbers, cells,
// links and row positions, because an operation has to keep the balloon and its row in agreement.
// Balloons and rows are indexed by their starting number, so balloons[3] begins as number 3.
class NumberChangeTest : public NumberedBalloonsTest<ModelTest> {
protected:
    static bool isErased(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return true;
        object->close();
        return false;
    }
    static void change(AcDbObjectId balloon, const wchar_t* from, const wchar_t* to, int autoAdjust) {
        CStringArray olds, news;
        CUIntArray items;
        olds.Add(from);
        news.Add(to);
        items.Add(0);
        AcGePoint3d position;
        ChangeBalloonNumbers(balloon, position, olds, news, items, autoAdjust);
    }
    static int swap(AcDbObjectId balloon, const wchar_t* a, const wchar_t* b, int details) {
        CStringArray olds, news;
        CUIntArray items;
        olds.Add(a);
        news.Add(b);
        items.Add(0);
        return SwapBalloonNumbers(balloon, AcGePoint3d(10, 10, 0), olds, news, items, details);
    }
};

TEST(ParseItemNumber, ReadsTheTextBeforeTheFirstBar) {
    const struct {
        // "1e2" must give 0, so exponent forms do not count as plain numbers, while surrounding
        // blanks in " 7 " are accepted.
        const wchar_t* item;
        int number;
    } cases[] = {{L"3|0|a|b|c|", 3}, {L"12.9|0", 12}, {L"-4|0", -4}, {L" 7 |0", 7}, {L"|0", 0},
                 {L"7", 0},          {L"A3|0", 0},    {L"3a|0", 0},  {L"1e2|0", 0}, {L"", 0}};
    for (const auto& c : cases) EXPECT_EQ(ParseItemNumber(c.item), c.number) << CString(c.item).GetString();
}

TEST_F(NumberChangeTest, PrefixAndSuffixReachEveryItem) {
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{1|0|||序号=1|x}{2|0|a|b|序号=2|y}");
    CStringArray prefixes, suffixes;
    prefixes.Add(L"M");
    prefixes.Add(L"");
    suffixes.Add(L"-1");
    suffixes.Add(L"z");
    ApplyBalloonPrefixSuffix(balloon, prefixes, suffixes);
    // Each item takes the prefix and suffix at its own index. An empty prefix clears the old "a"
    // of item 2 instead of leaving it.
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, L"{1|0|M|-1|序号=1|x}{2|0||z|序号=2|y}");
    // A text that would break the stored items changes nothing.
    prefixes[0] = L"M|2";
    // "M|2" contains the field separator, so the first item is refused and the record is not
    // saved.
    ApplyBalloonPrefixSuffix(balloon, prefixes, suffixes);
    EXPECT_EQ(itemOf(balloon), L"1|0|M|-1|序号=1|x");
}

TEST_F(NumberChangeTest, FreeNumberRenamesTheItemAndItsRowOnly) {
    makeNumberedBalloons(4);
    change(balloons[3], L"3", L"7", 0);
    // The detail still says 序号=3: a rename replaces the leading number and leaves the other fields
    // alone.
    EXPECT_EQ(itemOf(balloons[3]), L"7|0|||序号=3@@名称=P3|");
    EXPECT_EQ(rowBlock(rows[3]).iDoRev, 7);
    EXPECT_EQ(cellOf(rows[3], L"序号"), L"7");
    EXPECT_EQ(ParseItemNumber(itemOf(balloons[4])), 4);
}

TEST_F(NumberChangeTest, AutoAdjustUpClosesUpTheNumbersBetween) {
    makeNumberedBalloons(5);
    change(balloons[3], L"3", L"5", 1);
    // Entries are listed by balloon, not by number: balloon 3 now has 5, and balloons 4 and 5
    // moved down to 3 and 4.
    expectNumbers({1, 2, 5, 3, 4});
}

TEST_F(NumberChangeTest, AutoAdjustDownMovesTheNumbersBetweenUp) {
    makeNumberedBalloons(5);
    change(balloons[5], L"5", L"2", 1);
    // Balloon 5 takes 2, so 2, 3 and 4 each move up by one; 1 lies outside the range and stays.
    expectNumbers({1, 3, 4, 5, 2});
}

TEST_F(NumberChangeTest, TakenNumberWithoutAdjustJoinsIt) {
    makeNumberedBalloons(5);
    const AcDbObjectId copy = makeCopy(3);
    change(balloons[3], L"3", L"5", 0);
    for (AcDbObjectId id : {balloons[3], copy}) {
        // Joining takes over the whole item of number 5, detail included, and the copy of balloon
        // 3 receives the same text and row.
        EXPECT_EQ(itemOf(id), L"5|0|||序号=5@@名称=P5|");
        EXPECT_EQ(linksOf(id)[0], rows[5]);
    }
    // Row 3 has lost its item to row 5, so it must be gone rather than left without a balloon.
    EXPECT_TRUE(isErased(rows[3]));
    const AcDbObjectIdArray listed = [&] {
        CZRVDimEntity* row = nullptr;
        acdbOpenObject(row, rows[5], AcDb::kForRead);
        AcDbObjectIdArray ids = row->GetTableRowLinkIds();
        row->close();
        return ids;
    }();
    // The link has to hold in both directions: the balloons point at row 5 and row 5 lists them.
    EXPECT_GE(listed.find(balloons[3]), 0);
    EXPECT_GE(listed.find(copy), 0);
}

TEST_F(NumberChangeTest, PairsThatAreNoChangeAreSkipped) {
    makeNumberedBalloons(3);
    // "0", "-2" and "x" give no positive number; "2" and "02" both read as the current number.
    // Auto adjust is on, so a wrongly accepted entry would also shift other numbers.
    for (const wchar_t* to : {L"0", L"-2", L"x", L"2", L"02"}) {
        change(balloons[2], L"2", to, 1);
        EXPECT_EQ(itemOf(balloons[2]), L"2|0|||序号=2@@名称=P2|") << to;
        EXPECT_EQ(rowBlock(rows[2]).iDoRev, 2) << to;
    }
}

TEST_F(NumberChangeTest, BalloonOutsideEveryFrameStillChangesWithItsRow) {
    makeNumberedBalloons(2);
    // Both frames stand far from the balloons, so the search has to fall back from a frame to the
    // model space.
    addFrame(AcGePoint3d(1000, 0, 0));
    addFrame(AcGePoint3d(2000, 0, 0));
    change(balloons[1], L"1", L"4", 0);
    EXPECT_EQ(ParseItemNumber(itemOf(balloons[1])), 4);
    EXPECT_EQ(rowBlock(rows[1]).iDoRev, 4);
}

TEST_F(NumberChangeTest, SwapKeepingDetailsExchangesRowPlaces) {
    makeNumberedBalloons(7);
    const AcGePoint3d place2 = rowBlock(rows[2]).ptBase0, place7 = rowBlock(rows[7]).ptBase0;
    EXPECT_EQ(swap(balloons[2], L"2", L"7", 1), RTNORM);
    // The number moves to 7 but the detail stays P2, and row 2 follows to the place of row 7,
    // which keeps the list in number order.
    EXPECT_EQ(itemOf(balloons[2]), L"7|0|||序号=2@@名称=P2|");
    EXPECT_EQ(itemOf(balloons[7]), L"2|0|||序号=7@@名称=P7|");
    EXPECT_EQ(rowBlock(rows[2]).iDoRev, 7);
    EXPECT_EQ(cellOf(rows[2], L"名称"), L"P2");
    EXPECT_TRUE(rowBlock(rows[2]).ptBase0.isEqualTo(place7));
    EXPECT_TRUE(rowBlock(rows[7]).ptBase0.isEqualTo(place2));
}

TEST_F(NumberChangeTest, SwapWithoutDetailsExchangesTheParts) {
    makeNumberedBalloons(7);
    const AcDbObjectId copy = makeCopy(2);
    const AcGePoint3d place2 = rowBlock(rows[2]).ptBase0;
    EXPECT_EQ(swap(balloons[2], L"2", L"7", 0), RTNORM);
    EXPECT_EQ(itemOf(balloons[2]), L"7|0|||序号=7@@名称=P7|");
    EXPECT_EQ(itemOf(copy), L"7|0|||序号=7@@名称=P7|") << "copies follow the balloon";
    // The items change over whole and the rows also trade places, so the two effects cancel out in
    // the list as it is read.
    EXPECT_EQ(itemOf(balloons[7]), L"2|0|||序号=2@@名称=P2|");
    // The parts list reads as before: number 2 with P2 at the place of 2.
    const AcDbObjectId atPlace2 = rowBlock(rows[2]).ptBase0.isEqualTo(place2) ? rows[2] : rows[7];
    EXPECT_EQ(rowBlock(atPlace2).iDoRev, 2);
    EXPECT_EQ(cellOf(atPlace2, L"名称"), L"P2");
}

TEST_F(NumberChangeTest, SwapWithoutPartnerChangesNothing) {
    makeNumberedBalloons(3);
    // Three ways to have no pair: no balloon carries 9, the numbers are equal, and "x" is no
    // number.
    EXPECT_EQ(swap(balloons[2], L"2", L"9", 1), RTNONE);
    EXPECT_EQ(swap(balloons[2], L"2", L"2", 1), RTNONE);
    EXPECT_EQ(swap(balloons[2], L"2", L"x", 1), RTNONE);
    EXPECT_EQ(itemOf(balloons[2]), L"2|0|||序号=2@@名称=P2|");
    EXPECT_EQ(rowBlock(rows[2]).iDoRev, 2);
}

}  // namespace
