// Rows for balloons given by handle (entity-data codes and LISP types, direction, skipped
// handles, wrong forms) and for picked balloons (a cancelled point makes nothing).
#include "partlist/balloons/rows_from_balloons.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "partlist/model/model_test_fixture.h"

namespace {

// Balloons from the fixture's helpers go through the entry points by acedInvoke, by evaluated LISP
// and by queued user answers. The outcome is then read from the drawing, as the count of its
// parts-list rows or as the base point of a balloon's first linked row. A balloon without a link
// yields (-1, -1, -1), which no test expects, so a row that was never made fails the position
// check.
class RowsFromBalloonsTest : public ModelTest {
protected:
    AcDbObjectIdArray rows() const { return selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)); }
    // The row linked in slot 0 of the balloon.
    static AcGePoint3d firstRowBase(AcDbObjectId balloon) {
        const AcDbObjectIdArray links = linksOf(balloon);
        return links.length() > 0 ? rowBlock(links[0]).ptBase0 : AcGePoint3d(-1, -1, -1);
    }
};

TEST_F(RowsFromBalloonsTest, BalloonsGivenByHandleStackTheirRows) {
    for (int direction : {1, 0}) {
        // Numbers of their own, so that no row of the first round is adopted.
        const AcDbObjectId a = makeBalloon(L"序号=" + std::to_wstring(10 * direction + 1) + L"|名称=轴");
        const AcDbObjectId b = makeBalloon(L"序号=" + std::to_wstring(10 * direction + 2) + L"|名称=套");
        // The line's handle goes between the two balloons' handles: it must be skipped without
        // ending the list and without adding a height.
        const AcDbObjectId line = addLine({0, 0, 0}, {5, 5, 0});
        // Direction 1 works at x 400 and direction 0 at x 200, so the rows of the two rounds stand
        // in separate columns.
        const double P[3] = {200.0 * (direction + 1), 50, 0};
        resbuf* call = acutBuildList(RTSTR, L"ZRV_CreateDoRevTableRow", 10, P, 70, direction, 5,
                                     GetHandleString(a).GetString(), 5, GetHandleString(line).GetString(), 5,
                                     GetHandleString(b).GetString(), 0);
        resbuf* result = nullptr;
        ASSERT_EQ(acedInvoke(call, &result), RTNORM);
        acutRelRb(call);
        EXPECT_EQ(result, nullptr) << "no LISP value";
        acutRelRb(result);
        EXPECT_TRUE(firstRowBase(a).isEqualTo(AcGePoint3d(P[0], 50, 0)));
        // One row height: the second balloon's row is expected at y 44.5 for direction 1 and at
        // 55.5 for direction 0.
        const double step = direction == 1 ? -5.5 : 5.5;
        EXPECT_TRUE(firstRowBase(b).isEqualTo(AcGePoint3d(P[0], 50 + step, 0))) << "direction " << direction;
    }
    // LISP programs pass LISP types.
    const AcDbObjectId c = makeBalloon(L"序号=3|名称=盖");
    // The point list has two coordinates, yet the row must stand at z 0.
    lispEvaluate(L"(ZRV_CreateDoRevTableRow '(700.0 10.0) 1 \"" + std::wstring(GetHandleString(c).GetString()) + L"\")");
    EXPECT_TRUE(firstRowBase(c).isEqualTo(AcGePoint3d(700, 10, 0)));
}

TEST_F(RowsFromBalloonsTest, WrongFormsMakeNothing) {
    const AcDbObjectId a = makeBalloon(L"序号=1|名称=轴");
    const double P[3] = {0, 0, 0};
    const int before = rows().length();
    // Group 40 is not accepted as a direction, even with the value 1.0.
    resbuf* realDirection = acutBuildList(RTSTR, L"ZRV_CreateDoRevTableRow", 10, P, 40, 1.0, 5,
                                          GetHandleString(a).GetString(), 0);
    // Here the list ends after the direction, so the handle test meets a null item.
    resbuf* noHandle = acutBuildList(RTSTR, L"ZRV_CreateDoRevTableRow", 10, P, 70, 1, 0);
    for (resbuf* call : {realDirection, noHandle}) {
        resbuf* result = nullptr;
        // The status is not looked at; the unchanged row count below is the proof.
        acedInvoke(call, &result);
        acutRelRb(result);
        acutRelRb(call);
    }
    EXPECT_EQ(rows().length(), before);
    lispEvaluate(L"(ZRV_CreateDoRevTableRow)");
    EXPECT_NE(transcript().find(L"无参数"), std::wstring::npos);
}

TEST_F(RowsFromBalloonsTest, PickedBalloonsAndACancelledPoint) {
    const AcDbObjectId a = makeBalloon(L"序号=1|名称=轴");
    const std::wstring handle = GetHandleString(a).GetString();
    // The cancel answers the point prompt, which comes before any row is made.
    answer({InputEntry::makePickHandle(handle, 10, 10), InputEntry::makeCancel()});
    lispEvaluate(L"(C:ZrvCJMXB)");
    EXPECT_EQ(rows().length(), 0) << "Escape at the point prompt";

    // The second pick answers the prompt inside the loop, and Enter ends it.
    answer({InputEntry::makePickHandle(handle, 10, 10), InputEntry::makePoint(80, 20),
            InputEntry::makePickHandle(handle, 10, 10), InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvCJMXB)");
    EXPECT_TRUE(firstRowBase(a).isEqualTo(AcGePoint3d(80, 20, 0)));
    EXPECT_EQ(rows().length(), 1) << "the same balloon twice: its linked row is refreshed";
}

}  // namespace
