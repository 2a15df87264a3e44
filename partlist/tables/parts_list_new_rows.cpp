// The rows GenerateTable makes: on a first list every line becomes a row at the frame's
// middle; on an update the lines are stacked along the list's direction from the rows
// that exist, balloon lines and typed lines become rows there and the rows move there.
#include <cmath>
#include <limits>

#include "ads/print.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/progress_meter.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

// The second character of the flag says which way the table grows.
CString FlagWithDirection(const CString& flag, bool upward) {
    const wchar_t direction = upward ? L'0' : L'1';
    if (flag.IsEmpty()) return upward ? CString(L"00") : CString(L"01");
    CString changed = flag.Left(1);
    changed += direction;
    if (flag.GetLength() > 2) changed += flag.Mid(2);
    return changed;
}

}  // namespace

void CDLGXHTableDetail::InitTypedRow(int g, CKVDoRevTableRow& record) {
    record.InitFromDefine(tableDef);
    // A typed row is scaled on a first list as on an update, and marked as the
    // general dialog marks it.
    if (std::abs(dScale - 1.0) >= 1e-6) {
        record.dRowHeight *= dScale;
        record.dTextHeight *= dScale;
        record.dTextDist *= dScale;
        record.dTextOffset *= dScale;
    }
    record.dDrawingScale = dScale;
    record.iRowType = 1;
    record.iShow = g;
    record.sClassName = sClassName;
    record.sFlag = L"01";
    FillRowCellsFromGrid(record, g);
}

void CDLGXHTableDetail::TakeNewRow(int g, int e, AcDbObjectId row) {
    entryIds[e] = row;
    entryInfo[e] = AcGePoint3d(0, 0, 0);
    SetLineColour(g, clrNormal);
}

void CDLGXHTableDetail::CreateFirstListRows(int lines, AcDbObjectIdArray& typedRows) {
    BalloonTables tables;  // the rows made now change no definition
    const AcGePoint3d middle = ptFrameCorner1 + (ptFrameCorner2 - ptFrameCorner1) / 2;
    acedSetStatusBarProgressMeter(L"创建明细表...", 0, lines);
    for (int g = 1; g <= lines; ++g) {
        acedSetStatusBarProgressMeterPos(g - 1);
        const int e = GridLineEntry(g);
        if (e < 0 || e >= entryIds.length()) continue;
        if (std::abs(entryInfo[e].y - 1) < 1e-6) {
            CKVDoRevTableRow record;
            AcGePoint3d at = middle;
            AcDbObjectId row;
            // The row is made with its order and the list's table name (a later
            // change would end the same), as long as the order fits the row.
            const bool orderFits = g <= std::numeric_limits<short>::max();
            const NewRowOrder order{g, sTableName};
            if (CreateTableRowAt(record, entryIds[e], static_cast<int>(entryInfo[e].z), dScale, at, row, &tables,
                                 orderFits ? &order : nullptr) != RTNORM ||
                row.isNull())
                continue;
            resultRowIds.append(row);
            if (!orderFits && IsTableRowEntity(row) == RTNORM)
                ChangeTableRow(row, [&](TableRowParam& block) {
                    block.iShow = g;
                    block.sTableName = sTableName;
                });
            TakeNewRow(g, e, row);
        } else if (std::abs(entryInfo[e].y) < 1e-6) {
            CKVDoRevTableRow record;
            InitTypedRow(g, record);
            ads_name name;
            AcDbObjectId row;
            if (record.CreateEntity(name, middle, row) != RTNORM) continue;
            resultRowIds.append(row);
            typedRows.append(row);
            entryIds[e] = row;
        }
    }
    acedRestoreStatusBar();
}

// Outside a frame's own layout, each line stands a row height along the list's direction
// from the one before, from the first existing row on; a row that stands further along
// keeps its place.
void CDLGXHTableDetail::StackUpdatedEntries(int lines, double rowHeight) {
    bool frameLayout = false;
    AcDbObjectId frame;
    if (sClassName.CompareNoCase(kStandardName) == 0 && acdbGetObjectId(frame, frameName) == Acad::eOk) {
        AcGePoint3dArray starts, ends;
        CUIntArray headers;
        const int kind = ReadTableLayoutSegments(frame, starts, ends, headers);
        frameLayout = (kind == 0 || kind == 1) && !starts.isEmpty() &&
                      IsPointInWindow(starts[0], ptFrameCorner1, ptFrameCorner2) == 1;
    }
    // A frame with a layout of its own places the rows itself.
    if (frameLayout) return;
    AcGePoint3d running = ptFrameCorner1 + (ptFrameCorner2 - ptFrameCorner1) / 2;
    for (int g = 1; g <= lines; ++g) {
        const int e = GridLineEntry(g);
        if (e >= 0 && e < entryIds.length() && EntryKind(e) == 0 && !entryIds[e].isNull()) {
            running = entryPos[e];
            break;
        }
    }
    for (int g = 1; g <= lines; ++g) {
        const int e = GridLineEntry(g);
        if (e < 0 || e >= entryIds.length()) continue;
        const AcGePoint3d at = entryPos[e];
        if (EntryKind(e) == 1 || entryIds[e].isNull()) {
            entryPos[e] = running;
        } else if (std::abs(at.x - running.x) < 1e-6 && running.y > at.y) {
            entryPos[e] = running;
        } else {
            running = at;
        }
        running += vStackDir * rowHeight;
    }
}

void CDLGXHTableDetail::UpdateListRows(int lines, double rowHeight, AcDbObjectIdArray& typedRows) {
    BalloonTables tables;  // the rows made now change no definition
    const bool upward = vStackDir.isEqualTo(AcGeVector3d(0, 1, 0));
    rowsMadeNow.setLogicalLength(0);
    acedSetStatusBarProgressMeter(L"更新明细表...", 0, lines);
    for (int g = 1; g <= lines; ++g) {
        acedSetStatusBarProgressMeterPos(g - 1);
        const int e = GridLineEntry(g);
        if (e < 0 || e >= entryIds.length()) continue;
        if (EntryKind(e) == 1) {
            CKVDoRevTableRow record;
            AcGePoint3d at = entryPos[e];
            AcDbObjectId row;
            if (CreateTableRowAt(record, entryIds[e], static_cast<int>(entryInfo[e].z), dScale, at, row, &tables) != RTNORM ||
                row.isNull())
                continue;
            resultRowIds.append(row);
            rowsMadeNow.append(row);
            SetRowShowOrder(row, g);
            TakeNewRow(g, e, row);
            CZRVDimEntity* entity = nullptr;
            if (IsTableRowEntity(row) == RTNORM && acdbOpenObject(entity, row, AcDb::kForWrite) == Acad::eOk) {
                TableRowParam block;
                entity->GetTableRowParam(block);
                block.dRowHeight = rowHeight;
                block.sFlag = FlagWithDirection(block.sFlag, upward);
                entity->SetTableRowParam(block);
                entity->close();
            }
        } else if (entryIds[e].isNull()) {
            CKVDoRevTableRow record;
            InitTypedRow(g, record);
            ads_name name;
            AcDbObjectId row;
            if (record.CreateEntity(name, entryPos[e], row) != RTNORM) continue;
            if (std::abs(rowHeight - tableDef.dRowHeight) >= 1e-6) {
                record.dRowHeight = rowHeight;
                record.UpdateEntity(name, false);
            }
            entryIds[e] = row;
            resultRowIds.append(row);
            rowsMadeNow.append(row);
            typedRows.append(row);
        } else if (IsTableRowEntity(entryIds[e]) == RTNORM) {
            // A row that stands at its place already is not opened for write.
            CZRVDimEntity* entity = nullptr;
            bool there = false;
            if (acdbOpenObject(entity, entryIds[e], AcDb::kForRead) == Acad::eOk) {
                there = entity->TableRowPointsAlreadyAt(entryPos[e]);
                entity->close();
            }
            if (!there && acdbOpenObject(entity, entryIds[e], AcDb::kForWrite) == Acad::eOk) {
                entity->SetTableRowPoints(entryPos[e]);
                entity->close();
            }
            // A row left as written holds its order and its list in step already.
            const bool leftAsWritten = static_cast<size_t>(g) < linesLeftAsWritten.size() &&
                                       linesLeftAsWritten[static_cast<size_t>(g)];
            if (!leftAsWritten) SetRowShowOrder(entryIds[e], g);
            resultRowIds.append(entryIds[e]);
        }
    }
    acedRestoreStatusBar();
}
