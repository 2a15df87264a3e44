// Named groups in the group dictionary.
#include "annocore/frame/named_groups.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"

namespace {

// Builds a group from a line and a circle, then reads it back twice, by its key in the dictionary
// and by opening its id, closing each object before opening the next.
class NamedGroupsTest : public AnnoLibraryTest {};

TEST_F(NamedGroupsTest, AGroupHoldsTheIdsInOrderUnderItsName) {
    AcDbObjectIdArray ids;
    ids.append(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ids.append(addCircle(AcGePoint3d(0, 0, 0), 1));
    AcDbObjectId groupId = CreateNamedGroup(ids, L"Flange");
    ASSERT_FALSE(groupId.isNull());
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db()->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
    AcDbObjectId found;
    EXPECT_EQ(groups->getAt(L"Flange", found), Acad::eOk);
    groups->close();
    EXPECT_EQ(found, groupId);
    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(group->description(), L"Flange");
    EXPECT_TRUE(group->isSelectable());
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    group->close();
    ASSERT_EQ(members.length(), 2);
    // Compared by position, so a group that held the same ids in another order would fail.
    EXPECT_EQ(members[0], ids[0]);
    EXPECT_EQ(members[1], ids[1]);

    // The null name is turned down before the dictionary is opened.
    EXPECT_TRUE(CreateNamedGroup(ids, nullptr).isNull());
}

}  // namespace
