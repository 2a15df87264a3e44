// The renumber command: the order along the spread in the four modes, the run up and down
// with the rows following, the refusal of a downward run that would pass 1 and the next
// run's proposal, and an item re-linked to the part its new number already stands for.
#include "partlist/balloons/balloon_renumber_command.h"

#include <gtest/gtest.h>

#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/model/numbered_balloons.h"
#include "win/code_pages.h"

namespace {

std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

TEST(RenumberOrder, BalloonsFollowTheirSpreadFromTheEndTheModeNames) {
    auto order = [](std::initializer_list<AcGePoint3d> at, int mode) {
        AcGePoint3dArray points;
        for (const AcGePoint3d& p : at) points.append(p);
        std::string picked;
        for (int i : SpreadOrder(points, mode)) picked += static_cast<char>('a' + i);
        return picked;
    };
    const std::initializer_list<AcGePoint3d> wide = {{30, 5, 0}, {0, 0, 0}, {10, 8, 0}};
    const struct {
        int mode;
        const char* expected;
    } cases[] = {{0, "bca"}, {1, "acb"}, {2, "bca"}, {3, "acb"}};
    for (const auto& c : cases) EXPECT_EQ(order(wide, c.mode), c.expected) << c.mode;
    EXPECT_EQ(order({{0, 0, 0}, {10, 10, 0}, {5, 2, 0}}, 0), "acb") << "as wide as high: ordered by y";
    EXPECT_EQ(order({{10, 0, 0}, {10, 5, 0}, {0, 1, 0}, {20, 2, 0}}, 0), "cabd") << "equal x keep their order";
}

class RenumberCommandTest : public NumberedBalloonsTest<DialogCommandTest> {
protected:
    // Balloon n's head point (its ptBase1) moved to x.
    void placeAt(int n, double x, double y = 0) {
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, balloons[n], AcDb::kForWrite);
        balloon->SetDoRevPoints(AcGePoint3d(x, y - 20, 0), AcGePoint3d(x, y, 0));
        balloon->close();
    }
    void run(std::initializer_list<int> picked, std::initializer_list<InputEntry> dialog) {
        for (int n : picked) currentInputQueue().push(PickOf(balloons[n]));
        currentInputQueue().push(InputEntry::makeEnter());
        for (const InputEntry& e : dialog) currentInputQueue().push(e);
        ZrvVHXHGX();
        EXPECT_EQ(currentInputQueue().size(), 0u);
    }
};

TEST_F(RenumberCommandTest, RunsUpAndDownAlongTheSpreadAndTheRowsFollow) {
    makeNumberedBalloons(3);
    placeAt(1, 100);
    placeAt(2, 0);
    placeAt(3, 50);
    // Start 5 counting up from the left: 2, 3, 1 get 5, 6, 7.
    run({1, 2, 3}, {Action(L"set", L"201", L"5"), Action(L"check", L"292"), Action(L"click", L"IDOK")});
    expectNumbers({7, 5, 6});
    EXPECT_EQ(U(cellOf(rows[1], L"名称")), "P1") << "the rows keep their parts";
    // Counting down from the right: a start below the three numbers is refused.
    currentTranscript().clear();
    run({1, 2, 3}, {Action(L"show", L"201"), Action(L"check", L"295"), Action(L"set", L"201", L"2"),
                    Action(L"click", L"IDOK"), Action(L"answer", L"IDOK"), Action(L"set", L"201", L"3"),
                    Action(L"click", L"IDOK")});
    EXPECT_TRUE(Printed(L"show 201: \"8\"")) << "the count goes on";
    EXPECT_TRUE(Printed(L"起始序号不能低于3。"));
    expectNumbers({3, 1, 2});
    // After a run down to 1 the next proposal is 1; right to left counting up.
    currentTranscript().clear();
    run({1, 2, 3}, {Action(L"show", L"201"), Action(L"check", L"293"), Action(L"click", L"IDOK")});
    EXPECT_TRUE(Printed(L"show 201: \"1\""));
    expectNumbers({1, 3, 2});
    // Counting down from the left.
    run({1, 2, 3}, {Action(L"check", L"294"), Action(L"set", L"201", L"9"), Action(L"click", L"IDOK")});
    expectNumbers({7, 9, 8});
}

TEST_F(RenumberCommandTest, ANumberAnotherBalloonShowsTakesItsPart) {
    makeNumberedBalloons(3);
    placeAt(1, 0);
    placeAt(2, 50);
    placeAt(3, 300, 100);
    const AcDbObjectId rowOfOne = rows[1];
    const CString partThree = itemOf(balloons[3]);
    // Balloons 1 and 2 renumbered from 3: balloon 1 now stands for part P3 (balloon 3's).
    run({1, 2}, {Action(L"set", L"201", L"3"), Action(L"check", L"292"), Action(L"click", L"IDOK")});
    EXPECT_EQ(U(itemOf(balloons[1])), U(partThree));
    AcDbObjectIdArray links = linksOf(balloons[1]);
    ASSERT_EQ(links.length(), 1);
    EXPECT_EQ(links[0], rows[3]);
    const AcDbObjectIdArray shared = linksOf(rows[3]);
    EXPECT_EQ(shared.length(), 2) << "the row of P3 shows both balloons";
    EXPECT_EQ(U(cellOf(rows[3], L"名称")), "P3");
    AcDbEntity* gone = nullptr;
    EXPECT_NE(acdbOpenObject(gone, rowOfOne, AcDb::kForRead), Acad::eOk) << "the row left alone was erased";
    EXPECT_EQ(ParseItemNumber(itemOf(balloons[2])), 4);
}

TEST_F(RenumberCommandTest, OneBalloonOrNoneChangesNothing) {
    makeNumberedBalloons(2);
    run({1}, {});
    expectNumbers({1, 2});
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 100, 0), AcGePoint3d(50, 100, 0)));
    currentInputQueue().push(PickOf(line));
    currentInputQueue().push(InputEntry::makeEnter());
    ZrvVHXHGX();
    currentInputQueue().clear();
    expectNumbers({1, 2});
}

}  // namespace
