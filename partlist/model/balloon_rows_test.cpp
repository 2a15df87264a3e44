// Rows of a balloon's items: the number cell of unnumbered and negative items, style 2's
// number cell, the moving point, and the refresh, adoption and creation of the rows of a
// balloon with both sides linked.
#include "partlist/model/balloon_rows.h"

#include <gtest/gtest.h>

#include "partlist/model/balloon_record.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_row_record.h"

namespace {

class BalloonRowsTest : public ModelTest {
protected:
    static CString cellValue(AcDbObjectId row, const wchar_t* field) {
        CKVDoRevTableRow record;
        record.LoadFromId(row);
        return record.GetCellValue(field);
    }
    static int numberCellShow(AcDbObjectId row) {
        CKVDoRevTableRow record;
        record.LoadFromId(row);
        record.GetCell(0);
        return record.iCellShow;
    }
};

TEST_F(BalloonRowsTest, OneItemsRowAtAPoint) {
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{-2|0|||[名称]=轴|}{0|0||||}{|0||||}{7|0|||[名称]=NULL|}");
    const struct {
        int item;
        const wchar_t* numberCell;
        int number;
    } cases[] = {
        {0, L"NULL", -2},  // a negative number shows no number
        {1, L"NULL", 0},
        {2, L"", 0},  // an empty number text: an empty value, not NULL
        {3, L"7", 7},
    };
    AcGePoint3d P(0, 0, 0);
    for (const auto& c : cases) {
        CKVDoRevTableRow record;
        AcDbObjectId row;
        ASSERT_EQ(CreateTableRowAt(record, balloon, c.item, 2.0, P, row), RTNORM);
        ASSERT_FALSE(row.isNull()) << c.item;
        EXPECT_EQ(cellValue(row, L"序号"), c.numberCell) << c.item;
        EXPECT_EQ(rowBlock(row).iDoRev, c.number) << c.item;
        EXPECT_EQ(rowBlock(row).sTableName, L"<标准>") << "an empty table name becomes the standard one";
        EXPECT_EQ(linksOf(balloon)[c.item], row) << "slot k holds the item's row";
    }
    EXPECT_TRUE(P.isEqualTo(AcGePoint3d(0, 4 * 5.5 * 2.0, 0))) << "one row height times the scale per row";
    EXPECT_EQ(cellValue(linksOf(balloon)[3], L"名称"), L"") << "a NULL detail value is found and empty";

    CKVDoRevTableRow record;
    AcDbObjectId none;
    EXPECT_EQ(CreateTableRowAt(record, balloon, 4, 1.0, P, none), RTNONE);
    EXPECT_EQ(CreateTableRowAt(record, addLine({0, 0, 0}, {1, 0, 0}), 0, 1.0, P, none), RTNONE);
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(P.isEqualTo(AcGePoint3d(0, 44, 0)));

    // Style 2 draws the number cell in its own form (show 10).
    CZRVDimEntity* entity = nullptr;
    acdbOpenObject(entity, balloon, AcDb::kForWrite);
    DoRevParam p;
    entity->GetDoRevParam(p);
    p.iDoRevStyle = 2;
    entity->SetDoRevParam(p);
    entity->close();
    AcDbObjectId styled;
    ASSERT_EQ(CreateTableRowAt(record, balloon, 3, 1.0, P, styled), RTNORM);
    EXPECT_EQ(numberCellShow(styled), 10);
    AcDbObjectIdArray rows;
    AcGePoint3d Q(500, 0, 0);
    const AcDbObjectId second = makeBalloonWithDetail(L"{9|0||||}");
    entity = nullptr;
    acdbOpenObject(entity, second, AcDb::kForWrite);
    entity->GetDoRevParam(p);
    p.iDoRevStyle = 2;
    entity->SetDoRevParam(p);
    entity->close();
    ASSERT_EQ(CreateRowsForBalloon(record, second, 1.0, Q, rows), RTNORM);
    ASSERT_EQ(rows.length(), 1);
    EXPECT_EQ(numberCellShow(rows[0]), 1) << "the balloon's rows keep the column's show flag";
}

TEST_F(BalloonRowsTest, ABalloonsRowsAreRefreshedAdoptedOrCreated) {
    // Item 1's slot holds a live row; a row numbered 3 of the class stands apart; item 2
    // (number 2) has none.
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{1|0|||[名称]=轴|}{2|0|||[名称]=套|}{3|0|||[名称]=盖|}");
    CKVDoRevTableRow record;
    AcGePoint3d first(100, 100, 0);
    AcDbObjectId linked;
    ASSERT_EQ(CreateTableRowAt(record, balloon, 0, 1.0, first, linked), RTNORM);
    const AcDbObjectId other = makeBalloonWithDetail(L"{3|0|||[名称]=旧盖@@[材料]=Q235|}");
    AcGePoint3d apart(300, 0, 0);
    AcDbObjectId standing;
    ASSERT_EQ(CreateTableRowAt(record, other, 0, 1.0, apart, standing), RTNORM);
    const TableRowParam standingBefore = rowBlock(standing);

    CKVDoRev items;
    ASSERT_EQ(items.LoadFromId(balloon), RTNORM);
    items.asItemDetail[0] = L"[名称]=新轴";
    const Name name = nameOf(balloon);
    items.SaveToEntity(name.n, false);

    AcGePoint3d P(0, 0, 0);
    AcDbObjectIdArray created;
    ASSERT_EQ(CreateRowsForBalloon(record, balloon, 2.0, P, created), RTNORM);
    ASSERT_EQ(created.length(), 1) << "only item 2 gets a new row";
    const AcDbObjectIdArray links = linksOf(balloon);
    ASSERT_EQ(links.length(), 3);
    EXPECT_EQ(links[0], linked);
    EXPECT_EQ(links[1], created[0]);
    EXPECT_EQ(links[2], standing) << "the row of the same class and number is adopted";

    // The refreshed row keeps its place and takes the new cells and the scale.
    EXPECT_EQ(cellValue(linked, L"名称"), L"新轴");
    EXPECT_EQ(rowBlock(linked).dRowHeight, 11.0);
    EXPECT_TRUE(rowBlock(linked).ptBase0.isEqualTo(AcGePoint3d(100, 100, 0)));
    // The next row goes on top of it.
    EXPECT_TRUE(rowBlock(created[0]).ptBase0.isEqualTo(AcGePoint3d(100, 111, 0)));
    EXPECT_TRUE(P.isEqualTo(AcGePoint3d(100, 122, 0)));
    EXPECT_EQ(rowBlock(created[0]).iShow, 2);
    // The adopted row stays as it was and names both balloons; the item takes its cells.
    EXPECT_TRUE(rowBlock(standing).ptBase0.isEqualTo(standingBefore.ptBase0));
    EXPECT_EQ(rowBlock(standing).sColumnDetail, standingBefore.sColumnDetail);
    CZRVDimEntity* row = nullptr;
    acdbOpenObject(row, standing, AcDb::kForRead);
    const AcDbObjectIdArray balloons = row->GetTableRowLinkIds();
    row->close();
    EXPECT_GE(balloons.find(balloon), 0);
    EXPECT_GE(balloons.find(other), 0);
    CKVDoRev after;
    after.LoadFromId(balloon);
    EXPECT_EQ(after.asItemDetail[2], L"[名称]=旧盖@@[材料]=Q235");
}

}  // namespace
