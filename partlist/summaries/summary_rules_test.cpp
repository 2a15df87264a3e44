// The option texts of summary columns, the summary file's place and the empty rows that
// fill the last segment.
#include <gtest/gtest.h>

#include "ads/resbuf.h"
#include "partlist/summaries/name_value_list.h"
#include "partlist/summaries/summary_files.h"
#include "win/code_pages.h"

// Pins the text and number rules of summary columns with small tables of cases, needing neither a
// drawing nor the dialog. NameValueList comes first, through both of its readers, SetValue, GetAt
// and Format. The path, width, alignment and filler functions follow; width and alignment parse
// with ParseQuoted, so a change to that reader can show in both groups.
TEST(NameValueList, QuotedPairsAreReadWhereverTheyStandAndAnOpenQuoteEndsTheReading) {
    struct Case {
        const wchar_t* text;
        const wchar_t* formatted;
    } cases[] = {
        {L"{\"ColumnWidth\":\"30\",\"Align\":\"1\"}", L"{\"ColumnWidth\":\"30\",\"Align\":\"1\"}"},
        {L"\"a\" \"1\" junk \"b\":\"2\"", L"{\"a\":\"1\",\"b\":\"2\"}"},
        {L"{\"ColumnWidth\":\"25}", L"{}"},                   // the only value is never closed
        {L"{\"a\":\"1\",\"b\"}", L"{\"a\":\"1\"}"},           // a name without value is dropped
        {L"", L"{}"},
    };
    // Each text is compared after a round through Format, so the case with junk between the pairs
    // also proves that the output is normalized.
    for (const Case& c : cases) {
        NameValueList list;
        list.ParseQuoted(c.text);
        EXPECT_EQ(list.Format(), CString(c.formatted)) << winWideToUtf8(c.text);
    }
    NameValueList list;
    // Both pairs are stored and counted although their names differ only in case; the lookup
    // decides which one wins.
    EXPECT_EQ(list.ParseQuoted(L"{\"Align\":\"2\",\"ALIGN\":\"0\"}"), 2);
    EXPECT_EQ(list.GetValue(L"align"), CString(L"2")) << "names ignore case; the first pair counts";
    EXPECT_EQ(list.GetValue(L"width"), CString());
    CString name, value;
    EXPECT_EQ(list.GetAt(1, name, value), RTNORM);
    EXPECT_EQ(name + L"=" + value, CString(L"ALIGN=0"));
    EXPECT_EQ(list.GetAt(2, name, value), RTNONE);
    EXPECT_EQ(list.GetAt(-1, name, value), RTNONE);
}

TEST(NameValueList, SetValueReplacesRemovesOrAppendsAndBracedGroupsAreReadBack) {
    NameValueList list;
    list.SetValue(L"Width", L"30");
    list.SetValue(L"Align", L"");  // an empty value for a new name does nothing
    list.SetValue(L"Align", L"1");
    // The name matches without regard to case: the value changes in place, while the first
    // spelling and position stay.
    list.SetValue(L"WIDTH", L"40");
    EXPECT_EQ(list.Format(), CString(L"{\"Width\":\"40\",\"Align\":\"1\"}"));
    // For a name already in the list, an empty value removes the pair.
    list.SetValue(L"width", L"");
    EXPECT_EQ(list.Format(), CString(L"{\"Align\":\"1\"}"));

    NameValueList braced;
    // Only a and b count: {:3} has no name, {c} and {"x"} have no value, and the second a replaces
    // the first.
    EXPECT_EQ(braced.ParseBraced(L"{\"a\":\"1\"}{b:2}{:3}{c}{a:\"9\"}{\"x\"}{d:4"), 2);
    EXPECT_EQ(braced.GetValue(L"a"), CString(L"9")) << "a name met again takes the new value";
    EXPECT_EQ(braced.GetValue(L"b"), CString(L"2"));
    EXPECT_EQ(braced.GetValue(L"d"), CString()) << "a group never closed is not read";
}

TEST(SummaryFiles, TheSummaryFileIsNamedAfterTheFolderLessItsLastExtension) {
    EXPECT_EQ(SummaryFilePath(L"D:\\Proj\\Pump"), CString(L"D:\\Proj\\Pump\\Pump.xml"));
    EXPECT_EQ(SummaryFilePath(L"D:\\Proj\\Pump.A1"), CString(L"D:\\Proj\\Pump.A1\\Pump.xml"));
    // A folder without any backslash is its own last part.
    EXPECT_EQ(SummaryFilePath(L"Pump"), CString(L"Pump\\Pump.xml"));
}

TEST(SummaryFiles, ColumnOptionsGiveWidthAndAlignment) {
    struct Case {
        const wchar_t* options;
        double width;
        int align;
    } cases[] = {
        {L"{\"ColumnWidth\":\"30\",\"Align\":\"1\"}", 30, 1},
        {L"{\"columnwidth\":\"0\",\"ALIGN\":\"2\"}", 80, 2},
        {L"{\"ColumnWidth\":\"abc\",\"Align\":\"2.7\"}", 80, 2},
        {L"{\"ColumnWidth\":\"0.0005\"}", 80, 0},
        {L"{\"ColumnWidth\":\"25}", 80, 0},
    };
    // The options are parsed anew by each function, so one bad value leaves the other intact:
    // "abc" falls back to 80 while "2.7" still gives alignment 2.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SummaryColumnWidth(c.options), c.width) << winWideToUtf8(c.options);
        EXPECT_EQ(SummaryColumnAlign(c.options), c.align) << winWideToUtf8(c.options);
    }
}

TEST(SummaryFiles, FillerRowsCompleteTheLastSegment) {
    struct Case {
        int rows, first, other, fillers;
    } cases[] = {
        {10, 27, 28, 17}, {27, 27, 28, 0}, {30, 27, 28, 25}, {55, 27, 28, 28}, {0, 27, 28, 27},
        {7, 5, 0, 3},  // no later segment size: the first one's counts
        {6, 5, 1, 1},  {0, 0, 0, 0},
    };
    // For 30 rows, 3 spill past the first 27, leaving 28 - 3 = 25. No rows at all still ask for a
    // whole first segment of 27.
    for (const Case& c : cases)
        EXPECT_EQ(FillerRowCount(c.rows, c.first, c.other), c.fillers) << c.rows << " " << c.first << " " << c.other;
}
