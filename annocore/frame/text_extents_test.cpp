// Text measurement through a style's extents and through a temporary text.
#include "annocore/frame/text_extents.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/text.h"
#include "db/tables/style_table_records.h"
#include "gi/text_style.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

class TextExtentsTest : public AnnoLibraryTest {
protected:
    static AcDbObjectId addTextStyle(const ACHAR* name, double widthFactor) {
        AcDbTextStyleTable* table = nullptr;
        db()->getTextStyleTable(table, AcDb::kForWrite);
        auto* style = new AcDbTextStyleTableRecord();
        style->setName(name);
        style->setFileName(L"txt");
        style->setXScale(widthFactor);
        style->setTextSize(5.0);
        AcDbObjectId id;
        table->add(id, style);
        style->close();
        table->close();
        return id;
    }
};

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

// Bitwise equality, so that NaN equals NaN and the sign of a zero counts.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The texts and heights drawn balloons and rows measure, and the odd ones.
const wchar_t* const kTexts[] = {L"A", L"Shaft 45", L"轴", L"名称 M8×20", L"%%c25", L"%%u12%%u", L"\x200B", L"\t",
                                 L"%%", L"x\x3000y", L"W"};
const double kHeights[] = {3.5, 2.5, 1e-9, 0.0, -2.0, 1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};

TEST_F(TextExtentsTest, MeasureTextGivesWhatATemporaryTextEntityGives) {
    for (const wchar_t* text : kTexts) {
        for (double height : kHeights) {
            SCOPED_TRACE(testing::Message() << "height " << height << " text #" << (&text - kTexts));
            AcDbText measuring(AcGePoint3d(0, 0, 0), text, db()->textstyle(), height, 0.0);
            measuring.setNormal(AcGeVector3d::kZAxis);
            measuring.setHorizontalMode(AcDb::kTextLeft);
            AcDbExtents extents;
            ASSERT_EQ(measuring.getGeomExtents(extents), Acad::eOk);
            const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
            const AcGeVector3d wantedOffset = AcGePoint3d(0, 0, 0) - low;

            AcGeVector3d offset(7, 7, 7);
            const AcGePoint2d size = MeasureText(text, db()->textstyle(), height, offset);
            EXPECT_TRUE(SameBits(size.x, std::fabs(high.x - low.x)));
            EXPECT_TRUE(SameBits(size.y, std::fabs(high.y - low.y)));
            EXPECT_TRUE(SameBits(offset.x, wantedOffset.x) && SameBits(offset.y, wantedOffset.y) &&
                        SameBits(offset.z, wantedOffset.z));
        }
    }
}

TEST_F(TextExtentsTest, StyleExtentsGiveWhatTheStyleDescriptionGives) {
    // A style of its own width factor, and the drawing's standard style.
    const AcDbObjectId narrow = addTextStyle(L"narrow", 0.7);
    for (AcDbObjectId style : {db()->textstyle(), narrow}) {
        for (const wchar_t* text : kTexts) {
            for (double height : kHeights) {
                AcGiTextStyle description;
                ASSERT_EQ(fromAcDbTextStyle(description, style), Acad::eOk);
                description.loadStyleRec();
                description.setTextSize(height);
                const AcGePoint2d wanted = description.extents(text, Adesk::kFalse, -1, Adesk::kFalse, nullptr);
                const AcGePoint2d got = GetTextExtentsW(text, style, height);
                EXPECT_TRUE(SameBits(got.x, wanted.x) && SameBits(got.y, wanted.y))
                    << "height " << height << " text #" << (&text - kTexts);
            }
        }
    }
    EXPECT_NE(GetTextExtentsW(L"ABC", narrow, 2.0).x, GetTextExtentsW(L"ABC", db()->textstyle(), 2.0).x)
        << "the style's width factor counts";
}

}  // namespace
