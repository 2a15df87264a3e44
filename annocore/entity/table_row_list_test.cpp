// The parts-list row's property list, its cells read from sColumnDetail and its corner
// points.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "annocore/entity/dim_entity.h"

namespace {

TableRowParam Row(const wchar_t* columns, double scale = 2.0) {
    TableRowParam p;
    p.sColumnDetail = columns;
    p.dDrawingScale = scale;
    p.dRowHeight = 7;
    p.sTableName = L"T";
    p.iTextColor = 3;
    return p;
}

TEST(TableRowList, CellsWidthAndCornersFromTheColumns) {
    TableRowParam p = Row(L"{序号|1|8|1|1}{名称|轴|40|0|1}{备注||20|0|0}");
    p.ptBase0 = AcGePoint3d(100, 50, 0);
    CZRVDimEntity e;
    e.SetTableRowParam(p);
    e.ReadTableRowList();
    const TableRowParam& b = e.TableRowBlock();
    ASSERT_EQ(b.adCellWidth.GetSize(), 3);
    EXPECT_DOUBLE_EQ(b.adCellWidth[0], 16);
    EXPECT_DOUBLE_EQ(b.adCellWidth[1], 80);
    EXPECT_DOUBLE_EQ(b.adCellWidth[2], 0);
    EXPECT_EQ(b.auCellShow[2], 0u);
    EXPECT_EQ(b.saCellValue[1], L"轴");
    EXPECT_DOUBLE_EQ(e.TotalWidth(), 96);
    EXPECT_EQ(b.ptBase1, AcGePoint3d(196, 50, 0));
    EXPECT_EQ(b.ptBase2, AcGePoint3d(196, 57, 0));
    EXPECT_EQ(b.ptBase3, AcGePoint3d(100, 57, 0));
    EXPECT_EQ(b.iXLineColor, 3) << "an iXLineColor of 0 reads as the text colour";
    EXPECT_EQ(e.GetPropertyCount(), 27);
    EXPECT_EQ(e.GetKindName(), L"_ZRV_REG_TABLEROW");
}

// The cells of odd details: brace groups as the detail's reader finds them, fields split
// at "|", "NULL" as empty, numbers read with blanks and signs (whole numbers within an
// int's range); read into a new row and over a row that had more cells and fewer before.
TEST(TableRowList, CellsOfOddDetails) {
    struct Cell {
        const wchar_t* content;
        const wchar_t* value;
        double width;  // as the block keeps it: scaled by 2, 0 when hidden
        unsigned align;
        unsigned show;
    };
    struct Case {
        const wchar_t* detail;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {L"{a}b}", {{L"a", L"", 0, 0, 1}, {L"a}b", L"", 0, 0, 1}}},
        {L"x}", {{L"", L"", 0, 0, 1}}},
        {L"{}", {{L"", L"", 0, 0, 1}}},
        {L"{{a|b}", {{L"a", L"b", 0, 0, 1}}},
        {L"{NULL|NULL| 3 |1|0}{null|Null|4}", {{L"", L"", 0, 1, 0}, {L"null", L"Null", 8, 0, 1}}},
        {L"{only}", {{L"only", L"", 0, 0, 1}}},
        {L"{a|b|1e5|x|2|9}", {{L"a", L"b", 0, 0, 2}}},
        // Whole numbers beyond an int's range are no numbers: the defaults stay.
        {L"{a|b|1|99999999999|-3000000000}{c|d|1|2147483647|-2147483647}",
         {{L"a", L"b", 2, 0, 1}, {L"c", L"d", 2, 2147483647u, static_cast<unsigned>(-2147483647)}}},
        {L"{序号|-2.5|+4|10|1}{名称|轴|　7.5　|2|3}", {{L"序号", L"-2.5", 8, 10, 1}, {L"名称", L"轴", 15, 2, 3}}},
        {L"no braces", {}},
    };
    const wchar_t* before[] = {L"{a|1|1|0|1}{b|2|1|0|1}{c|3|1|0|1}{d|4|1|0|1}", L""};
    for (const Case& c : cases) {
        for (const wchar_t* earlier : before) {
            CZRVDimEntity e;
            e.SetTableRowParam(Row(earlier));
            e.ReadTableRowList();
            TableRowParam p = e.TableRowBlock();
            p.sColumnDetail = c.detail;
            e.SetTableRowParam(p);
            e.ReadTableRowList();
            const TableRowParam& b = e.TableRowBlock();
            const INT_PTR n = static_cast<INT_PTR>(c.cells.size());
            ASSERT_EQ(b.saCellContent.GetSize(), n) << c.detail;
            ASSERT_EQ(b.saCellValue.GetSize(), n) << c.detail;
            ASSERT_EQ(b.adCellWidth.GetSize(), n) << c.detail;
            ASSERT_EQ(b.auCellAlign.GetSize(), n) << c.detail;
            ASSERT_EQ(b.auCellShow.GetSize(), n) << c.detail;
            double total = 0;
            for (INT_PTR i = 0; i < n; ++i) {
                const Cell& want = c.cells[static_cast<size_t>(i)];
                EXPECT_EQ(b.saCellContent[i], want.content) << c.detail << " cell " << i;
                EXPECT_EQ(b.saCellValue[i], want.value) << c.detail << " cell " << i;
                EXPECT_DOUBLE_EQ(b.adCellWidth[i], want.width) << c.detail << " cell " << i;
                EXPECT_EQ(b.auCellAlign[i], want.align) << c.detail << " cell " << i;
                EXPECT_EQ(b.auCellShow[i], want.show) << c.detail << " cell " << i;
                total += want.width;
            }
            EXPECT_DOUBLE_EQ(e.TotalWidth(), total) << c.detail;
        }
    }
}

TEST(TableRowList, ShowFieldRules) {
    struct Case {
        const wchar_t* columns;
        unsigned show;
        double width;
    } cases[] = {
        {L"{名称|轴|40|0|}", 0, 0},   // present but empty: hidden
        {L"{名称|轴|40}", 1, 40},     // absent: shown
        {L"{名称|NULL|x|y|z}", 1, 0}, // numbers that do not parse keep their start values
    };
    for (const Case& c : cases) {
        CZRVDimEntity e;
        TableRowParam p = Row(c.columns, 1.0);
        p.sTableName = L"other";
        e.SetTableRowParam(p);
        e.ReadTableRowList();
        ASSERT_EQ(e.TableRowBlock().auCellShow.GetSize(), 1);
        EXPECT_EQ(e.TableRowBlock().auCellShow[0], c.show);
        EXPECT_DOUBLE_EQ(e.TableRowBlock().adCellWidth[0], c.width);
    }
}

TEST(TableRowList, PlacingUsesOnlyCellsShownWithOne) {
    // A new table name makes the setter read the list: a cell shown with 2 counts.
    CZRVDimEntity read;
    read.SetTableRowParam(Row(L"{a|1|10|0|1}{b|2|5|0|2}", 1.0));
    read.SetTableRowPoints(AcGePoint3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(read.TotalWidth(), 15);

    // Without a read the placement computes the width itself from cells shown with 1.
    CZRVDimEntity unread;
    TableRowParam q = Row(L"{a|1|10|0|1}{b|2|5|0|2}", 1.0);
    q.sTableName = L"";
    unread.SetTableRowParam(q);
    unread.SetTableRowPoints(AcGePoint3d(1, 2, 0));
    EXPECT_DOUBLE_EQ(unread.TotalWidth(), 10);
    EXPECT_EQ(unread.TableRowBlock().ptBase1, AcGePoint3d(11, 2, 0));
    PropertyValueRecord r;
    ASSERT_EQ(unread.FindProperty(L"ptBase2", r), 1);
    EXPECT_EQ(r.pointValue, AcGePoint3d(11, 9, 0));
    EXPECT_EQ(unread.GetPosition(), AcGePoint3d(1, 2, 0));
}

TEST(TableRowList, ChangedColumnsClearTheCachedWidth) {
    CZRVDimEntity e;
    e.SetTableRowParam(Row(L"{a|1|10|0|1}", 1.0));
    e.SetTableRowPoints(AcGePoint3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(e.TotalWidth(), 10);
    TableRowParam wider = Row(L"{a|1|30|0|1}", 1.0);
    e.SetTableRowParam(wider);
    e.SetTableRowPoints(AcGePoint3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(e.TotalWidth(), 30) << "corner points never use a stale width";
    EXPECT_EQ(e.TableRowBlock().ptBase1, AcGePoint3d(30, 0, 0));
    EXPECT_EQ(e.TableRowBlock().saCellValue.GetSize(), 0) << "same table name: the cells are those the caller gave";
}

TEST(TableRowList, ScaleOfZeroReadsAsOne) {
    CZRVDimEntity e;
    e.SetTableRowParam(Row(L"{a|1|10|0|1}", 0.0));
    e.ReadTableRowList();
    EXPECT_DOUBLE_EQ(e.TableRowBlock().dDrawingScale, 1.0);
    EXPECT_DOUBLE_EQ(e.TotalWidth(), 10);
}

}  // namespace

namespace {

// A write of the block a row holds changes nothing only while a refill from the list (as
// drawing does) would give that block again.
TEST(TableRowList, TheRowHoldsItsBlockOnlyWhileARefillWouldGiveItAgain) {
    const wchar_t* detail = L"{序号|1|8|1|10}{名称|轴|40|0|1}";
    struct Case {
        const char* what;
        std::function<void(CZRVDimEntity&)> change;
        bool holds;
    };
    const Case cases[] = {
        {"a row read from its list", [](CZRVDimEntity&) {}, true},
        {"the same block written again", [](CZRVDimEntity& e) { e.SetTableRowParam(TableRowParam(e.TableRowBlock())); },
         true},
        {"a cross-line colour of 0, read as the text colour",
         [](CZRVDimEntity& e) {
             TableRowParam p = e.TableRowBlock();
             p.iXLineColor = 0;
             e.SetTableRowParam(p);
         },
         false},
        {"cells that the detail does not give",
         [](CZRVDimEntity& e) {
             TableRowParam p = e.TableRowBlock();
             p.saCellValue[1] = L"套";
             e.SetTableRowParam(p);
         },
         false},
        {"a width measured by placing, without the cell shown with 10",
         [detail](CZRVDimEntity& e) {
             TableRowParam p = e.TableRowBlock();
             p.sColumnDetail = CString(detail) + L"{}";
             e.SetTableRowParam(p);
             p.sColumnDetail = detail;
             e.SetTableRowParam(p);
             e.SetTableRowPoints(p.ptBase0);
         },
         false},
    };
    // Written and read back until the list holds what the block gives (the first read
    // mends the cross-line colour of 0).
    auto settle = [](CZRVDimEntity& e) {
        for (int round = 0; round < 2; ++round) {
            e.SetTableRowParam(TableRowParam(e.TableRowBlock()));
            e.ReadTableRowList();
        }
    };
    for (const Case& c : cases) {
        CZRVDimEntity e;
        e.SetTableRowParam(Row(detail));
        settle(e);
        c.change(e);
        EXPECT_EQ(e.TableRowAlreadyHolds(e.TableRowBlock()), c.holds) << c.what;
        TableRowParam other = e.TableRowBlock();
        other.iShow += 1;
        EXPECT_FALSE(e.TableRowAlreadyHolds(other)) << c.what;
        settle(e);
        EXPECT_TRUE(e.TableRowAlreadyHolds(e.TableRowBlock())) << c.what << ", written and read again";
    }
}

}  // namespace
