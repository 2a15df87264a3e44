// The classes a balloon run offers (drawing classes in the box first, each with the
// table of its first balloon, then the saved ones) and the values read for a run, with
// the next free number of the class (of "外购件" or "标准件" in the standard-part style).
#include "partlist/balloons/balloon_settings.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

// Puts balloons of chosen class, table and position into the drawing and entries into the user's
// settings file, then checks the collected class lists and the values filled from them. Lists are
// compared as one comma-joined UTF-8 string, so order, count and empty entries are checked
// together. Tests that fill settings collect the classes first, because the table is looked up in
// those lists.
std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

// Empty entries still get their comma, so four entries of which the last two are empty end in
// ",,".
std::string Joined(const CStringArray& texts) {
    std::string all;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) all += (i ? "," : "") + U(texts[i]);
    return all;
}

class BalloonSettingsTest : public ModelTest {
protected:
    // Reopens a finished balloon to give it a table and a place. The points are set after the
    // block is written back, because the block was read before the move and still carries the old
    // points.
    static AcDbObjectId balloonOfTable(const wchar_t* detail, const wchar_t* className, const wchar_t* table,
                                       AcGePoint3d at = {10, 10, 0}) {
        const AcDbObjectId id = makeBalloonWithDetail(detail, className);
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForWrite);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.sTableName = table;
        balloon->SetDoRevParam(p);
        balloon->SetDoRevPoints(at, at + AcGeVector3d(20, 20, 0));
        balloon->close();
        return id;
    }
};

TEST_F(BalloonSettingsTest, ClassesOfTheBoxComeFirstThenTheSavedOnes) {
    balloonOfTable(L"{1|0||||}", L"甲", L"甲表");
    balloonOfTable(L"{2|0||||}", L"甲", L"别表");
    // The empty class name counts as the standard class, so this balloon gives entry 0 its table
    // and fixed table.
    balloonOfTable(L"{1|0||||}", L"", L"标准表");
    balloonOfTable(L"{1|0||||}", L"远", L"远表", {900, 900, 0});
    const CString file = userSettingsFile();
    WriteProfileString(file, L"DoRevClassDefine", L"Class0", L"乙|乙表");
    // The drawing already has this class, so its saved table must not show up; the same holds for
    // the standard class in Class3.
    WriteProfileString(file, L"DoRevClassDefine", L"Class1", L"甲|存表");
    WriteProfileString(file, L"DoRevClassDefine", L"Class2", L"丙");
    WriteProfileString(file, L"DoRevClassDefine", L"Class3", L"<标准>|存标准");
    CStringArray classes, tables, fixed;
    // The box ends at 500, which leaves out the balloon at 900.
    CollectBalloonClasses({0, 0, 0}, {500, 500, 0}, classes, tables, fixed);
    EXPECT_EQ(Joined(classes), "<标准>,甲,乙,丙");
    EXPECT_EQ(Joined(tables), "标准表,甲表,乙表,<标准>");
    // The last two classes come from the file alone, so their fixed tables are empty.
    EXPECT_EQ(Joined(fixed), "标准表,甲表,,");
    CollectBalloonClasses({0, 0, 0}, {0, 0, 0}, classes, tables, fixed);
    EXPECT_EQ(Joined(classes), "<标准>,甲,远,乙,丙") << "an empty box is all of model space";
}

TEST_F(BalloonSettingsTest, ARunReadsItsValuesAndTheNextFreeNumberOfItsClass) {
    balloonOfTable(L"{4|0||||}", L"甲", L"甲表");
    balloonOfTable(L"{6|0||||}", L"外购件", L"");
    const CString file = userSettingsFile();
    // Some values are picked to tell the readers apart: CreateHead 2 must become 1, while GetGB 2
    // must become 0.
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } keys[] = {{L"iDoRevStyle", L"3"}, {L"ShowXH", L"0"},  {L"CreateHead", L"2"}, {L"CreateTable", L"1"},
                {L"DimHead", L"A"},     {L"DimLast", L"B"}, {L"GetGB", L"2"},      {L"ClassName", L"甲"},
                {L"Type5_T", L"x"}};
    for (const auto& k : keys) WriteProfileString(file, L"DimDoRev", k.key, k.value);
    CStringArray classes, tables, fixed;
    CollectBalloonClasses({0, 0, 0}, {0, 0, 0}, classes, tables, fixed);
    BalloonSettings values;
    // Mode 1 with nothing picked takes the values from the file rather than from a balloon.
    FillBalloonParamsFromSettings({0, 0, 0}, {0, 0, 0}, 1, AcDbObjectIdArray(), classes, tables, values);
    EXPECT_EQ(values.style, 3);
    EXPECT_EQ(values.showNumbers, 0);
    EXPECT_EQ(values.prefixSuffix, 1);
    EXPECT_EQ(values.createTable, 1);
    EXPECT_EQ(values.standardData, 0) << "only 1 turns it on";
    EXPECT_EQ(U(values.prefix + values.suffix + values.separator), "ABx");
    EXPECT_EQ(U(values.tableName), "甲表");
    EXPECT_EQ(values.noClass, 1);
    // The highest number of the run's class is 4, giving 5; the 6 belongs to another class and
    // must not count.
    EXPECT_EQ(values.startNumber, 5);
    EXPECT_EQ(values.nextFreeNumber, 5);

    // The standard-part style counts the bought parts for any class but "标准件"; a style
    // outside 1 to 5 is not taken.
    WriteProfileString(file, L"DimDoRev", L"iDoRevStyle", L"5");
    BalloonSettings parts;
    FillBalloonParamsFromSettings({0, 0, 0}, {0, 0, 0}, 1, AcDbObjectIdArray(), classes, tables, parts);
    // The file still names "甲", but style 5 counts "外购件", whose highest number 6 gives 7.
    EXPECT_EQ(parts.nextFreeNumber, 7);
    WriteProfileString(file, L"DimDoRev", L"iDoRevStyle", L"7");
    // A fresh struct is needed: the refused 7 leaves the style as it was, and only here is that
    // the default 1.
    BalloonSettings other;
    FillBalloonParamsFromSettings({0, 0, 0}, {0, 0, 0}, 1, AcDbObjectIdArray(), classes, tables, other);
    EXPECT_EQ(other.style, 1);
}

TEST_F(BalloonSettingsTest, ARunWithoutAClassInTheFileWorksInTheStandardClass) {
    balloonOfTable(L"{3|0||||}", L"<标准>", L"");
    balloonOfTable(L"{9|0||||}", L"甲", L"甲表");
    WriteProfileString(userSettingsFile(), L"DimDoRev", L"iDoRevStyle", L"1");
    // The class key is written empty, so the run has to fall back to the standard class, whose
    // highest number 3 gives 4.
    WriteProfileString(userSettingsFile(), L"DimDoRev", L"ClassName", L"");
    CStringArray classes, tables, fixed;
    CollectBalloonClasses({0, 0, 0}, {0, 0, 0}, classes, tables, fixed);
    BalloonSettings values;
    FillBalloonParamsFromSettings({0, 0, 0}, {0, 0, 0}, 1, AcDbObjectIdArray(), classes, tables, values);
    EXPECT_EQ(U(values.className), "<标准>");
    EXPECT_EQ(values.noClass, 0);
    EXPECT_EQ(values.nextFreeNumber, 4) << "the other class's 9 does not count";
}

}  // namespace
