// Drawing copies are found by name (letter case aside) as they stand after each change:
// a copy appended, renamed or erased since the last search is seen by the next.
#include "partlist/model/drawing_copies.h"

#include <gtest/gtest.h>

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

    data = CopyData(L"Other");
    ASSERT_TRUE(RewriteDrawingCopy(made, data, AcDbObjectId::kNull));
    acutRelRb(data);
    EXPECT_FALSE(FindDrawingCopy(kApp, L"Std", handle));
    EXPECT_TRUE(FindDrawingCopy(kApp, L"Other", handle));

    EraseDrawingCopy(made);
    EXPECT_FALSE(FindDrawingCopy(kApp, L"Other", handle));
}

}  // namespace
