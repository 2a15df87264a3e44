// Removing numbers from balloons: one entry with its row, the selected numbers of a
// balloon with or without the other balloons' entries, and the closing up of freed
// numbers. The balloon delete commands switch the balloon erase upkeep off around these
// calls; the tests do the same.
#include <gtest/gtest.h>

#include "annocore/entity/balloon_number_removal.h"
#include "annocore/entity/balloon_row_test_fixture.h"

namespace {

using dimtest::Opened;

// Runs the two removal functions on balloons and rows placed in a test drawing and reads the
// details, links and erased state back. Balloons are stacked 30 apart in y and get their entries
// written as a ready detail, so a test can choose the numbers freely. The later steps of a test
// build on what its earlier calls left in the drawing.
class BalloonNumberRemovalTest : public dimtest::BalloonRowTest {
protected:
    void SetUp() override {
        BalloonRowTest::SetUp();
        Lisp(L"(setq ZRV_NO_UPDATE_DOREV 1)");
    }
    static AcDbObjectId Balloon(const wchar_t* detail, double y) {
        // The number in this text does not matter, since SetDetail replaces the whole detail right
        // after.
        const AcDbObjectId id = MakeBalloon({0, y, 0}, {20, y + 10, 0}, L"序号=1");
        SetDetail(id, detail);
        return id;
    }
};

TEST_F(BalloonNumberRemovalTest, RemovingTheLastEntryErasesBalloonAndLonelyRow) {
    const AcDbObjectId balloon = MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=1|名称=轴");
    // The row's one balloon is the one removed below, so its list runs empty and it is erased too.
    const AcDbObjectId row = MakeRow(balloon, 1, {100, 0, 0});
    EXPECT_EQ(RemoveDoRevEntry(balloon, 0), RTNORM);
    EXPECT_TRUE(balloon.isErased());
    EXPECT_TRUE(row.isErased());
    EXPECT_EQ(RemoveDoRevEntry(row, 0), RTNONE) << "not a balloon";
}

TEST_F(BalloonNumberRemovalTest, AnEntryOutOfRangeRemovesNothing) {
    const AcDbObjectId balloon = Balloon(L"{1|0||||}{2|0||||}", 0);
    // With two entries, position 5 matches nothing, and the detail is split and joined again
    // without change.
    EXPECT_EQ(RemoveDoRevEntry(balloon, 5), RTNORM);
    EXPECT_EQ(DetailOf(balloon), L"{1|0||||}{2|0||||}");
    EXPECT_EQ(RemoveDoRevEntry(balloon, 0), RTNORM);
    EXPECT_EQ(DetailOf(balloon), L"{2|0||||}");
}

TEST_F(BalloonNumberRemovalTest, AllNumbersGoAndTheFreedOnesCloseUp) {
    const AcDbObjectId kept[4] = {Balloon(L"{1|0||||}", 0), Balloon(L"{2|0||||}", 30), Balloon(L"{4|0||||}", 60),
                                  Balloon(L"{6|0||||}", 90)};
    const AcDbObjectId balloon = Balloon(L"{3|0||||}{5|0||||}", 120);
    // Position -1 selects both entries. Closing up after 3 turns 4 into 3 and 6 into 5; the second
    // gap is then at 4, so that 5 becomes 4.
    EXPECT_EQ(RemoveDoRevNumbers(balloon, -1, 0, 1), RTNORM);
    EXPECT_TRUE(balloon.isErased());
    const wchar_t* expected[4] = {L"{1|0||||}", L"{2|0||||}", L"{3|0||||}", L"{4|0||||}"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DetailOf(kept[i]), expected[i]);
}

TEST_F(BalloonNumberRemovalTest, ANumberOtherBalloonsShowIsKeptOrTakenFromThemAll) {
    const AcDbObjectId other = Balloon(L"{6|0||||}{7|0||||}", 0);
    const AcDbObjectId seven = Balloon(L"{7|0||||}", 30);
    const AcDbObjectId balloon = Balloon(L"{5|0||||}{6|0||||}", 60);
    const AcDbObjectId row = MakeRow(balloon, 6, {100, 0, 0}, 1);
    {
        // The inner scope ends the write access to the row before RemoveDoRevNumbers opens it
        // itself.
        Opened r(row, AcDb::kForWrite);
        AcDbObjectIdArray links = r->GetTableRowLinkIds();
        links.append(other);
        r->SetTableRowLinkIds(links);
    }
    // Position 1 selects the 6. Another balloon shows it as well, so it is not freed, and the
    // request to renumber has nothing to work on.
    EXPECT_EQ(RemoveDoRevNumbers(balloon, 1, 0, 1), RTNORM);
    EXPECT_EQ(DetailOf(balloon), L"{5|0||||}");
    EXPECT_EQ(DetailOf(other), L"{6|0||||}{7|0||||}") << "6 stays elsewhere: no shift";
    EXPECT_FALSE(row.isErased()) << "the row keeps the other balloon";
    ASSERT_EQ(LinksOf(row).length(), 1);
    EXPECT_EQ(LinksOf(row)[0], other);

    // The 8 stands at positions 1 and 3. Removed in rising order, the second one would have slid
    // to 2 and been missed at 3.
    const AcDbObjectId twice = Balloon(L"{1|0||||}{8|0||||}{2|0||||}{8|0||||}", 90);
    const AcDbObjectId taker = Balloon(L"{8|0||||}", 120);
    EXPECT_EQ(RemoveDoRevNumbers(taker, 0, 1, 1), RTNORM);
    EXPECT_TRUE(taker.isErased());
    EXPECT_EQ(DetailOf(twice), L"{1|0||||}{2|0||||}") << "both entries of 8 go";
    EXPECT_EQ(DetailOf(seven), L"{7|0||||}") << "nothing above 8 to close up";
    // The row still exists here, so the refusal comes from its kind.
    EXPECT_EQ(RemoveDoRevNumbers(row, -1, 0, 0), RTNONE);
}

}  // namespace
