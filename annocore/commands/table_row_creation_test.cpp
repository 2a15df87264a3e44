// CreateTableRowEnt called as the parts-list module calls it (acedInvoke with a typed
// list): links with the balloon of the handle, item entries, the drawing scale and the
// refused argument lists. CreateDefaultTableRowEnt called directly.
#include <gtest/gtest.h>

#include "annocore/commands/table_row_creation.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

using dimtest::Opened;

class TableRowCreationTest : public dimtest::DimEntityTest {
protected:
    // The row's arguments with the handle and the trailing optional ones (item index).
    static int Invoke(const wchar_t* handle, int item = -2, bool complete = true) {
        const double insertion[3] = {100, 0, 0};
        // The closing 0 ends this piece after the column text. Without the tail added below, the
        // base point and the handle are missing, which is the incomplete list that the function
        // must refuse.
        resbuf* args = acutBuildList(RTSTR, L"CreateTableRowEnt", 70, 0, 70, 1, 1, L"", 1, L"<标准>", 70, 4, 1, L"T",
                                     70, 3, 40, 1.0, 40, 7.0, 40, 3.5, 40, 1.0, 40, 1.0, 70, 7, 70, 7, 70, 7, 70, 3,
                                     1, L"standard", 1, L"{[序号]|4|8|1|1}{[名称]|轴|40|0|1}{[数量]|2|10|1|1}", 0);
        resbuf* tail = args;
        while (tail->rbnext) tail = tail->rbnext;
        if (complete) tail->rbnext = acutBuildList(11, insertion, 5, handle, 0);
        // -2 stands for "pass no item", because -1 is itself an item value, the one that asks for
        // a new entry at the end.
        if (complete && item > -2) {
            while (tail->rbnext) tail = tail->rbnext;
            tail->rbnext = acutBuildList(70, item, 0);
        }
        resbuf* result = nullptr;
        EXPECT_EQ(acedInvoke(args, &result), RTNORM);
        // The pieces were joined into one chain, so this one release frees them all.
        acutRelRb(args);
        // Stays 0 when the result holds no short integer, which matches neither 5100 nor 5000 and
        // so fails the test that called.
        int status = 0;
        for (const resbuf* rb = result; rb; rb = rb->rbnext)
            if (rb->restype == RTSHORT) {
                status = rb->resval.rint;
                break;
            }
        acutRelRb(result);
        return status;
    }
    static std::wstring HandleOf(AcDbObjectId id) {
        AcDbHandle handle = id.handle();
        wchar_t text[32];
        handle.getIntoAsciiBuffer(text);
        return text;
    }
};

TEST_F(TableRowCreationTest, RowsLinkWithTheBalloonAtTheirItem) {
    // Scale 1 keeps the lengths as passed, so that the height of 7 can be checked below.
    Eval(L"(setq zidur_scale 1.0)");
    Eval(L"(zrv_CreateDoRev '(0.0 0.0) '(20.0 10.0) \"序号=4\")");
    const AcDbObjectId balloon = LastEntityId();
    const std::wstring handle = HandleOf(balloon);

    // Without an item the row goes to the end of the balloon's list, which is still empty: entry
    // 0.
    ASSERT_EQ(Invoke(handle.c_str()), 5100);
    const AcDbObjectId first = LastEntityId();
    // Item 3 lies beyond the one entry present, so the list has to grow to four.
    ASSERT_EQ(Invoke(handle.c_str(), 3), 5100);
    const AcDbObjectId second = LastEntityId();

    {
        // The inner scope ends the access to the balloon before the row is opened.
        Opened b(balloon);
        ASSERT_TRUE(b);
        const AcDbObjectIdArray rows = b->GetDoRevLinkIds();
        ASSERT_EQ(rows.length(), 4);
        EXPECT_EQ(rows[0], first);
        // The entries passed over are null ids, not copies of a row.
        EXPECT_TRUE(rows[1].isNull() && rows[2].isNull());
        EXPECT_EQ(rows[3], second);
    }
    Opened r(second);
    ASSERT_TRUE(r);
    // The row names its balloon once, whatever the item; the item only places the row in the
    // balloon's list.
    ASSERT_EQ(r->GetTableRowLinkIds().length(), 1);
    EXPECT_EQ(r->GetTableRowLinkIds()[0], balloon);
    EXPECT_EQ(r->TableRowBlock().dRowHeight, 7);
    EXPECT_EQ(r->TableRowBlock().dDrawingScale, 1);
}

TEST_F(TableRowCreationTest, UnknownHandleScaleAndMissingArguments) {
    // The list passes drawing scale 1.0 and row height 7; the scale set here must override the
    // first and double the second.
    Eval(L"(setq zidur_scale 2.0)");
    ASSERT_EQ(Invoke(L"0"), 5100);
    {
        Opened r(LastEntityId());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetTableRowLinkIds().length(), 0) << "a handle naming nothing: no links";
        EXPECT_EQ(r->TableRowBlock().dRowHeight, 14);
        EXPECT_EQ(r->TableRowBlock().dDrawingScale, 2);
    }

    // The last entity serves as the mark: if a refused list had made a row, the id would differ
    // afterwards.
    const AcDbObjectId before = LastEntityId();
    EXPECT_EQ(Invoke(L"0", -2, false), 5000);
    EXPECT_EQ(LastEntityId(), before) << "nothing made";
}

// The template row: eight columns 190 wide at the origin, the template's values kept as
// they are whatever the drawing scale (it is made at scale 1), and no links.
TEST_F(TableRowCreationTest, DefaultRowOfTheStandardColumns) {
    // Deliberately not 1: had the template row followed the drawing's scale, its height below
    // would be 12 instead of 6.
    Eval(L"(setq zidur_scale 2.0)");
    ASSERT_EQ(CreateDefaultTableRowEnt(), RTNORM);
    Opened r(LastEntityId());
    ASSERT_TRUE(r);
    const TableRowParam& p = r->TableRowBlock();
    EXPECT_EQ(std::wstring(r->GetKindName()), L"_ZRV_REG_TABLEROW");
    EXPECT_EQ(p.iShow, 1);
    EXPECT_EQ(std::wstring(p.sClassName), L"标准");
    EXPECT_EQ(std::wstring(p.sTableName), L"标准");
    EXPECT_EQ(p.iColumns, 8);
    EXPECT_EQ(p.dDrawingScale, 1);
    EXPECT_EQ(p.dRowHeight, 6);
    EXPECT_EQ(p.dTextHeight, 3.5);
    EXPECT_EQ(p.iBorderColor, 1);
    EXPECT_EQ(p.iTextColor, 3);
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, 0, 0));
    // The corners run from the base point along the bottom, then up and back: x is the sum of the
    // eight widths, y the row height.
    EXPECT_EQ(p.ptBase1, AcGePoint3d(190, 0, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(190, 6, 0));
    EXPECT_EQ(p.ptBase3, AcGePoint3d(0, 6, 0));
    EXPECT_EQ(r->GetTableRowLinkIds().length(), 0);
    ASSERT_EQ(p.saCellValue.GetSize(), 8);
    // Values and contents share the column index from 0, so 2 is the third column and 7 the last.
    // The content keeps the square brackets of the column list.
    EXPECT_EQ(std::wstring(p.saCellValue[2]), L"GB123");
    EXPECT_EQ(std::wstring(p.saCellContent[7]), L"[备注]");
}

}  // namespace
