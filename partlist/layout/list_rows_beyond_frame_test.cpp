// Which rows belong to a frame's list: a row linked both ways with a balloon belongs to the
// frame that balloon stands in, wherever the row stands (inside another frame's window
// too); a row without such a balloon goes by where it stands, and one outside every frame
// belongs to the nearest frame. A class's list reads its rows in display order.
#include "partlist/layout/list_rows_beyond_frame.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/frame_list_rule.h"
#include "partlist/layout/layout_test_fixture.h"

namespace {

class ListRowsBeyondFrameTest : public LayoutTest {
protected:
    // Links the balloon's single item to the row, and the row back when `mutual`.
    static void link(AcDbObjectId balloon, AcDbObjectId row, bool mutual) {
        CZRVDimEntity* entity = nullptr;
        AcDbObjectIdArray one;
        one.append(row);
        ASSERT_EQ(acdbOpenObject(entity, balloon, AcDb::kForWrite), Acad::eOk);
        entity->SetDoRevLinkIds(one);
        entity->close();
        if (!mutual) return;
        one.setAt(0, balloon);
        ASSERT_EQ(acdbOpenObject(entity, row, AcDb::kForWrite), Acad::eOk);
        entity->SetTableRowLinkIds(one);
        entity->close();
    }
};

TEST_F(ListRowsBeyondFrameTest, BalloonLinksFirstThenWhereTheRowStandsThenTheNearestFrame) {
    // Two A4 frames: A from (0,0), B from (1000,0).
    addFrame({0, 0, 0});
    addFrame({1000, 0, 0});
    const AcGePoint3d aLow(0, 0, 0), aHigh(210, 297, 0), bLow(1000, 0, 0), bHigh(1210, 297, 0);
    const AcDbObjectId inA = addStandardRow(1, 0, L"<标准>", {50, 50, 0});
    const AcDbObjectId inB = addStandardRow(2, 0, L"<标准>", {1100, 50, 0});
    const AcDbObjectId leftOfA = addStandardRow(3, 0, L"<标准>", {-200, 50, 0});
    const AcDbObjectId nearerB = addStandardRow(4, 0, L"<标准>", {700, 50, 0});
    const AcDbObjectId linkedToB = addStandardRow(5, 0, L"<标准>", {-400, 50, 0});
    const AcDbObjectId halfLinked = addStandardRow(6, 0, L"<标准>", {-300, 60, 0});
    const AcDbObjectId inBOfA = addStandardRow(7, 0, L"<标准>", {1150, 80, 0});
    const AcDbObjectId inAOfB = addStandardRow(8, 0, L"<标准>", {150, 80, 0});
    link(makeBalloon(L"序号=5", {1050, 150, 0}, {1060, 190, 0}), linkedToB, true);
    link(makeBalloon(L"序号=6", {1080, 150, 0}, {1090, 190, 0}), halfLinked, false);
    link(makeBalloon(L"序号=7", {80, 150, 0}, {90, 190, 0}), inBOfA, true);
    link(makeBalloon(L"序号=8", {1120, 150, 0}, {1130, 190, 0}), inAOfB, true);

    const AcDbObjectIdArray ofA = CollectFrameListRows(aLow, aHigh), ofB = CollectFrameListRows(bLow, bHigh);
    for (const AcDbObjectId& row : {inA, leftOfA, halfLinked, inBOfA}) EXPECT_GE(ofA.find(row), 0);
    EXPECT_EQ(ofA.length(), 4) << "a balloon that does not link back claims nothing";
    for (const AcDbObjectId& row : {inB, nearerB, linkedToB, inAOfB}) EXPECT_GE(ofB.find(row), 0);
    EXPECT_EQ(ofB.length(), 4) << "a row linked with a balloon in B is B's wherever it stands";
    EXPECT_EQ(CollectFrameListRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin).length(), 8) << "the whole drawing";

    const FrameListScope a(aLow, aHigh);
    EXPECT_FALSE(a.HoldsEverything());
    EXPECT_FALSE(a.OtherFrameAt({1150, 80, 0}).IsEmpty());
    EXPECT_TRUE(a.OtherFrameAt({150, 80, 0}).IsEmpty()) << "the window is no other frame";
    EXPECT_TRUE(a.OtherFrameAt({-200, 80, 0}).IsEmpty());
}

// The rows of a class of a frame's list, beyond the frame included, in display order.
TEST_F(ListRowsBeyondFrameTest, ClassRowsOfTheListBeyondTheFrameTakeTheirPlaceInOrder) {
    addFrame({0, 0, 0});
    const AcDbObjectId third = addStandardRow(3, 0, L"<标准>", {-200, 50, 0});
    const AcDbObjectId first = addStandardRow(1, 0, L"<标准>", {50, 50, 0});
    const AcDbObjectId other = addStandardRow(2, 0, L"其他", {-400, 50, 0});
    const AcDbObjectId second = addStandardRow(2, 0, L"", {60, 80, 0});
    const AcDbObjectIdArray rows = CollectClassListRows(L"<标准>", {0, 0, 0}, {210, 297, 0});
    ASSERT_EQ(rows.length(), 3);
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1], second);
    EXPECT_EQ(rows[2], third);
    EXPECT_EQ(CollectClassListRows(L"其他", {0, 0, 0}, {210, 297, 0}).find(other), 0);
}

}  // namespace
