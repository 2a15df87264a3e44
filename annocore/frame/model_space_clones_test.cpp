// Deep copies into model space.
#include "annocore/frame/model_space_clones.h"

#include <gtest/gtest.h>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/selection_ids.h"

namespace {

class ModelSpaceClonesTest : public AnnoLibraryTest {};

TEST_F(ModelSpaceClonesTest, ALineIsCopiedWithItsGeometry) {
    AcDbObjectId original = addLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0), L"*Paper_Space");
    AcDbObjectId copy = CloneToModelSpace(original);
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy, original);
    EXPECT_EQ(ownerName(copy), L"*Model_Space");
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, copy, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
    line->close();
    EXPECT_TRUE(CloneToModelSpace(AcDbObjectId()).isNull());
}

TEST_F(ModelSpaceClonesTest, SeveralAtOnceAndSelections) {
    AcDbObjectIdArray ids;
    ids.append(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ids.append(addCircle(AcGePoint3d(0, 0, 0), 1));
    AcDbObjectIdArray clones;
    clones.append(AcDbObjectId());  // appended to, not cleared
    CloneEntitiesToModelSpace(ids, clones);
    ASSERT_EQ(clones.length(), 3);
    EXPECT_EQ(clones[1].objectClass(), AcDbLine::desc());
    EXPECT_EQ(clones[2].objectClass(), AcDbCircle::desc());

    ads_name from, into;
    ASSERT_TRUE(hostMakeSelectionSet({ids[0], ids[1]}, from));
    ASSERT_TRUE(hostMakeSelectionSet({ids[0]}, into));
    CloneSelectionToModelSpace(from, into);
    AcDbObjectIdArray added;
    AppendSelectionSetIds(into, added);
    EXPECT_EQ(added.length(), 3);
    acedSSFree(from);
    acedSSFree(into);
}

}  // namespace
