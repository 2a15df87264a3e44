// Which rows outside every frame belong to a frame's list: those linked both ways with a
// balloon in the frame, else, without such a balloon, those nearest to it; rows inside a
// frame stay that frame's, and each row is added once.
#include "partlist/layout/list_rows_beyond_frame.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity.h"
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
    static AcDbObjectIdArray beyond(AcGePoint3d low, AcGePoint3d high, AcDbObjectIdArray rows = AcDbObjectIdArray()) {
        AddListRowsBeyondFrame(low, high, rows);
        return rows;
    }
};

TEST_F(ListRowsBeyondFrameTest, BalloonLinksFirstThenTheNearestFrame) {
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
    link(makeBalloon(L"序号=5", {1050, 150, 0}, {1060, 190, 0}), linkedToB, true);
    link(makeBalloon(L"序号=6", {1080, 150, 0}, {1090, 190, 0}), halfLinked, false);

    const AcDbObjectIdArray ofA = beyond(aLow, aHigh), ofB = beyond(bLow, bHigh);
    EXPECT_GE(ofA.find(leftOfA), 0);
    EXPECT_GE(ofA.find(halfLinked), 0) << "a balloon that does not link back claims nothing";
    EXPECT_LT(ofA.find(linkedToB), 0);
    EXPECT_LT(ofA.find(nearerB), 0);
    EXPECT_EQ(ofA.length(), 2);
    EXPECT_GE(ofB.find(nearerB), 0);
    EXPECT_GE(ofB.find(linkedToB), 0) << "its balloon stands in B, though the row is nearer to A";
    EXPECT_EQ(ofB.length(), 2);
    for (const AcDbObjectIdArray* list : {&ofA, &ofB}) {
        EXPECT_LT(list->find(inA), 0) << "rows inside a frame are not beyond it";
        EXPECT_LT(list->find(inB), 0);
    }

    // A row already gathered is not added again; no window adds nothing.
    AcDbObjectIdArray gathered;
    gathered.append(leftOfA);
    EXPECT_EQ(beyond(aLow, aHigh, gathered).length(), 2);
    EXPECT_EQ(beyond(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin).length(), 0);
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
