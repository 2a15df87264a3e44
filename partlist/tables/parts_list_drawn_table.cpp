// The parts-list editor and the drawing beyond its grid: a table drawn with lines and
// texts read into the grid (rows replaced by number or appended, the drawn table
// optionally erased), and the segmented layout of the list before it is generated.
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/row_restacking.h"
#include "ads/commands/command_processor.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/host_windows.h"
#include "partlist/dialogs/show_table_dialog.h"
#include "partlist/extraction/table_recognition.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/layout/table_column_dialog.h"
#include "partlist/model/row_segments.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

void EraseEntities(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        entity->erase();
        entity->close();
    }
}

}  // namespace

void CDLGXHTableDetail::OnExtractTable() {
    CStringArray rows;
    AcDbObjectIdArray ids;
    int count = 0;
    {
        DrawingPickScope aside(this);
        count = RecognizeTableInWindow(rows, ids);
    }
    UpdateData(FALSE);
    SetupToolTips();
    if (count == 0) return;
    CDLGShowTable dialog(this);
    dialog.m_rows.Copy(rows);
    if (dialog.DoModal() != IDOK) return;
    CStringArray cells, titles;
    dialog.GetCells(cells);
    dialog.GetTitles(titles);
    if (dialog.m_bErase) EraseEntities(ids);
    // The rows merge as imported rows do.
    MergeImportedRows(cells, titles, dialog.m_nDataRows, dialog.m_nColumns, dialog.m_bByTitles != 0,
                      dialog.m_nAppend == 0);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnSegmentLayout() {
    TableColumnRun run;
    if (sClassName.CompareNoCase(kStandardName) != 0) {
        if (Ask(L"非<标准>分类的明细表这里只支持图纸外生成，如果需要在图纸内进行分段布局，请退出序号明细表功能后使用分段布局"
                L"功能处理，是否继续进行图纸外生成?",
                L"分段布局", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        run.outOfDrawingOnly = 1;
    }
    for (INT_PTR r = 0; r < rowEntry.GetSize() && r < rowShared.GetSize(); ++r) {
        const int e = static_cast<int>(rowEntry[r]);
        if (e < entryIds.length() && e < entryInfo.length() && static_cast<int>(entryInfo[e].y) == 0 &&
            !entryIds[e].isNull())
            run.rows.append(entryIds[e]);
    }
    AcDbObjectId frame;
    if (frameName[0] || frameName[1]) acdbGetObjectId(frame, frameName);
    bool framed = false;
    if (!frame.isNull()) {
        AcGePoint3dArray starts, ends;
        CUIntArray flags;
        const int layout = ReadTableLayoutSegments(frame, starts, ends, flags);
        framed = layout >= 0 && !starts.isEmpty();
        for (int i = 0; framed && i < starts.length() && i < ends.length(); ++i)
            framed = IsPointInWindow(starts[i], ptFrameCorner1, ptFrameCorner2) == 1 &&
                     IsPointInWindow(ends[i], ptFrameCorner1, ptFrameCorner2) == 1;
        if (framed) {
            run.frame = frame;
            run.tableWidth = tableDef.GetTotalWidth() * dScale;
            run.rowHeight = tableDef.dRowHeight * dScale;
            if (layout == 1) {
                const AcGePoint3d base = starts[0], second = ends[0];
                ComputeLayoutSegments(run.rows, frame, AcDbObjectId(), AcDbObjectId(), base, second, run.starts,
                                      run.ends);
                run.firstSegmentPoint = base;
                run.autoLayout = 1;
            } else {
                run.starts = starts;
                run.ends = ends;
                run.headerFlags.Copy(flags);
                run.firstSegmentPoint = starts[0];
            }
        }
    }
    if (!framed) {
        if (!run.rows.isEmpty()) {
            CZRVDimEntity* row = nullptr;
            if (acdbOpenObject(row, run.rows[0], AcDb::kForRead) == Acad::eOk) {
                TableRowParam param;
                row->GetTableRowParam(param);
                run.tableWidth = param.ptBase0.distanceTo(param.ptBase1);
                run.rowHeight = param.ptBase0.distanceTo(param.ptBase3);
                row->close();
            }
            CollectRowSegmentPoints(run.rows, run.starts, run.ends);
            if (run.starts.isEmpty()) return;
            for (int i = 0; i < run.starts.length(); ++i) run.headerFlags.Add(0);
            run.firstSegmentPoint = run.starts[0];
        } else {
            run.tableWidth = tableDef.GetTotalWidth() * dScale;
            run.rowHeight = tableDef.dRowHeight * dScale;
        }
        run.autoLayout = 0;
    }
    ShowWindow(SW_HIDE);
    CWnd* main = CWnd::FromHandle(adsw_acadMainWnd());
    if (ptFrameCorner1.distanceTo(ptFrameCorner2) > 1.0 && main) {
        main->EnableWindow(TRUE);
        main->SetFocus();
        main->SetActiveWindow();
        const ads_point a = {ptFrameCorner1.x, ptFrameCorner1.y, 0}, b = {ptFrameCorner2.x, ptFrameCorner2.y, 0};
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"W", RTPOINT, a, RTPOINT, b, RTNONE);
        main->EnableWindow(FALSE);
    }
    auto comeBack = [&]() {
        if (main) main->EnableWindow(FALSE);
        EnableWindow(TRUE);
        SetActiveWindow();
        ShowWindow(SW_SHOW);
    };
    if (RunTableColumnDialog(run) != IDOK) {
        comeBack();
        return;
    }
    iOutsideSheet = run.outOfDrawing;
    if (iOutsideSheet || !run.starts.isEmpty()) {
        GenerateTable(1);
        if (!iOutsideSheet && !framed && !resultRowIds.isEmpty()) {
            CloseTableRowGap(resultRowIds, run.starts, run.ends);
            EndDialog(IDCANCEL);
        }
        return;
    }
    comeBack();
    SetupToolTips();
}
