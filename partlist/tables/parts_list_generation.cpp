// Writing the editor's grid into the drawing: existing rows and balloon items take the
// grid's contents, missing rows are created (a first list at the frame's middle, an
// update stacked along the list's direction), rows of shared numbers are linked to every
// balloon of that number, and then either the dialog ends with OK or the new rows are
// laid out and the grid is reloaded from the drawing.
#include <cmath>
#include <limits>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "ed/progress_meter.h"
#include "partlist/frame/player_layers.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_layout_readers.h"
#include "partlist/model/table_row_record.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

bool IsKey(const CString& key, const wchar_t* field) {
    return key.CompareNoCase(field) == 0 ||
           IsBracketedName(std::wstring_view(key.GetString(), static_cast<size_t>(key.GetLength())), field);
}

CString CellText(CGridCtrl* grid, int row, int column) {
    CString text = grid->GetItemText(row, column);
    text.Replace(L"|", L" ");
    return text;
}

bool NumberOf(const CString& text, int& number) {
    double value = 0;
    if (text.IsEmpty() || !TextToDouble(text, value)) return false;
    number = static_cast<int>(value);
    return true;
}

void Zoom(const wchar_t* option, const AcGePoint3d* low = nullptr, const AcGePoint3d* high = nullptr) {
    if (low && high) {
        const ads_point a = {low->x, low->y, 0}, b = {high->x, high->y, 0};
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, option, RTPOINT, a, RTPOINT, b, RTNONE);
    } else {
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, option, RTNONE);
    }
}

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

void CDLGXHTableDetail::SetRowShowOrder(AcDbObjectId rowId, int order) {
    if (IsTableRowEntity(rowId) != RTNORM) return;
    SetTableRowNumberField(rowId, &TableRowParam::iShow, [order](const TableRowParam&) { return order; });
}

void CDLGXHTableDetail::FillBalloonItemFromGrid(CKVDoRev& record, int item, int row) {
    CString number, upper, lower, detail, extra;
    int flag = 0;
    if (record.GetItem(item, number, flag, upper, lower, detail, extra) != RTNORM) return;
    detail.Empty();
    for (int i = 0; i < columnFields.GetSize(); ++i) {
        const CString& key = columnFields[i];
        if (IsKey(key, L"序号")) {
            number = m_pGrid->GetItemText(row, 0);
            continue;
        }
        const CString value = i + 1 < m_pGrid->GetColumnCount() ? CellText(m_pGrid, row, i + 1) : CString();
        if (!value.IsEmpty()) {
            if (!detail.IsEmpty()) detail += L"@@";
            detail += key + L"=" + value;
        }
        if (record.iDoRevStyle == 5 && IsKey(key, L"上标")) upper = value;
        if (record.iDoRevStyle == 5 && IsKey(key, L"下标")) lower = value;
    }
    record.sItemNumber = number;
    record.iItemFlag = flag;
    record.sItemUpper = upper;
    record.sItemLower = lower;
    record.sItemDetail = detail;
    record.sItemExtra = extra;
    record.SetItem(item);
}

void CDLGXHTableDetail::FillRowCellsFromGrid(CKVDoRevTableRow& record, int row) {
    for (int i = 0; i < columnFields.GetSize(); ++i) {
        const CString& key = columnFields[i];
        const bool numberColumn = IsKey(key, L"序号");
        const int column = numberColumn ? 0 : i + 1;
        CString value = column < m_pGrid->GetColumnCount() ? CellText(m_pGrid, row, column) : CString();
        if (numberColumn) {
            int number = 0;
            record.iDoRev = NumberOf(value, number) ? number : 0;
        }
        if (value.IsEmpty()) value = L"NULL";
        record.SetCellValue(key, value);
    }
}

void CDLGXHTableDetail::GenerateTable(int closing) {
    if (!HasColumns()) return;
    const PlayerLayerScope layers;
    double rowHeight = tableDef.dRowHeight;
    tableDef.dScale = 1.0;
    tableDef.SaveToDrawing(1);
    const int lines = std::min(static_cast<int>(rowEntry.GetSize()), static_cast<int>(rowShared.GetSize()));
    std::vector<AcGePoint3d> reference(static_cast<size_t>(lines) + 1, AcGePoint3d::kOrigin);
    auto entryOf = [&](int g) { return static_cast<int>(rowEntry[g - 1]); };
    auto kindOf = [&](int e) { return static_cast<int>(entryInfo[e].y); };

    // Existing rows and balloon items take the grid's contents.
    bool existed = false;
    for (int g = 1; g <= lines; ++g) {
        const int e = entryOf(g);
        if (e < 0 || e >= entryIds.length()) continue;
        const AcDbObjectId id = entryIds[e];
        if (kindOf(e) == 0) {
            if (id.isNull()) continue;
            CKVDoRevTableRow record;
            if (record.LoadFromId(id) != RTNORM) continue;
            existed = true;
            rowHeight = record.dRowHeight;
            ads_name name;
            if (acdbGetAdsName(name, id) == Acad::eOk) {
                FillRowCellsFromGrid(record, g);
                record.UpdateEntity(name, true);
            }
            SetRowShowOrder(id, g);
        } else if (kindOf(e) == 1) {
            CKVDoRev balloon;
            if (balloon.LoadFromId(id) != RTNORM) continue;
            balloon.sTableName = sTableName;
            ads_name name;
            if (acdbGetAdsName(name, id) != Acad::eOk) continue;
            const int item = static_cast<int>(entryInfo[e].z);
            CString numberText;
            int number = 0;
            if (rowShared[g - 1] == 1 && balloon.GetItemText(item, numberText) == RTNORM && NumberOf(numberText, number)) {
                reference[static_cast<size_t>(g)] = balloon.ptBase0;
                AcDbObjectIdArray others;
                CUIntArray indices;
                FindDoRevByNumber(balloon.ptBase0, number, balloon.sClassName, others, indices);
                for (int k = 0; k < others.length(); ++k) {
                    if (others[k] == id) continue;
                    CKVDoRev other;
                    ads_name otherName;
                    if (other.LoadFromId(others[k]) != RTNORM || acdbGetAdsName(otherName, others[k]) != Acad::eOk)
                        continue;
                    other.sTableName = sTableName;
                    FillBalloonItemFromGrid(other, static_cast<int>(indices[k]), g);
                    other.SaveToEntity(otherName, false);
                }
            }
            FillBalloonItemFromGrid(balloon, item, g);
            balloon.SaveToEntity(name, false);
        }
    }

    resultRowIds.setLogicalLength(0);
    AcDbObjectIdArray typedRows;  // rows made now for lines typed into the grid
    iTableExisted = existed ? 1 : 0;
    auto newTypedRow = [&](int g, CKVDoRevTableRow& record) {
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
    };
    auto becomesRow = [&](int g, int e, AcDbObjectId row) {
        entryIds[e] = row;
        entryInfo[e] = AcGePoint3d(0, 0, 0);
        SetLineColour(g, clrNormal);
    };

    BalloonTables tables;  // the rows made now change no definition
    if (!existed) {
        const AcGePoint3d middle = ptFrameCorner1 + (ptFrameCorner2 - ptFrameCorner1) / 2;
        acedSetStatusBarProgressMeter(L"创建明细表...", 0, lines);
        for (int g = 1; g <= lines; ++g) {
            acedSetStatusBarProgressMeterPos(g - 1);
            const int e = entryOf(g);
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
                becomesRow(g, e, row);
            } else if (std::abs(entryInfo[e].y) < 1e-6) {
                CKVDoRevTableRow record;
                newTypedRow(g, record);
                ads_name name;
                AcDbObjectId row;
                if (record.CreateEntity(name, middle, row) != RTNORM) continue;
                resultRowIds.append(row);
                typedRows.append(row);
                entryIds[e] = row;
            }
        }
        acedRestoreStatusBar();
    } else {
        bool frameLayout = false;
        AcDbObjectId frame;
        if (sClassName.CompareNoCase(kStandardName) == 0 && acdbGetObjectId(frame, frameName) == Acad::eOk) {
            AcGePoint3dArray starts, ends;
            CUIntArray headers;
            const int kind = ReadTableLayoutSegments(frame, starts, ends, headers);
            frameLayout = (kind == 0 || kind == 1) && !starts.isEmpty() &&
                          IsPointInWindow(starts[0], ptFrameCorner1, ptFrameCorner2) == 1;
        }
        if (!frameLayout) {
            AcGePoint3d running = ptFrameCorner1 + (ptFrameCorner2 - ptFrameCorner1) / 2;
            for (int g = 1; g <= lines; ++g) {
                const int e = entryOf(g);
                if (e >= 0 && e < entryIds.length() && kindOf(e) == 0 && !entryIds[e].isNull()) {
                    running = entryPos[e];
                    break;
                }
            }
            for (int g = 1; g <= lines; ++g) {
                const int e = entryOf(g);
                if (e < 0 || e >= entryIds.length()) continue;
                const AcGePoint3d at = entryPos[e];
                if (kindOf(e) == 1 || entryIds[e].isNull()) {
                    entryPos[e] = running;
                } else if (std::abs(at.x - running.x) < 1e-6 && running.y > at.y) {
                    entryPos[e] = running;
                } else {
                    running = at;
                }
                running += vStackDir * rowHeight;
            }
        }
        const bool upward = vStackDir.isEqualTo(AcGeVector3d(0, 1, 0));
        acedSetStatusBarProgressMeter(L"更新明细表...", 0, lines);
        for (int g = 1; g <= lines; ++g) {
            acedSetStatusBarProgressMeterPos(g - 1);
            const int e = entryOf(g);
            if (e < 0 || e >= entryIds.length()) continue;
            if (kindOf(e) == 1) {
                CKVDoRevTableRow record;
                AcGePoint3d at = entryPos[e];
                AcDbObjectId row;
                if (CreateTableRowAt(record, entryIds[e], static_cast<int>(entryInfo[e].z), dScale, at, row, &tables) != RTNORM ||
                    row.isNull())
                    continue;
                resultRowIds.append(row);
                SetRowShowOrder(row, g);
                becomesRow(g, e, row);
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
                newTypedRow(g, record);
                ads_name name;
                AcDbObjectId row;
                if (record.CreateEntity(name, entryPos[e], row) != RTNORM) continue;
                if (std::abs(rowHeight - tableDef.dRowHeight) >= 1e-6) {
                    record.dRowHeight = rowHeight;
                    record.UpdateEntity(name, false);
                }
                entryIds[e] = row;
                resultRowIds.append(row);
                typedRows.append(row);
            } else if (IsTableRowEntity(entryIds[e]) == RTNORM) {
                CZRVDimEntity* entity = nullptr;
                if (acdbOpenObject(entity, entryIds[e], AcDb::kForWrite) == Acad::eOk) {
                    entity->SetTableRowPoints(entryPos[e]);
                    entity->close();
                }
                SetRowShowOrder(entryIds[e], g);
                resultRowIds.append(entryIds[e]);
            }
        }
        acedRestoreStatusBar();
    }

    // Rows of shared numbers link every balloon of their number.
    for (int g = 1; g <= lines; ++g) {
        const int e = entryOf(g);
        int number = 0;
        if (rowShared[g - 1] == 1 && e >= 0 && e < entryIds.length() && kindOf(e) == 0 &&
            NumberOf(m_pGrid->GetItemText(g, iColDoRev < 0 ? 0 : iColDoRev), number)) {
            AcDbObjectIdArray balloons;
            CUIntArray indices;
            FindDoRevByNumber(reference[static_cast<size_t>(g)], number, sClassName, balloons, indices);
            const AcDbObjectId rowId = entryIds[e];
            if (!balloons.isEmpty()) {
                CZRVDimEntity* row = nullptr;
                if (acdbOpenObject(row, rowId, AcDb::kForWrite) == Acad::eOk) {
                    AcDbObjectIdArray links = row->GetTableRowLinkIds();
                    for (int k = 0; k < balloons.length(); ++k)
                        if (!links.contains(balloons[k])) links.append(balloons[k]);
                    row->SetTableRowLinkIds(links);
                    row->close();
                }
            }
            for (int k = 0; k < balloons.length(); ++k) {
                CZRVDimEntity* balloon = nullptr;
                if (acdbOpenObject(balloon, balloons[k], AcDb::kForWrite) != Acad::eOk) continue;
                AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
                if (!links.contains(rowId)) {
                    const int item = static_cast<int>(indices[k]);
                    while (links.length() <= item) links.append(AcDbObjectId::kNull);
                    links[item] = rowId;
                    balloon->SetDoRevLinkIds(links);
                }
                balloon->close();
            }
        }
        rowShared[g - 1] = 0;
    }

    iModified = 0;
    if (closing) {
        iTableExistedResult = iTableExisted;
        CDialog::OnOK();
        return;
    }
    LayOutGeneratedRows();
    EraseRowsOutsideFrame(typedRows);
    CStringArray classes;
    AcDbObjectIdArray ids;
    AcGePoint3dArray info, positions;
    if (GenerateTableRows(ptFrameCorner1, ptFrameCorner2, ids, info, positions, classes, 0) < 1)
        GenerateTableRows(ptFrameCorner1, ptFrameCorner2, ids, info, positions, classes, 1);
    entryIds = ids;
    entryInfo = info;
    entryPos = positions;
    iCurClass = -1;
    if (IsCommon()) {
        sClassName = kStandardName;
    } else {
        const int selected = m_classCombo.GetCurSel();
        if (selected < 0) return;
        iCurClass = selected;
        m_classCombo.GetLBText(selected, sClassName);
    }
    sTableName = FindTableName();
    FillGrid();
    if (m_pGrid->GetRowCount() < 2 && !IsCommon()) ExtractBalloons();
    if (HasBalloonNumbers()) SortByNumber();
    iTableExistedResult = iTableExisted;
}

void CDLGXHTableDetail::LayOutGeneratedRows() {
    const AcDbObjectIdArray rows = resultRowIds;
    AcDbObjectId frame;
    const bool hasFrame = acdbGetObjectId(frame, frameName) == Acad::eOk && !frame.isNull();
    const bool standardInFrame = hasFrame && sClassName.CompareNoCase(kStandardName) == 0;
    const bool zoomable = ptFrameCorner1.distanceTo(ptFrameCorner2) > 1.0;
    auto byHand = [&](const wchar_t* message) {
        SetRowsVisible(rows, false);
        DrawingPickScope aside(this);
        acutPrintf(L"%s", message);
        if (IsCommon()) PlaceTableFromUpperLeft(rows);
        else PlaceTableFromLowerRight(rows);
    };
    if (!iTableExisted && standardInFrame) {
        SetRowsVisible(rows, true);
        if (zoomable) Zoom(L"W", &ptFrameCorner1, &ptFrameCorner2);
        if (LayoutRowsInFrame(rows, frame, ptFrameCorner1, ptFrameCorner2) < 0) byHand(kFrameWithoutLayout);
        else EraseRowsOutsideWindow(rows, ptFrameCorner1, ptFrameCorner2);
        if (zoomable) Zoom(L"P");
    } else if (!iTableExisted) {
        byHand(kNoFrameLayout);
    } else if (standardInFrame) {
        SetRowsVisible(rows, true);
        if (LayoutRowsInFrame(rows, frame, ptFrameCorner1, ptFrameCorner2) >= 0)
            EraseRowsOutsideWindow(rows, ptFrameCorner1, ptFrameCorner2);
    }
    SetupToolTips();
}

// The grid shows the rows inside the frame's window only: a row made for a typed line
// that was placed outside it would stand in the drawing unseen and be made again by the
// next append. It is erased again, and the user told.
void CDLGXHTableDetail::EraseRowsOutsideFrame(const AcDbObjectIdArray& rows) {
    EraseRowsOutsideWindow(rows, ptFrameCorner1, ptFrameCorner2);
}
