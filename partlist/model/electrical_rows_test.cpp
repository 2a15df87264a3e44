// Electrical rows from a point and row texts.
#include "partlist/model/electrical_rows.h"

#include <gtest/gtest.h>

#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_row_record.h"

namespace {

// Runs the LISP function against the fixture's drawing and reads the results back from the row
// entities, both from their parameter blocks and through a loaded row record.
class ElectricalRowsTest : public ModelTest {
protected:
    AcDbObjectIdArray rows() const { return selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)); }
};

// The string before the point must make no row, which leaves three. Their texts cover a full row,
// one ending in an empty piece and one without any separator.
TEST_F(ElectricalRowsTest, RowsHangBelowThePoint) {
    lispEvaluate(L"(ZRV_CreateTableRowForElec \"早\" '(0.0 100.0) \"1|K1|接触器\" \"12|\" \"无分隔\")");
    AcDbObjectIdArray made = rows();
    ASSERT_EQ(made.length(), 3);
    // iShow counts from 1 in text order, so it gives each row's slot whatever order the selection
    // lists them in. The source is selected afresh on each pass because made is being overwritten.
    for (int i = 0; i < 3; ++i) made[rowBlock(rows()[i]).iShow - 1] = rows()[i];  // in the order of the texts
    const struct {
        double bottom;
        int number;
        int show;
        const wchar_t* name;
    } cases[] = {{100 - 5.5, 1, 1, L"接触器"}, {100 - 11, 12, 2, L"NULL"}, {100 - 16.5, 0, 3, L"NULL"}};
    // The second text has no third piece and the third has only one, which is no number, hence
    // "NULL" names and number 0.
    for (int i = 0; i < 3; ++i) {
        const TableRowParam p = rowBlock(made[i]);
        EXPECT_DOUBLE_EQ(p.ptBase0.y, cases[i].bottom) << i;
        EXPECT_EQ(p.iDoRev, cases[i].number) << i;
        EXPECT_EQ(p.iShow, cases[i].show) << i;
        EXPECT_EQ(p.iRowType, 1);
        EXPECT_EQ(p.sFlag, L"01");
        EXPECT_EQ(p.sClassName, L"<标准>");
        CKVDoRevTableRow record;
        record.LoadFromId(made[i]);
        EXPECT_EQ(record.GetCellValue(L"名称"), cases[i].name) << i;
    }
}

TEST_F(ElectricalRowsTest, WrongArgumentsAndRefusedTexts) {
    const struct {
        const wchar_t* call;
        const wchar_t* message;
    } cases[] = {
        {L"(ZRV_CreateTableRowForElec)", L"无参数"},
        {L"(ZRV_CreateTableRowForElec '(0.0 100.0 0.0) \"1|a\")", L"参数错误"},
        {L"(ZRV_CreateTableRowForElec '(0.0 100.0) \"1|a\" \"2|{b}\")", L"文字中不能含有 | { } 字符。"},
    };
    for (const auto& c : cases) {
        // Searching from this offset keeps a message printed by an earlier case from passing this
        // one.
        const size_t before = transcript().size();
        lispEvaluate(c.call);
        EXPECT_NE(transcript().find(c.message, before), std::wstring::npos) << std::wstring(c.call);
    }
    // The last case starts with a valid text, so zero rows also shows that the check of all texts
    // comes before the first creation.
    EXPECT_EQ(rows().length(), 0);
}

}  // namespace
