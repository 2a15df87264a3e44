// The leader lengths read from the lines of "xhbz.cfg", and the colours and text style
// read from the style file.
#include "partlist/balloons/simple_balloon_records.h"

#include <gtest/gtest.h>

#include <fstream>

#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

// Stands in for the file reader, so the parser is tested without a file. The first text takes the
// header's place.
CStringArray Lines(std::initializer_list<const wchar_t*> texts) {
    CStringArray lines;
    for (const wchar_t* text : texts) lines.Add(text);
    return lines;
}

TEST(SimpleBalloonRecords, LeaderLengthsFromTheParameterLines) {
    LeaderParameters lengths;
    // Each value should come out doubled by the scale of 2.0. The seventh line after the header
    // checks that nothing beyond the six lengths is read.
    ParseLeaderParameterLines(Lines({L"序号标注设置", L"TextHeight 3.5", L"LineLength 7", L"Gap 1", L"ColumnPitch 5",
                                     L"TextClearance 0.5", L"DotSize 0.5", L"Extra 99"}),
                              2.0, lengths);
    EXPECT_DOUBLE_EQ(lengths.textHeight, 7.0);
    EXPECT_DOUBLE_EQ(lengths.lineLength, 14.0) << "times the drawing scale";
    EXPECT_DOUBLE_EQ(lengths.gap, 2.0);
    EXPECT_DOUBLE_EQ(lengths.columnPitch, 10.0);
    EXPECT_DOUBLE_EQ(lengths.textClearance, 1.0);
    EXPECT_DOUBLE_EQ(lengths.dotSize, 1.0);

    // Lines that do not parse leave their lengths as they were.
    LeaderParameters kept;
    // Each line after the header tries one form of label and value. The scale of 1.0 makes a kept
    // default easy to tell from a parsed number.
    ParseLeaderParameterLines(Lines({L"header", L"7", L" LineLength 9", L"Gap  2.5", L"Pitch x", L"Clearance ",
                                     L"Dot 0.75 mm"}),
                              1.0, kept);
    EXPECT_DOUBLE_EQ(kept.textHeight, 3.5) << "no blank: no value";
    EXPECT_DOUBLE_EQ(kept.lineLength, 7.0) << "a leading blank: no label";
    EXPECT_DOUBLE_EQ(kept.gap, 2.5) << "blanks after the label are skipped";
    EXPECT_DOUBLE_EQ(kept.columnPitch, 5.0) << "not a number";
    EXPECT_DOUBLE_EQ(kept.textClearance, 0.5) << "an empty value";
    EXPECT_DOUBLE_EQ(kept.dotSize, 0.75) << "only the first word after the label counts";
}

TEST(SimpleBalloonRecords, StyleFileValuesAreTakenOnlyWhenPresent) {
    SimpleBalloonStyle style;
    // No such file exists, so each field must still hold the default from the struct.
    ReadSimpleBalloonColours(L"/no/such/Trev.cfg", style);
    EXPECT_EQ(style.leaderColor, 1);
    EXPECT_EQ(style.textColor, 3);
    EXPECT_EQ(style.lineColor, 1);
    EXPECT_EQ(style.textStyle, L"Standard");

    TestFolder folder;
    // The stream is a temporary that is destroyed at the end of this statement, which closes the
    // file before it is read below. The text is written in the ANSI code page, not as wide
    // characters.
    std::ofstream(folder.native() + "/Trev.cfg")
        << winWideToAnsi(L"[绘制指引线]\r\n引线颜色=5\r\n文字颜色=abc\r\n文字字型=仿宋体\r\n水平线颜色=\r\n");
    ReadSimpleBalloonColours(folder.path(L"Trev.cfg").c_str(), style);
    EXPECT_EQ(style.leaderColor, 5);
    // The colour was 3 before, so 0 shows that the entry was read and replaced, in contrast to the
    // empty entry of the line colour, which stays at 1.
    EXPECT_EQ(style.textColor, 0) << "a colour that is no number reads as 0";
    EXPECT_EQ(style.textStyle, L"仿宋体") << "taken as written";
    EXPECT_EQ(style.lineColor, 1) << "an empty value keeps the colour";
}

}  // namespace
