// Live tests, erasing, visibility, highlighting and redrawing.
#include "annocore/frame/entity_state.h"

#include <gtest/gtest.h>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/library_test_fixture.h"
#include "ed/temp_graphics.h"

namespace {

// Entities are changed by id, name, array and selection set, and the effect is read back through
// IsLiveEntity, by reopening the entity, or from the host's record of redraws. The visible helper
// must be given an entity that opens. Each test frees the selection sets it makes, as the
// functions under test leave them alone.
class EntityStateTest : public AnnoLibraryTest {
protected:
    static bool visible(AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, id, AcDb::kForRead);
        bool shown = entity->visibility() == AcDb::kVisible;
        entity->close();
        return shown;
    }
};

TEST_F(EntityStateTest, LiveAndErased) {
    AcDbObjectId a = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId b = addLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId c = addCircle(AcGePoint3d(0, 0, 0), 1);
    AcDbObjectId d = addCircle(AcGePoint3d(5, 0, 0), 1);
    EXPECT_EQ(IsLiveEntity(a), 1);
    EXPECT_EQ(IsLiveEntity(AcDbObjectId()), 0);
    // The layer is a live database object but a table record, so opening it as an entity fails.
    EXPECT_EQ(IsLiveEntity(db()->layerZero()), 0) << "not an entity";
    EraseEntity(a);
    EXPECT_EQ(IsLiveEntity(a), 0);
    EraseEntity(a);  // already erased: nothing
    AcDbObjectIdArray ids;
    ids.append(b);
    EraseEntities(ids);
    EXPECT_EQ(IsLiveEntity(b), 0);
    ads_name selection;
    ASSERT_TRUE(hostMakeSelectionSet({c, d}, selection));
    EraseSelectionSet(selection);
    acedSSFree(selection);
    // Each term is 0 or 1, so the sum is 0 only when both circles are gone.
    EXPECT_EQ(IsLiveEntity(c) + IsLiveEntity(d), 0);
}

TEST_F(EntityStateTest, HidingAndShowing) {
    AcDbObjectId a = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId b = addLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
    ads_name name;
    acdbGetAdsName(name, a);
    SetVisibilityByName(name, 1);
    EXPECT_FALSE(visible(a));
    SetVisibilityByName(name, 0);
    EXPECT_TRUE(visible(a));
    AcDbObjectIdArray both;
    both.append(a);
    both.append(b);
    // The flag is 2 rather than 1 to show that any non-zero value hides.
    SetEntitiesVisibility(both, 2);
    EXPECT_FALSE(visible(a) || visible(b));
    ads_name selection;
    ASSERT_TRUE(hostMakeSelectionSet({a, b}, selection));
    SetSelectionVisibility(selection, 0);
    EXPECT_TRUE(visible(a) && visible(b));
    acedSSFree(selection);
    // Highlighting and removing the highlight must leave the visibility as it was.
    HighlightEntity(a, 1);
    HighlightEntity(a, 0);
    EXPECT_TRUE(visible(a));
}

TEST_F(EntityStateTest, RedrawsReachTheHost) {
    AcDbObjectId a = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId b = addLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
    // The record may already hold entries, so the positions below count from this size.
    const size_t before = hostTempGraphics().redraws.size();
    RedrawEntity(a, 3);
    AcDbObjectIdArray ids;
    ids.append(a);
    ids.append(b);
    RedrawEntities(ids, 4);
    ads_name selection;
    ASSERT_TRUE(hostMakeSelectionSet({a, b}, selection));
    RedrawSelectionSet(selection, 1);
    acedSSFree(selection);
    RedrawEntity(AcDbObjectId(), 3);  // no name: nothing
    const auto& redraws = hostTempGraphics().redraws;
    // One redraw by id, two from the array and two from the set make 5. Mode 3 is at offset 0,
    // mode 4 at 1 and 2, mode 1 at 3 and 4. The assertion also guards the indexing that follows.
    ASSERT_EQ(redraws.size(), before + 5);
    EXPECT_EQ(redraws[before].mode, 3);
    EXPECT_EQ(redraws[before + 2].mode, 4);
    EXPECT_EQ(redraws[before + 4].mode, 1);
}

}  // namespace
