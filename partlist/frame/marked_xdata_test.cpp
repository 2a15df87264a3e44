// The texts after the 1070 1000 marker of an entity's extended data, and point-list
// extents.
#include "partlist/frame/marked_xdata.h"

#include <gtest/gtest.h>

#include "partlist/frame/partlist_test_fixture.h"

namespace {

using MarkedXDataTest = PartlistTest;

TEST_F(MarkedXDataTest, TextsAfterTheMarkerSkippingTheFourthItem) {
    // The name must be registered before the line can take extended data under it.
    acdbRegApp(L"zrv_a");
    const AcDbObjectId marked = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbObjectId plain = addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, marked, AcDb::kForWrite), Acad::eOk);
    // The 1070 item with value 7 has the marker's code but not its value, so the search goes past
    // it. After the marker come "one", 1070 2, "three", "skipped", "four" and "after": the second
    // leaves its text empty, and "after" is beyond the five places read.
    resbuf* data = acutBuildList(1001, L"zrv_a", 1000, L"before", 1070, 7, 1070, 1000, 1000, L"one", 1070, 2, 1000,
                                 L"three", 1000, L"skipped", 1000, L"four", 1000, L"after", 0);
    line->setXData(data);
    acutRelRb(data);
    line->close();

    ads_name name;
    // Filled beforehand, so a text left untouched would show as "x" instead of empty.
    CString texts[4] = {L"x", L"x", L"x", L"x"};
    ASSERT_EQ(acdbGetAdsName(name, marked), Acad::eOk);
    EXPECT_EQ(ReadMarkedXDataStrings(name, texts), RTNORM);
    EXPECT_EQ(texts[0], L"one");
    EXPECT_EQ(texts[1], L"") << "an item that is no 1000 string leaves its text empty";
    EXPECT_EQ(texts[2], L"three");
    EXPECT_EQ(texts[3], L"four") << "the fourth item after the marker is skipped";

    ASSERT_EQ(acdbGetAdsName(name, plain), Acad::eOk);
    // The texts still hold the results of the first read, so this also checks that they are
    // cleared when no marker is found.
    EXPECT_EQ(ReadMarkedXDataStrings(name, texts), RTNONE);
    for (const CString& text : texts) EXPECT_EQ(text, L"");
}

TEST(PartlistPointLists, ExtentsOfAPointList) {
    AcGePoint3dArray points;
    // Equal nonzero corners go in, and the later result has z 0 although the points have z 5, 1
    // and 1.
    AcGePoint3d low(9, 9, 9), high(9, 9, 9);
    EXPECT_FALSE(GetPointListExtents(points, low, high));
    // The smallest x and the smallest y come from different points, so the corners (-2, -1) and
    // (3, 4) are no points of the list.
    points.append(AcGePoint3d(3, -1, 5));
    points.append(AcGePoint3d(-2, 4, 1));
    points.append(AcGePoint3d(1, 1, 1));
    ASSERT_TRUE(GetPointListExtents(points, low, high));
    EXPECT_TRUE(low.isEqualTo(AcGePoint3d(-2, -1, 0)));
    EXPECT_TRUE(high.isEqualTo(AcGePoint3d(3, 4, 0)));
}

TEST(PartlistPointLists, ResbufTypeTest) {
    resbuf* item = acutBuildList(1000, L"a", 0);
    EXPECT_TRUE(IsResbufOfType(item, 1000));
    EXPECT_FALSE(IsResbufOfType(item, 1001));
    EXPECT_FALSE(IsResbufOfType(nullptr, 1000));
    acutRelRb(item);
}

}  // namespace
