// Aligned texts, text widths and contents.
#include "annocore/frame/aligned_texts.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/mtext.h"
#include "db/entities/text.h"
#include "db/tables/style_table_records.h"

namespace {

// Adds two helpers to the shared fixture: one puts a text style into the test drawing, the other
// opens a finished text and hands it to a check.
class AlignedTextsTest : public AnnoLibraryTest {
protected:
    static AcDbObjectId addStyle(const ACHAR* name, double widthFactor) {
        AcDbTextStyleTable* table = nullptr;
        db()->getTextStyleTable(table, AcDb::kForWrite);
        auto* style = new AcDbTextStyleTableRecord();
        style->setName(name);
        style->setFileName(L"txt");
        style->setXScale(widthFactor);
        AcDbObjectId id;
        table->add(id, style);
        // The record and its table were open for write. Both are closed before the id is used, as
        // an open for read would fail on them otherwise.
        style->close();
        table->close();
        return id;
    }
    // The ASSERT leaves only this helper, so a null id from AddAlignedText fails here, skips the
    // check and lets the test go on. The text is closed after the check, so the pointer must not
    // be kept.
    template <class Check>
    static void inspect(AcDbObjectId id, Check check) {
        AcDbText* text = nullptr;
        ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
        check(text);
        text->close();
    }
};

TEST_F(AlignedTextsTest, StylesByNameWithoutRegardToCase) {
    AcDbObjectId narrow = addStyle(L"Narrow", 0.7);
    inspect(AddAlignedText({10, 20, 0}, L"A-A", 3.5, 0.5, 1, 1, 2, L"NARROW"), [&](AcDbText* t) {
        EXPECT_EQ(t->textStyle(), narrow);
        EXPECT_EQ(t->widthFactor(), 0.7);
        EXPECT_EQ(t->verticalMode(), AcDb::kTextVertMid);
        EXPECT_EQ(t->horizontalMode(), AcDb::kTextMid) << "code 1 is middle, not centre";
        EXPECT_EQ(t->alignmentPoint(), AcGePoint3d(10, 20, 0));
        EXPECT_EQ(t->rotation(), 0.5);
        EXPECT_EQ(t->colorIndex(), 2);
        EXPECT_EQ(t->height(), 3.5);
    });
    // 7 is outside both code tables, so the two modes fall to their defaults, while the unknown
    // name leads to the current style at factor 1.0.
    inspect(AddAlignedText({0, 0, 0}, L"B", 2, 0, 7, 7, 1, L"NoSuchStyle"), [&](AcDbText* t) {
        EXPECT_EQ(t->textStyle(), db()->textstyle()) << "the current style";
        EXPECT_EQ(t->widthFactor(), 1.0);
        EXPECT_EQ(t->verticalMode(), AcDb::kTextBase);
        EXPECT_EQ(t->horizontalMode(), AcDb::kTextLeft);
    });
    // From here the current style has a factor of 0.7. The nameless cases below can get that
    // number only by reading the current style, not from the starting value of 1.0.
    db()->setTextstyle(narrow);
    inspect(AddAlignedText({0, 0, 0}, L"C", 2, 0, 0, 2, 1, nullptr), [&](AcDbText* t) {
        EXPECT_EQ(t->textStyle(), narrow);
        EXPECT_EQ(t->widthFactor(), 0.7) << "without a name the current style's own width factor";
        EXPECT_EQ(t->verticalMode(), AcDb::kTextBottom);
        EXPECT_EQ(t->horizontalMode(), AcDb::kTextRight);
    });
    // An empty name takes the same branch as the null one above.
    inspect(AddAlignedText({0, 0, 0}, L"D", 2, 0, 2, 0, 1, L""), [&](AcDbText* t) {
        EXPECT_EQ(t->verticalMode(), AcDb::kTextTop);
        EXPECT_EQ(t->widthFactor(), 0.7);
    });
}

TEST_F(AlignedTextsTest, WidthsAndContents) {
    // Both texts share string, style and height, so their widths can be compared; the insertion
    // point plays no part in the width.
    AcDbObjectId single = add(new AcDbText(AcGePoint3d(5, 5, 0), L"Shaft 45", db()->textstyle(), 3.5, 0));
    auto* laidOut = new AcDbMText();
    laidOut->setTextStyle(db()->textstyle());
    laidOut->setTextHeight(3.5);
    laidOut->setContents(L"Shaft 45");
    AcDbObjectId multi = add(laidOut);
    const double width = MeasureTextWidth(multi);
    EXPECT_GT(width, 0);
    EXPECT_DOUBLE_EQ(MeasureTextWidth(single), width) << "the same string as multiline text";
    // A line opens without error but is neither kind of text, which gives 0.
    EXPECT_EQ(MeasureTextWidth(addLine({0, 0, 0}, {1, 0, 0})), 0);

    EXPECT_EQ(SetTextContents(single, L"Gear"), 1);
    // In the drawing this string holds \P, the paragraph break of multiline text.
    EXPECT_EQ(SetTextContents(multi, L"Gear\\PRack"), 1);
    inspect(single, [](AcDbText* t) { EXPECT_STREQ(t->textStringConst(), L"Gear"); });
    // The two zeros come from different places: the line opens but matches no text class, while
    // the null id already fails to open.
    EXPECT_EQ(SetTextContents(addLine({0, 0, 0}, {1, 0, 0}), L"x"), 0);
    EXPECT_EQ(SetTextContents(AcDbObjectId(), L"x"), 0);
}

}  // namespace
