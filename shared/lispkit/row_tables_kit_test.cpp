// Row tables held as chains of text lines.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/print.h"
#include "ed/transcript.h"
#include "lispkit/row_tables_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

TEST(RowTablesKit, NumberKeyAndNumberedColumn) {
    ChainHolder table(Chain({Text(L"  1 2 3"), Text(L"10 a b c"), Text(L"20.00005 d e f"), Text(L"30 g h i")}));
    ACHAR cell[32] = L"";
    int row = -1;
    ASSERT_EQ(LookupByNumberColumn(20, 2, table.chain, row, cell), 1);
    EXPECT_STREQ(cell, L"e");
    EXPECT_EQ(row, 2);
    ASSERT_EQ(LookupByNumberColumn(30, 3.00001, table.chain, row, cell), 1);
    EXPECT_STREQ(cell, L"i");
    EXPECT_EQ(LookupByNumberColumn(25, 1, table.chain, row, cell), 0);

    currentTranscript().clear();
    EXPECT_EQ(LookupByNumberColumn(10, 4, table.chain, row, cell), 0);
    EXPECT_EQ(currentTranscript().text(), alertTranscriptLine(L"没有该栏数据.") + L"\n");
}

TEST(RowTablesKit, RangeKeyAndCaptionedColumn) {
    ChainHolder table(
        Chain({Text(L"M6 M8"), Text(L"0 10 1.0 1.25"), Text(L"10 20 1.5 2.0"), Item(RTNIL), Text(L"20 30 9 9")}));
    ACHAR cell[32] = L"";
    int row = -1;
    ASSERT_EQ(LookupByRangeColumn(10, L"m8", table.chain, row, cell), 1);
    EXPECT_STREQ(cell, L"1.25");
    EXPECT_EQ(row, 1);
    ASSERT_EQ(LookupByRangeColumn(10.5, L"M6", table.chain, row, cell), 1);
    EXPECT_STREQ(cell, L"1.5");
    EXPECT_EQ(row, 2);
    EXPECT_EQ(LookupByRangeColumn(25, L"M6", table.chain, row, cell), 0)
        << "rows end at the first item that is no text";
    EXPECT_EQ(LookupByRangeColumn(0, L"M6", table.chain, row, cell), 0) << "the lower limit is excluded";
}

TEST(RowTablesKit, PlainRowsCountFromZero) {
    ChainHolder rows(Chain({Text(L"1 one x"), Text(L" 2 two y")}));
    ACHAR* text = nullptr;
    int row = -1;
    ASSERT_EQ(LookupRowSecondWord(2, rows.chain, row, &text), 1);
    EXPECT_STREQ(text, L"two");
    EXPECT_EQ(row, 1);
    std::free(text);
    ASSERT_EQ(LookupRowLine(1.00001, rows.chain, row, &text), 1);
    EXPECT_STREQ(text, L"1 one x");
    EXPECT_EQ(row, 0);
    std::free(text);
    EXPECT_EQ(LookupRowLine(3, rows.chain, row, &text), 0);
}
