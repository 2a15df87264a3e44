// The row record: cells cut at "|", values set and read by field name, records made from a
// definition, rows created through the annotation module and written back into their
// entity, carrying their contents into the linked balloons; the older row form.
#include "partlist/model/table_row_record.h"

#include <gtest/gtest.h>

#include <functional>

#include "annocore/entity/dim_entity.h"
#include "db/db.h"

#include "partlist/model/balloon_record.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"

namespace {

class TableRowRecordTest : public ModelTest {
protected:
    static void setLayerLocked(AcDbObjectId id, bool locked) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        const AcDbObjectId layerId = entity->layerId();
        entity->close();
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
        layer->setIsLocked(locked);
        layer->close();
    }
    static resbuf* olderRowItems(bool plainCodes) {
        const int text = plainCodes ? 1 : 1000, shortCode = plainCodes ? 70 : 1070, real = plainCodes ? 40 : 1040,
                  point = plainCodes ? 11 : 1011;
        const double p0[3] = {0, 0, 0}, p1[3] = {10, 0, 0}, p2[3] = {10, 7, 0}, p3[3] = {0, 7, 0};
        return acutBuildList(shortCode, 0, shortCode, 2, text, L"", text, L"<标准>", shortCode, 4, text, L"<标准>",
                             shortCode, 1, real, 1.0, real, 7.0, real, 3.5, real, 1.0, real, 1.0, shortCode, 1,
                             shortCode, 1, shortCode, 1, shortCode, 7, text, L"standard", text,
                             L"{[序号]|4|8.0000|1|1}", point, p0, point, p1, point, p2, point, p3, shortCode, 0,
                             shortCode, 0, shortCode, 7, text, L"00", 0);
    }
};

TEST_F(TableRowRecordTest, CellsParseAndTakeValues) {
    CKVDoRevTableRow row;
    row.asCells.Add(L"[代号]|A1|40.0000|0|1");
    row.asCells.Add(L"[名称]|NULL");
    row.asCells.Add(L"无分隔");
    row.asCells.Add(L"[数量]|");
    row.asCells.Add(L"名称|NULL|8.0000|0|1");
    const struct {
        int index;
        int status;
        const wchar_t* content;
        const wchar_t* value;
        double width;
        int align, show;
    } cases[] = {
        {0, RTNORM, L"[代号]", L"A1", 40, 0, 1},
        {1, RTNORM, L"[名称]", L"", 0, 0, 0},  // fewer than five fields: hidden, width 0
        {2, RTNONE, L"", L"", 0, 0, 0},
        {3, RTNORM, L"[数量]", L"", 0, 0, 0},
        {5, RTNONE, L"", L"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row.GetCell(c.index), c.status) << c.index;
        EXPECT_EQ(row.sCellContent, c.content) << c.index;
        EXPECT_EQ(row.sCellValue, c.value) << c.index;
        EXPECT_EQ(row.dCellWidth, c.width) << c.index;
        EXPECT_EQ(row.iCellAlign, c.align) << c.index;
        EXPECT_EQ(row.iCellShow, c.show) << c.index;
    }
    EXPECT_EQ(row.GetCellValue(L"代号"), L"A1");
    EXPECT_EQ(row.GetCellValue(L"数量"), L"");
    EXPECT_EQ(row.GetCellValue(L"[名称]"), L"NULL") << "the first match, as stored";
    EXPECT_EQ(row.GetCellValue(L"无分隔"), L"");

    EXPECT_EQ(row.SetCellValue(L"代号", L""), RTNORM);
    EXPECT_EQ(row.asCells[0], L"[代号]|NULL|40.0000|0|1");
    EXPECT_EQ(row.SetCellValue(L"名称", L"轴"), RTNORM);
    EXPECT_EQ(row.asCells[1], L"[名称]|轴");
    EXPECT_EQ(row.SetCellValue(L"无分隔", L"x"), RTNONE) << "a cell without \"|\" never matches";
    for (const wchar_t* bad : {L"a|b", L"{a}", L"a@@b"}) {
        EXPECT_EQ(row.SetCellValue(L"[名称]", bad), RTERROR) << CString(bad).GetString();
        EXPECT_EQ(row.asCells[1], L"[名称]|轴");
    }
    row.sCellContent = L"键=值";
    EXPECT_EQ(row.AddCell(), RTERROR);
    EXPECT_EQ(row.asCells.GetSize(), 5);
}

TEST_F(TableRowRecordTest, RecordsFromADefinition) {
    CKVDoRevTableDefine define;
    ASSERT_EQ(define.Load(L"<标准>"), RTNORM);
    define.asColumns.Add(L"附注|10|0|NULL|0");
    define.iColumnNums = 9;
    CKVDoRevTableRow row;
    row.InitFromDefine(define);
    EXPECT_EQ(row.iColumns, 9);
    EXPECT_EQ(row.asCells[0], L"[序号]|NULL|8.0000|1|1");
    EXPECT_EQ(row.asCells[8], L"附注|NULL|10.0000|0|0") << "a column without field: its title";
    EXPECT_EQ(row.dTextDist, 1.0);
    EXPECT_EQ(row.iTextColor, 7);
    row.iXLineColor = 0;
    EXPECT_EQ(row.MakeBlock().iXLineColor, 7);
    EXPECT_EQ(row.iXLineColor, 7);
    CKVDoRevTableRow empty;
    EXPECT_EQ(empty.MakeBlock().sColumnDetail, L"");
}

TEST_F(TableRowRecordTest, RowsAreCreatedUpdatedAndCopiedIntoTheirBalloons) {
    CKVDoRevTableDefine define;
    ASSERT_EQ(define.Load(L"<标准>"), RTNORM);
    CKVDoRevTableRow row;
    row.InitFromDefine(define);
    row.sClassName = L"<标准>";
    row.SetCellValue(L"序号", L"3");
    ads_name name;
    AcDbObjectId id;
    ASSERT_EQ(row.CreateEntity(name, AcGePoint3d(100, 50, 0), id), RTNORM);
    EXPECT_EQ(IsTableRowEntity(id), RTNORM);
    EXPECT_EQ(row.sHandle, GetHandleString(id));
    EXPECT_TRUE(rowBlock(id).ptBase0.isEqualTo(AcGePoint3d(100, 50, 0)));

    // A balloon of style 5 and one of style 1, each with the row as item 1.
    const AcDbObjectId style5 = makeBalloon(L"序号=1|名称=a|序号=3|名称=b");
    const AcDbObjectId style1 = makeBalloon(L"序号=2|名称=c|序号=3|名称=d");
    for (const AcDbObjectId balloon : {style5, style1}) {
        CZRVDimEntity* entity = nullptr;
        acdbOpenObject(entity, balloon, AcDb::kForWrite);
        DoRevParam p;
        entity->GetDoRevParam(p);
        p.iDoRevStyle = balloon == style5 ? 5 : 1;
        p.sDoRevDetail.Replace(L"{3|0|", L"{3|0|上旧|");
        entity->SetDoRevParam(p);
        AcDbObjectIdArray links;
        links.append(AcDbObjectId());
        links.append(id);
        entity->SetDoRevLinkIds(links);
        entity->close();
    }
    AcDbObjectIdArray balloons;
    balloons.append(style5);
    balloons.append(style1);
    CZRVDimEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForWrite);
    entity->SetTableRowLinkIds(balloons);
    entity->close();

    CKVDoRevTableRow loaded;
    ASSERT_EQ(loaded.LoadFromId(id), RTNORM);
    loaded.asCells.Add(L"[上标]|NULL|5.0000|0|0");
    loaded.SetCellValue(L"序号", L"NULL");
    loaded.SetCellValue(L"名称", L"轴");
    loaded.SetCellValue(L"数量", L"2");
    const Name rowName = nameOf(id);
    ASSERT_EQ(loaded.UpdateEntity(rowName.n, true), RTNORM);
    EXPECT_TRUE(rowBlock(id).ptBase0.isEqualTo(AcGePoint3d(100, 50, 0))) << "the row keeps its place";

    CKVDoRev five, one;
    ASSERT_EQ(five.LoadFromId(style5), RTNORM);
    ASSERT_EQ(one.LoadFromId(style1), RTNORM);
    EXPECT_EQ(five.asItemNumber[1], L"") << "a NULL number cell gives an empty number";
    EXPECT_EQ(five.asItemUpper[1], L"") << "style 5 takes the row's empty upper text";
    EXPECT_EQ(one.asItemUpper[1], L"上旧") << "style 1 keeps its own";
    EXPECT_EQ(five.asItemDetail[1], L"[名称]=轴@@[数量]=2");
    EXPECT_EQ(one.asItemDetail[1], L"[名称]=轴@@[数量]=2");
    EXPECT_EQ(five.asItemDetail[0], L"[名称]=a") << "other items stay";

    // Not a row: nothing written.
    const Name balloonName = nameOf(style1);
    EXPECT_EQ(loaded.UpdateEntity(balloonName.n, false), RTERROR);
}

// The answer told from the row's block in place is the one the record gives, loaded and
// checked: rows whose record differs from the block (cell count, a detail that is not its
// cells put together, the cross-line colour taken from the text colour), cells that cannot
// be stored, rows on a locked layer, blocks as written and as a refill gives them,
// balloons and older forms.
TEST_F(TableRowRecordTest, RowStaysAsLoadedAgreesWithTheRecord) {
    const struct {
        const char* what;
        std::function<void(TableRowParam&)> change;  // null: the row as made
    } cases[] = {
        {"as made", nullptr},
        {"the cell count of the block", [](TableRowParam& p) { p.iColumns += 1; }},
        {"a text outside the braces", [](TableRowParam& p) { p.sColumnDetail += L"x"; }},
        {"a closing brace inside a cell", [](TableRowParam& p) { p.sColumnDetail += L"a}"; }},
        {"an opening brace without its close", [](TableRowParam& p) { p.sColumnDetail = L"{" + p.sColumnDetail; }},
        {"no cells", [](TableRowParam& p) { p.sColumnDetail.Empty(); p.iColumns = 0; }},
        {"a cell without a bar", [](TableRowParam& p) { p.sColumnDetail += L"{无分隔}"; p.iColumns += 1; }},
        {"an equals sign in a cell's name", [](TableRowParam& p) { p.sColumnDetail += L"{a=b|1|5|0|1}"; p.iColumns += 1; }},
        {"@@ in a cell's value", [](TableRowParam& p) { p.sColumnDetail += L"{名|a@@b|5|0|1}"; p.iColumns += 1; }},
        {"@@ after the value", [](TableRowParam& p) { p.sColumnDetail += L"{名|a|5@@|0|1}"; p.iColumns += 1; }},
        {"cross lines of colour 0", [](TableRowParam& p) { p.iXLineColor = 0; p.iTextColor = 3; }},
        {"cross lines and text of colour 0", [](TableRowParam& p) { p.iXLineColor = 0; p.iTextColor = 0; }},
        {"a number beyond 16 bits", [](TableRowParam& p) { p.iDoRev = 70000; }},
        {"an empty cell", [](TableRowParam& p) { p.sColumnDetail += L"{}"; p.iColumns += 1; }},
        {"a closing brace first", [](TableRowParam& p) { p.sColumnDetail = L"}" + p.sColumnDetail; }},
        {"a cell opened within a cell", [](TableRowParam& p) { p.sColumnDetail += L"{a{b|1|5|0|1}"; p.iColumns += 1; }},
        {"a second closing brace", [](TableRowParam& p) { p.sColumnDetail += L"{a|1|5|0|1}}"; p.iColumns += 2; }},
        {"@ on both sides of a bar", [](TableRowParam& p) { p.sColumnDetail += L"{名@|@a|5|0|1}"; p.iColumns += 1; }},
        {"@@ and = in a cell without a bar", [](TableRowParam& p) { p.sColumnDetail += L"{a=b@@c}"; p.iColumns += 1; }},
        {"@@ in a cell's name", [](TableRowParam& p) { p.sColumnDetail += L"{a@@b|1|5|0|1}"; p.iColumns += 1; }},
        // Cells that cannot be stored are not written: the record's other differences do not count.
        {"@@ in a cell's value, the count off", [](TableRowParam& p) { p.sColumnDetail += L"{名|a@@b|5|0|1}"; }},
        {"= in a cell's name, the count off", [](TableRowParam& p) { p.sColumnDetail += L"{a=b|1|5|0|1}"; }},
        {"@@ in a cell's name, the count off", [](TableRowParam& p) { p.sColumnDetail += L"{a@@b|1|5|0|1}"; }},
        {"a brace in a cell, the count off", [](TableRowParam& p) { p.sColumnDetail += L"{a|1|5|0|1}}"; }},
    };
    bool stayed = false, moved = false;
    for (const bool locked : {false, true})
    for (const bool refilled : {false, true}) {
        for (const auto& c : cases) {
            const AcDbObjectId id = addStandardRow(3, 3, L"<标准>", AcGePoint3d(100, 50, 0));
            {
                // The cross lines of the text's colour, as a refill mends them, then the change.
                CZRVDimEntity* row = nullptr;
                ASSERT_EQ(acdbOpenObject(row, id, AcDb::kForWrite), Acad::eOk);
                TableRowParam p;
                row->GetTableRowParam(p);
                p.iXLineColor = p.iTextColor;
                if (c.change) c.change(p);
                row->SetTableRowParam(p);
                if (refilled) {
                    // The list holding the detail as it stands (as a file may give it), the
                    // block as a refill from the list gives it.
                    row->ReplaceProperty(PropertyValueRecord::Text(L"sColumnDetail", p.sColumnDetail));
                    row->ReadTableRowList();
                }
                row->close();
            }
            if (locked) setLayerLocked(id, true);
            CKVDoRevTableRow record;
            const bool expected = record.LoadFromId(id) == RTNORM && record.RowWouldStay(id);
            EXPECT_EQ(CKVDoRevTableRow::LoadedRowWouldStay(id), expected)
                << c.what << (locked ? ", locked" : "") << (refilled ? ", refilled" : "");
            (expected ? stayed : moved) = true;
            if (locked) setLayerLocked(id, false);
        }
    }
    EXPECT_TRUE(stayed && moved) << "the cases hold rows that stay and rows that do not";
    EXPECT_FALSE(CKVDoRevTableRow::LoadedRowWouldStay(makeBalloon(L"序号=1")));
    EXPECT_FALSE(CKVDoRevTableRow::LoadedRowWouldStay(addOlderForm(L"_ZRV_REG_TABLEROW", olderRowItems(false))));
}

TEST_F(TableRowRecordTest, OlderRowBlockReferences) {
    // Extended data holds only its own codes, so block references carry the 1000-range
    // codes; the plain codes are read on the same path from annotation data lists.
    for (bool plain : {false}) {
        const AcDbObjectId old = addOlderForm(L"_ZRV_REG_TABLEROW", olderRowItems(plain));
        EXPECT_EQ(IsTableRowEntity(old), RTERROR);
        CKVDoRevTableRow row;
        ASSERT_EQ(row.LoadFromId(old), RTNORM) << plain;
        EXPECT_EQ(row.iShow, 2);
        EXPECT_EQ(row.iDoRev, 4);
        EXPECT_EQ(row.dRowHeight, 7.0);
        EXPECT_EQ(row.sFlag, L"00");
        EXPECT_EQ(row.GetCellValue(L"序号"), L"4");
    }
    resbuf* wrong = olderRowItems(false);
    wrong->rbnext->restype = 1040;  // iShow as a real
    wrong->rbnext->resval.rreal = 2.0;
    TableRowParam block;
    block.iRowType = 9;
    EXPECT_EQ(ReadRowParams(addOlderForm(L"_ZRV_REG_TABLEROW", wrong), block), RTERROR);
    EXPECT_EQ(block.iRowType, 0) << "read before the fault";
    // A balloon is no row and is not read as an older row either.
    EXPECT_EQ(ReadRowParams(makeBalloon(L"序号=1"), block), RTERROR);
    EXPECT_EQ(ReadRowParams(addOlderForm(L"_ZRV_REG_DOREV", acutBuildList(1000, L"x", 0)), block), RTERROR);
}

}  // namespace
