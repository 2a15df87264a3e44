// Drawing copies are found by name (letter case aside) as they stand after each change:
// a copy appended, renamed or erased since the last search is seen by the next.
#include "partlist/model/drawing_copies.h"

#include <gtest/gtest.h>

#include "annocore/frame/space_append.h"
#include "db/entities/entities.h"
#include "partlist/model/model_test_fixture.h"

namespace {

using DrawingCopiesTest = ModelTest;

constexpr const wchar_t* kApp = L"PL_COPY_TEST";

resbuf* CopyData(const wchar_t* name) { return acutBuildList(1001, kApp, 1000, name, 0); }

TEST_F(DrawingCopiesTest, SearchesSeeEveryChangeSinceTheLastOne) {
    CString handle;
    EXPECT_FALSE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_FALSE(FindDrawingCopy(kApp, L"Std", handle));

    resbuf* data = CopyData(L"Std");
    CString made;
    ASSERT_TRUE(AppendDrawingCopy(data, made));
    acutRelRb(data);
    ASSERT_TRUE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_EQ(handle, made);
    handle.Empty();
    ASSERT_TRUE(FindDrawingCopy(kApp, L"Std", handle)) << "asked again, nothing changed";
    EXPECT_EQ(handle, made);
    EXPECT_TRUE(FindDrawingCopy(kApp, L"STD", handle)) << "letter case aside";
    EXPECT_FALSE(FindDrawingCopy(L"PL_OTHER_APP", L"Std", handle)) << "another application's copies";
    ASSERT_TRUE(FindDrawingCopy(kApp, L"Std", handle));

    // Other entities made between searches change nothing; a second copy of the name is
    // found before the first (a whole-drawing selection lists the newest first) until it
    // goes.
    AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_TRUE(AddToCurrentSpace(line) != AcDbObjectId::kNull);
    line->close();
    ASSERT_TRUE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_EQ(handle, made);
    CString second;
    data = CopyData(L"Std");
    ASSERT_TRUE(AppendDrawingCopy(data, second));
    acutRelRb(data);
    ASSERT_TRUE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_EQ(handle, second);
    EraseDrawingCopy(second);
    ASSERT_TRUE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_EQ(handle, made);

    data = CopyData(L"Other");
    ASSERT_TRUE(RewriteDrawingCopy(made, data, AcDbObjectId::kNull));
    acutRelRb(data);
    EXPECT_FALSE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_TRUE(FindDrawingCopy(kApp, L"Other", handle));

    EraseDrawingCopy(made);
    EXPECT_FALSE(FindDrawingCopy(kApp, L"Other", handle));
}

}  // namespace
