// Text measurement through a style's extents and through a temporary text.
#include "annocore/frame/text_extents.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/text.h"

namespace {

class TextExtentsTest : public AnnoLibraryTest {};

TEST_F(TextExtentsTest, StyleExtentsGrowWithTheHeightAndTheText) {
    AcDbObjectId style = db()->textstyle();
    AcGePoint2d small = GetTextExtentsAnno(L"ABC", style, 2.5);
    AcGePoint2d large = GetTextExtentsAnno(L"ABC", style, 5.0);
    EXPECT_GT(small.x, 0);
    EXPECT_NEAR(small.y, 2.5, 1e-9);
    EXPECT_NEAR(large.x, 2 * small.x, 1e-9);
    EXPECT_GT(GetTextExtentsW(L"ABCDEF", style, 2.5).x, small.x);
    EXPECT_EQ(GetTextExtentsW(L"ABC", style, 2.5), small) << "both entry points measure alike";
    // A long text is measured whole.
    CString longText(L'W', 3000);
    EXPECT_NEAR(GetTextExtentsAnno(longText, style, 1.0).x, 1000 * GetTextExtentsAnno(L"WWW", style, 1.0).x, 1e-6);
}

TEST_F(TextExtentsTest, AStyleThatCannotBeReadGivesZero) {
    EXPECT_EQ(GetTextExtentsAnno(L"ABC", AcDbObjectId(), 2.5), AcGePoint2d(0, 0));
    EXPECT_EQ(GetTextExtentsW(L"ABC", db()->layerZero(), 2.5), AcGePoint2d(0, 0)) << "not a text style";
}

TEST_F(TextExtentsTest, MeasureTextAgreesWithAPlacedText) {
    AcDbObjectIdArray before;
    db()->getAllObjectIds(before);
    AcGeVector3d offset(9, 9, 9);
    AcGePoint2d size = MeasureText(L"Shaft 45", db()->textstyle(), 3.5, offset);
    AcDbObjectIdArray after;
    db()->getAllObjectIds(after);
    EXPECT_EQ(after.length(), before.length()) << "the temporary text never enters the drawing";

    // The same text placed in the drawing at (100, 50) has extents of that size whose
    // lower-left corner lies the offset away from its insertion point.
    AcDbObjectId placed = add(new AcDbText(AcGePoint3d(100, 50, 0), L"Shaft 45", db()->textstyle(), 3.5, 0.0));
    AcDbEntity* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, placed, AcDb::kForRead), Acad::eOk);
    AcDbExtents extents;
    ASSERT_EQ(text->getGeomExtents(extents), Acad::eOk);
    text->close();
    EXPECT_GT(size.x, 0);
    EXPECT_GT(size.y, 0);
    EXPECT_NEAR(size.x, extents.maxPoint().x - extents.minPoint().x, 1e-9);
    EXPECT_NEAR(size.y, extents.maxPoint().y - extents.minPoint().y, 1e-9);
    EXPECT_TRUE((AcGePoint3d(100, 50, 0) - extents.minPoint()).isEqualTo(offset));
}

TEST_F(TextExtentsTest, AnEmptyTextMeasuresNothing) {
    AcGeVector3d offset(1, 2, 3);
    EXPECT_EQ(MeasureText(L"", db()->textstyle(), 3.5, offset), AcGePoint2d(0, 0));
    EXPECT_TRUE(offset.isZeroLength());
}

}  // namespace
