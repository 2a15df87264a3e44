// Moves and turns through the selection-set transform.
#include "annocore/frame/selection_moves.h"

#include <gtest/gtest.h>

#include <numbers>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

class SelectionMovesTest : public AnnoLibraryTest {
protected:
    static AcGePoint3d startOf(AcDbObjectId id) {
        AcDbLine* line = nullptr;
        acdbOpenObject(line, id, AcDb::kForRead);
        AcGePoint3d p = line->startPoint();
        line->close();
        return p;
    }
};

TEST_F(SelectionMovesTest, MovesByIdsAndSets) {
    AcDbObjectId a = addLine(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
    AcDbObjectId b = addLine(AcGePoint3d(0, 1, 0), AcGePoint3d(0, 2, 0));
    EXPECT_EQ(MoveEntity(a, 5, 6), 1);
    EXPECT_EQ(startOf(a), AcGePoint3d(6, 6, 0));
    AcDbObjectIdArray both;
    both.append(a);
    both.append(b);
    EXPECT_EQ(MoveEntities(both, -1, 0), 1);
    EXPECT_EQ(startOf(b), AcGePoint3d(-1, 1, 0));
    EXPECT_EQ(MoveEntities(AcDbObjectIdArray(), 1, 1), 0);
    EXPECT_EQ(MoveEntity(AcDbObjectId(), 1, 1), 0);
    EXPECT_EQ(hostOpenSelectionSetCount(), 0) << "the sets made for the moves are freed";
}

TEST_F(SelectionMovesTest, TurnAboutTheOriginThenPlace) {
    AcDbObjectId a = addLine(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
    ads_name selection;
    ASSERT_TRUE(hostMakeSelectionSet({a}, selection));
    EXPECT_EQ(RotateAndPlaceSelectionSet(selection, AcGePoint3d(0, 0, 0), std::numbers::pi / 2), RTNORM);
    EXPECT_TRUE(startOf(a).isEqualTo(AcGePoint3d(0, 1, 0)));
    EXPECT_EQ(RotateAndPlaceSelectionSet(selection, AcGePoint3d(10, 5, 0), 0), RTNORM);
    EXPECT_TRUE(startOf(a).isEqualTo(AcGePoint3d(10, 6, 0)));
    EXPECT_EQ(MoveSelectionSet(selection, 1, 1), 1);
    EXPECT_TRUE(startOf(a).isEqualTo(AcGePoint3d(11, 7, 0)));
    acedSSFree(selection);
}

}  // namespace
