// The worm-gear dialog's parameter rows: duplicates refused, the focused row overwritten,
// rows moved within the data rows only, and the texts the table draws.
#include "cogsheet/tables/worm_param_rows.h"

#include <gtest/gtest.h>

namespace {

// The cases run in sequence on one vector, so each expectation depends on the rows left by the
// calls before it; indices count data rows from 0, without the grid's header.
TEST(WormParamRows, AddingAppendsReplacesTheFocusedRowOrRefusesADuplicate) {
    std::vector<WormParamRow> rows;
    EXPECT_EQ(AddWormParamRow(rows, -1, {L"模数", L"m", L"4"}), WormRowAdd::Appended);
    EXPECT_EQ(AddWormParamRow(rows, -1, {L"中心距", L"a", L"100"}), WormRowAdd::Appended);
    // Name and code decide; the different value 5 does not make it a new record.
    EXPECT_EQ(AddWormParamRow(rows, -1, {L"模数", L"m", L"5"}), WormRowAdd::Duplicate);
    EXPECT_EQ(rows[0].value, CString(L"4")) << "a duplicate changes nothing";
    EXPECT_EQ(AddWormParamRow(rows, 0, {L"传动比", L"i", L"20"}), WormRowAdd::Replaced);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code, CString(L"i"));
    EXPECT_EQ(AddWormParamRow(rows, 5, {L"蜗轮齿数", L"Z2", L"40"}), WormRowAdd::Appended) << "no data row there";
}

TEST(WormParamRows, MovingStaysWithinTheDataRows) {
    std::vector<WormParamRow> rows = {{L"a", L"1", L"x"}, {L"b", L"2", L"y"}, {L"c", L"3", L"z"}};
    int focus = 0;
    // Target -1 lies outside the rows, so neither the order nor focus changes.
    EXPECT_FALSE(MoveWormParamRow(rows, focus, -1)) << "the first row does not go above the headers";
    EXPECT_TRUE(MoveWormParamRow(rows, focus, +1));
    EXPECT_EQ(focus, 1);
    EXPECT_EQ(rows[1].name, CString(L"a"));
    EXPECT_EQ(rows[0].name, CString(L"b"));
    focus = 2;
    EXPECT_FALSE(MoveWormParamRow(rows, focus, +1)) << "nor the last below itself";
    // Target would be -2, and the negative focus is refused by itself.
    focus = -1;
    EXPECT_FALSE(MoveWormParamRow(rows, focus, -1)) << "no focused row";
    const std::vector<CString> texts = WormRowTexts(rows);
    ASSERT_EQ(texts.size(), 3u);
    // The one successful move left the order b, a, c, and the refused ones must not have altered
    // it.
    EXPECT_EQ(texts[0], CString(L"b,2,y"));
    EXPECT_EQ(texts[2], CString(L"c,3,z"));
}

}  // namespace
