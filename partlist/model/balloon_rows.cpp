// Rows made, refreshed or adopted for the items of a balloon.
#include "partlist/model/balloon_rows.h"

#include <cstdio>
#include <string>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

// Turns the items of a balloon into parts-list rows by creating new rows, refreshing the ones
// already linked, or adopting a row that carries the item's class and number. The table the
// balloon names supplies sizes, colours and columns; these fill a row record and a parameter block
// side by side, and the columns are then combined with an item's values into the cell text. One
// entry point makes a single row and can draw on cached definitions, the other walks the whole
// balloon and keeps a working copy of its links. The insertion point P is passed by reference and
// moves up as rows are placed, so that calls stack.
const CString kNullValue = L"NULL";

// The definition of the balloon's table, "<标准>" when it names none or it does not load;
// a definition that loads is stored in the drawing in update mode.
void LoadBalloonTable(const CKVDoRev& balloon, CKVDoRevTableDefine& define, CString& tableName) {
    tableName = balloon.sTableName.IsEmpty() ? CString(kStandardName) : balloon.sTableName;
    if (define.Load(tableName) != RTNORM) {
        tableName = kStandardName;
        // A fresh definition keeps whatever the failed load left behind out of the standard one.
        define = CKVDoRevTableDefine();
        define.Load(tableName);
    }
    define.SaveToDrawing(0);
}

// The record's and the block's values from the definition and the balloon.
TableRowParam FillRow(CKVDoRevTableRow& record, const CKVDoRevTableDefine& d, const CKVDoRev& balloon, double s,
                      const CString& tableName) {
    // Sizes go in unscaled with the scale s beside them, which is why callers advance P by
    // dRowHeight * s and not by dRowHeight.
    record.dDrawingScale = s;
    record.dRowHeight = d.dRowHeight;
    record.dTextHeight = d.dTextHeight;
    record.dTextDist = d.dBottom;
    record.dTextOffset = d.dSide;
    record.iHLineColor = d.iHLColor;
    record.iVLineColor = d.iVLColor;
    record.iBorderColor = d.iBColor;
    record.iTextColor = d.iTColor;
    record.iColumns = d.iColumnNums;
    record.sTextStyle = d.sTStyle;
    record.iXLineColor = d.iXColor;
    record.iFlagCell = d.iFlagCell;
    record.sFlag = d.sFlag0;
    record.iRowType = 0;
    record.iShow = 0;
    record.sDesignName = balloon.sDesignName;
    record.sClassName = balloon.sClassName;
    record.sTableName = tableName;
    // The block repeats the record's values because row creation takes the block. Its number and
    // cells are not set here; the callers fill them for each item.
    TableRowParam block;
    block.dDrawingScale = s;
    block.dRowHeight = d.dRowHeight;
    block.dTextHeight = d.dTextHeight;
    block.dTextDist = d.dBottom;
    block.dTextOffset = d.dSide;
    block.iHLineColor = d.iHLColor;
    block.iVLineColor = d.iVLColor;
    block.iBorderColor = d.iBColor;
    block.iTextColor = d.iTColor;
    block.iColumns = d.iColumnNums;
    block.sTextStyle = d.sTStyle;
    block.iXLineColor = d.iXColor;
    block.iFlagCell = d.iFlagCell;
    block.sFlag = d.sFlag0;
    block.iFlagPos = record.iFlagPos;
    block.sDesignName = balloon.sDesignName;
    block.sClassName = balloon.sClassName;
    block.sTableName = tableName;
    return block;
}

// The cells of item k, one per column; `numberTaken` says whether the number cell got
// the item's number text. `styleTwoNumber` draws the number cell in balloon style 2. The
// record's current cell ends as the last column's.
CString MakeItemCells(CKVDoRevTableRow& record, const std::vector<ItemColumn>& columns, const CKVDoRev& balloon,
                      int k, const CString& number, bool styleTwoNumber, bool& numberTaken) {
    numberTaken = false;
    CString cells;
    CString found;
    for (const ItemColumn& column : columns) {
        // Points at the shared NULL text, the number or the found text. The next lookup overwrites
        // found, so the value has to be appended within the same pass.
        const CString* value = &kNullValue;
        if (column.numberCell) {
            // A number of "0" or one with a leading minus counts as unnumbered: for "-3" the cell
            // reads NULL and numberTaken stays false.
            if (number.Left(1) != L"-" && number != L"0") {
                value = &number;
                numberTaken = true;
            }
        } else if (balloon.GetDetailValue(k, column.content, found) == RTNORM) {
            value = &found;
        }
        const bool styleTwo = styleTwoNumber && column.numberField && balloon.iDoRevStyle == 2;
        // "{content|value|width|align|show}"
        cells += L'{';
        cells += column.content;
        cells += L'|';
        cells += *value;
        cells += L'|';
        cells += column.widthText;
        cells += L'|';
        cells += column.alignText;
        cells += L'|';
        cells += styleTwo ? CString(L"10") : column.showText;
        cells += L'}';
    }
    if (!columns.empty()) {
        const ItemColumn& last = columns.back();
        record.sCellContent = last.field;
        record.dCellWidth = last.width;
        record.iCellAlign = last.align;
        record.iCellShow = last.show;
        record.sCellValue = kNullValue;
    }
    return cells;
}

// Fractions are cut off and a text that is no number gives 0, which the rows treat as unnumbered.
int NumberOf(const CString& text) {
    double value = 0;
    return TextToDouble(text, value) ? static_cast<int>(value) : 0;
}

// Links an existing row of the item's class and number to the balloon: its cells become
// the item's detail, the row names the balloon, slot k of the balloon names the row.
void AdoptRow(AcDbObjectId balloon, int k, AcDbObjectId row, AcDbObjectIdArray& links) {
    CStringArray names, values;
    GetTableRowCells(row, names, values);
    CString detail;
    for (int i = 0; i < names.GetSize(); ++i) {
        // The number is left out because the item keeps it in its own first field. What remains
        // reads like "[名称]=轴@@[数量]=2".
        if (values[i].IsEmpty() || names[i].IsEmpty() || names[i].CompareNoCase(L"[序号]") == 0) continue;
        if (!detail.IsEmpty()) detail += L"@@";
        detail += names[i] + L"=" + values[i];
    }
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, row, AcDb::kForWrite) == Acad::eOk) {
        // A row can name several balloons, so this one is added to the list, and just once.
        AcDbObjectIdArray balloons = entity->GetTableRowLinkIds();
        if (balloons.find(balloon) < 0) {
            balloons.append(balloon);
            entity->SetTableRowLinkIds(balloons);
        }
        entity->close();
    }
    links[k] = row;
    if (acdbOpenObject(entity, balloon, AcDb::kForWrite) != Acad::eOk) return;
    DoRevParam p;
    entity->GetDoRevParam(p);
    CStringArray groups;
    SplitBraceFields(p.sDoRevDetail, groups);
    CStringArray fields;
    if (k < groups.GetSize()) SplitString(groups[k], L'|', fields);
    // The detail is field 4, so a group needs at least five fields. With a shorter group, an index
    // past the groups or a detail that cannot be stored, neither the detail nor the links of the
    // balloon are written.
    if (fields.GetSize() > 4 && IsStorableField(detail)) {
        fields[4] = detail;
        CString group = fields[0];
        for (int f = 1; f < fields.GetSize(); ++f) group += L"|" + fields[f];
        groups[k] = group;
        p.sDoRevDetail.Empty();
        for (int g = 0; g < groups.GetSize(); ++g) p.sDoRevDetail += L"{" + groups[g] + L"}";
        entity->SetDoRevParam(p);
        entity->SetDoRevLinkIds(links);
    }
    entity->close();
}

}  // namespace

std::vector<ItemColumn> ItemColumnsOf(CKVDoRevTableDefine& d) {
    std::vector<ItemColumn> columns;
    for (int i = 0; i < d.iColumnNums; ++i) {
        // GetColumn loads column i into the definition's own members, so they must be copied
        // before the next pass replaces them.
        d.GetColumn(i);
        ItemColumn column;
        column.field = d.sColField;
        column.content = d.sColField.IsEmpty() ? d.sColTitle : L"[" + d.sColField + L"]";
        char width[64];
        std::snprintf(width, sizeof width, "%.4f", d.dColWidth);
        // The number is formatted once per column, 10 giving "10.0000", and its plain ASCII
        // characters widen one to one.
        for (const char* c = width; *c; ++c) column.widthText += static_cast<wchar_t>(*c);
        column.alignText = std::to_wstring(d.iColAlign).c_str();
        column.showText = std::to_wstring(d.iColShow).c_str();
        column.width = d.dColWidth;
        column.align = d.iColAlign;
        column.show = d.iColShow;
        // The two tests differ for a column without a field whose title is "[序号]": it receives the
        // item's number, but is not the number field that balloon style 2 affects.
        column.numberCell = column.content.CompareNoCase(L"[序号]") == 0;
        column.numberField = d.sColField.CompareNoCase(L"序号") == 0;
        columns.push_back(column);
    }
    return columns;
}

const CKVDoRevTableDefine& BalloonTables::For(const CKVDoRev& balloon, CString& tableName,
                                              const std::vector<ItemColumn>** columns) {
    // The key is the name as the balloon gives it, even an empty one, so two names that both fall
    // back to the standard table get separate entries. A definition is loaded and saved to the
    // drawing once per name.
    auto found = loaded_.find(balloon.sTableName.GetString());
    if (found == loaded_.end()) {
        Loaded loaded;
        LoadBalloonTable(balloon, loaded.define, loaded.name);
        loaded.columns = ItemColumnsOf(loaded.define);
        found = loaded_.emplace(balloon.sTableName.GetString(), std::move(loaded)).first;
    }
    tableName = found->second.name;
    // The columns and the returned definition live inside the cache entry, so a caller must not
    // keep them longer than this object.
    if (columns) *columns = &found->second.columns;
    return found->second.define;
}

int CreateTableRowAt(CKVDoRevTableRow& record, AcDbObjectId balloonId, int k, double s, AcGePoint3d& P,
                     AcDbObjectId& row, BalloonTables* tables, const NewRowOrder* order) {
    CKVDoRev balloon;
    if (balloon.LoadFromId(balloonId) != RTNORM || k < 0 || k >= balloon.iItemCount) return RTNONE;
    CKVDoRevTableDefine loadedHere;
    std::vector<ItemColumn> columnsHere;
    // Both pointers start at the locals and switch to the cache when one is given; the locals
    // stand outside the branch so that they last until the row is made.
    const CKVDoRevTableDefine* define = &loadedHere;
    const std::vector<ItemColumn>* columns = &columnsHere;
    CString tableName;
    if (tables) {
        define = &tables->For(balloon, tableName, &columns);
    } else {
        LoadBalloonTable(balloon, loadedHere, tableName);
        columnsHere = ItemColumnsOf(loadedHere);
    }
    TableRowParam block = FillRow(record, *define, balloon, s, tableName);
    CString number, upper, lower, detail, extra;
    int flag = 0;
    if (balloon.GetItem(k, number, flag, upper, lower, detail, extra) != RTNORM) return RTNORM;
    block.iDoRev = NumberOf(number);
    bool numberTaken = false;
    block.sColumnDetail = MakeItemCells(record, *columns, balloon, k, number, true, numberTaken);
    block.iFlagPos = record.iFlagPos;
    block.iFlagCell = record.iFlagCell;
    if (record.iXLineColor == 0) record.iXLineColor = record.iTextColor;
    block.iXLineColor = record.iXLineColor;
    if (order) {
        block.iShow = order->show;
        block.sTableName = order->tableName;
    }
    AcDbObjectId created;
    // The caller's row id is set just when the row was made. P moves up and RTNORM is returned in
    // either case, so success is read from the id.
    if (InvokeCreateTableRowEnt(k, P, block, balloon.sHandle, created) == RTNORM) row = created;
    P += AcGeVector3d(0, block.dRowHeight * s, 0);
    return RTNORM;
}

int CreateRowsForBalloon(CKVDoRevTableRow& record, AcDbObjectId balloonId, double s, AcGePoint3d& P,
                         AcDbObjectIdArray& rows) {
    CKVDoRev balloon;
    if (balloon.LoadFromId(balloonId) != RTNORM) return RTNONE;
    CKVDoRevTableDefine define;
    CString tableName;
    LoadBalloonTable(balloon, define, tableName);
    // Ends up holding the rows created by this call; refreshed and adopted rows are not added.
    rows.setLogicalLength(0);
    TableRowParam block = FillRow(record, define, balloon, s, tableName);
    const std::vector<ItemColumn> columns = ItemColumnsOf(define);
    AcDbObjectIdArray links;
    AcGePoint3d position;
    CZRVDimEntity* entity = nullptr;
    // The balloon is closed again before the loop, because adopting a row opens it for writing.
    if (acdbOpenObject(entity, balloonId, AcDb::kForRead) == Acad::eOk) {
        links = entity->GetDoRevLinkIds();
        position = entity->GetPosition();
        entity->close();
    }
    while (links.length() < balloon.iItemCount) links.append(AcDbObjectId());
    for (int k = 0; k < balloon.iItemCount; ++k) {
        CString number, upper, lower, detail, extra;
        int flag = 0;
        if (balloon.GetItem(k, number, flag, upper, lower, detail, extra) != RTNORM) continue;
        block.iDoRev = NumberOf(number);
        bool numberTaken = false;
        const CString cells = MakeItemCells(record, columns, balloon, k, number, false, numberTaken);
        // The order follows the number when a number cell shows it: "5" gives 5, while "-3" or a
        // table without a number column gives 0.
        block.iShow = numberTaken ? NumberOf(number) : 0;
        // A live row in the item's slot is refreshed in place.
        CZRVDimEntity* linked = nullptr;
        // An erased row fails to open, so its item falls through to the search and creation below.
        if (!links[k].isNull() && acdbOpenObject(linked, links[k], AcDb::kForWrite) == Acad::eOk) {
            TableRowParam current;
            linked->GetTableRowParam(current);
            // The entity's own block holds scaled sizes, unlike the one used for creation: a
            // height of 5.5 at scale 2 is stored as 11, and P then lies 11 above this row.
            current.dDrawingScale = s;
            current.dRowHeight = define.dRowHeight * s;
            current.dTextHeight = define.dTextHeight * s;
            current.dTextDist = define.dBottom * s;
            current.dTextOffset = define.dSide * s;
            current.sColumnDetail = cells;
            linked->SetTableRowParam(current);
            P = linked->GetPosition() + AcGeVector3d(0, define.dRowHeight * s, 0);
            linked->close();
            continue;
        }
        block.iFlagPos = record.iFlagPos;
        block.iFlagCell = record.iFlagCell;
        if (record.iXLineColor == 0) record.iXLineColor = record.iTextColor;
        block.iXLineColor = record.iXLineColor;
        block.sColumnDetail = cells;
        // Before a new row is made, one of the same class and number is looked for from the
        // balloon's position, so that a number entered earlier does not appear twice.
        const AcDbObjectId existing = FindTableRowByNumber(position, block.sClassName, block.iDoRev);
        if (existing.isNull()) {
            AcDbObjectId created;
            if (InvokeCreateTableRowEnt(k, P, block, balloon.sHandle, created) == RTNORM) {
                rows.append(created);
                // The annotation module put the row into slot k; the copy an adoption
                // writes back must hold it too.
                links[k] = created;
                P += AcGeVector3d(0, block.dRowHeight * s, 0);
            }
            continue;
        }
        // The adopted row stays where it is, so P does not move.
        AdoptRow(balloonId, k, existing, links);
    }
    return RTNORM;
}
