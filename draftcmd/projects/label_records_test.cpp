// The label and count-file records: serials, label and attribute counting, titled rows
// and the rows of a table drawn with texts.
#include "draftcmd/projects/label_records.h"

#include <gtest/gtest.h>

#include "draftcmd/projects/panel_label_values.h"
#include "win/code_pages.h"

namespace {

using namespace curtainwall;

// Checks the number helpers and the record functions on literal data, with no drawing involved.
// Lists of records pass through U, which turns them into UTF-8 strings, and are compared as a
// whole, so order, numbers and counts are verified together.
std::vector<std::string> U(const std::vector<CString>& lines) {
    std::vector<std::string> out;
    for (const CString& line : lines) out.push_back(winWideToUtf8(line.GetString()));
    return out;
}

TEST(PanelLabelNumbers, SerialsAndLeadingNumbers) {
    // Short serials are padded with zeros to four digits, longer ones stay whole, and -5 gets no
    // padding.
    const struct {
        int serial;
        const wchar_t* text;
    } serials[] = {{0, L"0000"}, {7, L"0007"}, {42, L"0042"}, {123, L"0123"}, {999, L"0999"},
                   {1234, L"1234"}, {12345, L"12345"}, {-5, L"-5"}};
    for (const auto& c : serials) EXPECT_EQ(FourDigitSerial(c.serial), CString(c.text)) << c.serial;
    // Reading stops at the first character that does not belong to the number, and text that does
    // not begin with one gives 0.
    EXPECT_EQ(LeadingInteger(L"12ab"), 12);
    EXPECT_EQ(LeadingInteger(L""), 0);
    EXPECT_EQ(LeadingInteger(L"x5"), 0);
    EXPECT_EQ(LeadingNumber(L"20.5mm"), 20.5);
    EXPECT_EQ(LeadingNumber(L""), 0.0);
}

TEST(LabelRecords, EqualLabelsMoveToTheEndCountedWhileAttributeRowsAreCountedInPlace) {
    // The eighth field is the count; the seven before it decide whether two labels are equal.
    const CString a = L"A-0001 1200 800 T-0001 平板 白 无 1", b = L"A-0002 600 800 T-0001 平板 白 无 1";
    std::vector<CString> labels;
    // The second a takes the first one out and lands behind b with count 2, so b moves up to
    // number 1.
    for (const CString& r : {a, b, a}) MergeLabelCount(labels, r);
    EXPECT_EQ(U(NumberedLines(labels)), (std::vector<std::string>{"1 A-0002 600 800 T-0001 平板 白 无 1",
                                                                  "2 A-0001 1200 800 T-0001 平板 白 无 2"}));
    // Letter case counts.
    MergeLabelCount(labels, L"a-0001 1200 800 T-0001 平板 白 无 1");
    EXPECT_EQ(labels.size(), 3u);

    std::vector<CString> rows;
    // The same sequence of first, second, first leaves A in front here, because its count rises
    // where it stands.
    for (const CString& r : {CString(L"A 1 1"), CString(L"B 2 1"), CString(L"A 1 1")}) MergeAttributeCount(rows, r);
    EXPECT_EQ(U(rows), (std::vector<std::string>{"A 1 2", "B 2 1"}));
    // A kept row of another width ends the walk: the new row is appended.
    std::vector<CString> mixed = {L"A 1", L"B 2 1"};
    MergeAttributeCount(mixed, L"B 2 1");
    EXPECT_EQ(U(mixed), (std::vector<std::string>{"A 1", "B 2 1", "B 2 1"}));
}

TEST(LabelRecords, TitledRowsStartWithTheLastRow) {
    EXPECT_EQ(U(TitledRows({L"P", L"Q", L"R"}, L" ")), (std::vector<std::string>{"序号 R", "1 Q", "2 P"}));
    // The separator goes only between head and row; the tab inside the row is part of its text.
    EXPECT_EQ(U(TitledRows({L"a\tb"}, L"\t")), (std::vector<std::string>{"序号\ta\tb"}));
    EXPECT_TRUE(TitledRows({}, L" ").empty());
    EXPECT_EQ(WithoutFirstField(L"1 B 3"), CString(L"B 3"));
}

TEST(LabelRecords, TableRowsByBandsOfTheRowHeight) {
    // Rows at 100 and 92, height 8: bands 96-104 and 88-96; a text at exactly 96 is in both.
    const std::vector<TableText> texts = {{50, 100, L"轴"}, {10, 100, L"1"}, {10, 92, L"2"},
                                          {50, 92, L"套"},  {30, 96, L"中"}};
    // The leading 1 is the fixed first field, the next one the text at x = 10. The text at height
    // 96 has x = 30 and so sorts into the middle of both rows. The third band, 80 to 88, holds
    // nothing and ends the table.
    EXPECT_EQ(U(TableRowRecords(texts, 8)),
              (std::vector<std::string>{"1 1 中 轴", "1 1 中 轴", "1 2 中 套"}));
    EXPECT_TRUE(TableRowRecords(texts, 0).empty()) << "a height of 0 would never move down";
    EXPECT_TRUE(TableRowRecords(texts, -8).empty());
    EXPECT_TRUE(TableRowRecords({}, 8).empty());
}

}  // namespace
