// The parts-list row record CKVDoRevTableRow: one row's values and its cells as separate
// texts ("content|value|width|alignment|show"), loaded from a row entity, made afresh
// from a table definition, read and set by field name, and written back into its row
// entity (carrying the row's number and values into the items of its balloons) or into
// a new row entity made through the annotation module.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/parameter_blocks.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CKVDoRevTableDefine;

class CKVDoRevTableRow {
public:
    virtual ~CKVDoRevTableRow() = default;

    int iRowType = 0;
    int iShow = 0;
    CString sDesignName;
    CString sClassName;
    int iDoRev = 0;
    CString sTableName;
    int iColumns = 0;
    double dDrawingScale = 0;
    double dRowHeight = 0, dTextHeight = 0, dTextDist = 0, dTextOffset = 0;
    int iHLineColor = 0, iVLineColor = 0, iBorderColor = 0, iTextColor = 0;
    CString sTextStyle;
    int iFlagPos = 0, iFlagCell = 0, iXLineColor = 0;
    CString sFlag;
    // The current cell.
    CString sCellContent;
    CString sCellValue;
    double dCellWidth = 0;
    int iCellAlign = 0;
    int iCellShow = 0;
    CString sHandle;
    CStringArray asCells;

    int LoadFromId(AcDbObjectId id);
    int LoadFromName(const ads_name entity);
    // Layout values and one empty cell per column of the definition.
    void InitFromDefine(CKVDoRevTableDefine& define);
    void ClearCells();
    // Appends "content|NULL|width|align|show" from the current cell; RTERROR, nothing
    // added, when the content holds "|", "{" or "}".
    int AddCell();
    int GetCell(int index);
    CString GetCellValue(const CString& field) const;
    // Sets the value of the first matching cell ("NULL" for an empty value): RTNORM,
    // RTNONE when no cell matches, RTERROR (nothing changed) when the value holds "|",
    // "{" or "}".
    int SetCellValue(const CString& field, const CString& value);
    // Takes the definition's sizes, colours and text style and the table name, and makes
    // the cells again, one per column, with empty values.
    void ApplyTableLayout(CKVDoRevTableDefine& define, const CString& tableName);

    // A new row entity made from the record at the point, linked to no balloon.
    int CreateEntity(ads_name entity, const AcGePoint3d& point, AcDbObjectId& id);
    // Writes the record into the row entity (its corners kept) and, when asked, the row's
    // number and values into the items of the balloons linked to it. RTERROR, nothing
    // written, when the entity is not a row or a cell cannot be stored.
    int UpdateEntity(const ads_name entity, bool copyToBalloons);
    // True when UpdateEntity of the record would leave the row's property list as it is
    // (or write nothing at all), its copy into the balloons aside, and the row holds its
    // block as a refill gives it (a change of one field to its own value writes nothing).
    bool RowWouldStay(AcDbObjectId row);
    // What LoadFromId of the row followed by RowWouldStay would answer, told from the
    // row's block where it stands when the row reads in place (no record made, its cells
    // not copied); otherwise through the record.
    static bool LoadedRowWouldStay(AcDbObjectId row);

    // The row block made from the record (iXLineColor 0 becomes iTextColor first).
    TableRowParam MakeBlock();
    bool CellsStorable() const;

private:
    void CopyToBalloons(AcDbObjectId rowId, const AcDbObjectIdArray& links) const;
};
