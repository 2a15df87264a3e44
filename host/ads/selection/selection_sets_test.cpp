// Selection sets made and changed through the C interface, and read by other host areas.
#include "ads/selection/selection_sets.h"

#include "ads/commands/command_processor.h"
#include "ads/commands/selection_set_reader.h"
#include "ads/selection/selection_test_fixture.h"
#include "db/entities/entities.h"
#include "ed/temp_graphics.h"

namespace {

using SelectionSets = SelectionTest;

TEST_F(SelectionSets, AddDeleteMemberLengthAndName) {
    const AcDbObjectId a = line(0, 0, 10, 0), b = line(0, 5, 10, 5);
    ads_name na, nb, ss, result;
    nameOf(a, na);
    nameOf(b, nb);

    ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);  // an empty set
    int32_t length = -1;
    ASSERT_EQ(acedSSLength(ss, &length), RTNORM);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(acedSSMemb(na, ss), RTERROR);

    ASSERT_EQ(acedSSAdd(na, ss, result), RTNORM);
    EXPECT_TRUE(ads_name_equal(result, ss));
    ASSERT_EQ(acedSSAdd(nb, ss, result), RTNORM);
    ASSERT_EQ(acedSSAdd(na, ss, result), RTNORM);  // already a member: not added twice
    long longLength = 0;
    ASSERT_EQ(acedSSLength(ss, &longLength), RTNORM);
    EXPECT_EQ(longLength, 2);
    ads_name first, second, none;
    ASSERT_EQ(acedSSName(ss, 0, first), RTNORM);
    ASSERT_EQ(acedSSName(ss, 1, second), RTNORM);
    EXPECT_EQ(idOf(first), a);
    EXPECT_EQ(idOf(second), b);
    EXPECT_EQ(acedSSName(ss, 2, none), RTERROR);
    EXPECT_EQ(acedSSName(ss, -1, none), RTERROR);
    EXPECT_EQ(acedSSMemb(nb, ss), RTNORM);

    ASSERT_EQ(acedSSDel(na, ss), RTNORM);
    EXPECT_EQ(acedSSDel(na, ss), RTERROR);  // no longer a member
    EXPECT_EQ(acedSSMemb(na, ss), RTERROR);
    ASSERT_EQ(acedSSName(ss, 0, first), RTNORM);
    EXPECT_EQ(idOf(first), b);

    EXPECT_EQ(acedSSFree(ss), RTNORM);
    EXPECT_EQ(acedSSFree(ss), RTERROR);
    EXPECT_EQ(acedSSLength(ss, &length), RTERROR);
    EXPECT_EQ(hostOpenSelectionSetCount(), setsBefore);
}

TEST_F(SelectionSets, AddWithoutSetMakesANewOneAndRefusesNamesOfNothing) {
    const AcDbObjectId a = line(0, 0, 10, 0);
    ads_name na, ss;
    nameOf(a, na);
    ASSERT_EQ(acedSSAdd(na, nullptr, ss), RTNORM);
    sets.push_back({ss[0], ss[1]});
    EXPECT_NE(ss[1], 0);  // a set name is never an entity name
    EXPECT_EQ(acedSSMemb(na, ss), RTNORM);

    ads_name erasedName, result;
    const AcDbObjectId erased = line(0, 0, 1, 1);
    nameOf(erased, erasedName);
    ASSERT_EQ(acdbEntDel(erasedName), RTNORM);
    EXPECT_EQ(acedSSAdd(erasedName, ss, result), RTERROR);
    EXPECT_EQ(acedSSAdd(ss, nullptr, result), RTERROR);  // a set is no entity
    const ads_name unknown = {12345, 0x5353};
    EXPECT_EQ(acedSSAdd(na, unknown, result), RTERROR);
}

TEST_F(SelectionSets, MembersErasedLaterStayMembers) {
    const AcDbObjectId a = line(0, 0, 10, 0);
    ads_name na, ss, first;
    nameOf(a, na);
    ASSERT_EQ(acedSSAdd(na, nullptr, ss), RTNORM);
    sets.push_back({ss[0], ss[1]});
    ASSERT_EQ(acdbEntDel(na), RTNORM);
    ASSERT_EQ(acedSSName(ss, 0, first), RTNORM);
    EXPECT_EQ(idOf(first), a);
}

TEST_F(SelectionSets, TransformMovesEveryMember) {
    const AcDbObjectId a = line(0, 0, 10, 0);
    const AcDbObjectId c = circle(20, 20, 5);
    ads_name na, nc, ss, result;
    nameOf(a, na);
    nameOf(c, nc);
    ASSERT_EQ(acedSSAdd(na, nullptr, ss), RTNORM);
    sets.push_back({ss[0], ss[1]});
    ASSERT_EQ(acedSSAdd(nc, ss, result), RTNORM);
    // Rotate a quarter turn about the origin, then move by (100, 0).
    ads_matrix m = {{0, -1, 0, 100}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(acedXformSS(ss, m), RTNORM);
    AcDbLine* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, a, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(l->endPoint().isEqualTo(AcGePoint3d(100, 10, 0)));
    l->close();
    AcDbCircle* k = nullptr;
    ASSERT_EQ(acdbOpenObject(k, c, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(k->center().isEqualTo(AcGePoint3d(80, 20, 0)));
    k->close();
}

TEST_F(SelectionSets, OtherAreasReadSetsThroughTheReader) {
    const AcDbObjectId a = line(0, 0, 10, 0), b = line(0, 5, 10, 5);
    ads_name na, nb, ss, result;
    nameOf(a, na);
    nameOf(b, nb);
    ASSERT_EQ(acedSSAdd(na, nullptr, ss), RTNORM);
    sets.push_back({ss[0], ss[1]});
    ASSERT_EQ(acedSSAdd(nb, ss, result), RTNORM);
    std::vector<AcDbObjectId> members;
    ASSERT_TRUE(hostReadSelectionSet(ss, members));
    EXPECT_EQ(members, (std::vector<AcDbObjectId>{a, b}));
    // acedRedraw highlights every member of a set.
    ASSERT_EQ(acedRedraw(ss, 3), RTNORM);
    EXPECT_TRUE(hostEntityHighlighted(a));
    EXPECT_TRUE(hostEntityHighlighted(b));
}

TEST_F(SelectionSets, CommandsTakeASetMadeByTheSelection) {
    const AcDbObjectId a = line(0, 0, 10, 0), b = line(0, 5, 10, 5), keep = circle(50, 50, 5);
    resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
    ads_name ss;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, ss), RTNORM);
    acutRelRb(filter);
    sets.push_back({ss[0], ss[1]});
    ASSERT_EQ(acedCommandS(RTSTR, L"_.ERASE", RTPICKS, ss, RTSTR, L"", RTNONE), RTNORM);
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(b.isErased());
    EXPECT_FALSE(keep.isErased());
}

}  // namespace
