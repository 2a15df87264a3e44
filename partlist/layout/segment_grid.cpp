// The layout dialogs' segment grid and the record it gives.
#include "partlist/layout/segment_grid.h"

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "mfc/cdialog.h"
#include "mfc/gdi_api.h"
#include "mfc/grid_ctrl.h"
#include "mfc/icons.h"
#include "mfc/image_list.h"
#include "mfc/resource_handle.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/row_entities.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

CGridCtrl* CreateSegmentGrid(CDialog* dialog, unsigned placeholderId, unsigned gridId, CImageList& images,
                             const int widths[3]) {
    CWnd* place = dialog->GetDlgItem(placeholderId);
    CRect rect;
    place->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    auto* grid = new CGridCtrl;
    grid->Create(rect, dialog, gridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    grid->SetFont(dialog->GetFont());
    grid->SetEditable(FALSE);
    grid->EnableSelection(FALSE);
    grid->SetRowResize(FALSE);
    const wchar_t* headings[] = {L"段", L"表头", L""};
    for (int c = 0; c < 3; ++c) {
        grid->InsertColumn(headings[c], DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        grid->SetColumnWidth(c, widths[c]);
    }
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    grid->SetRowHeight(0, GetSystemMetrics(SM_CYCAPTION));
    place->DestroyWindow();
    images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
    for (UINT icon : {272u, 271u}) {
        HICON picture = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(icon));
        images.Add(picture);
        if (picture) DestroyIcon(picture);
    }
    grid->SetImageList(&images);
    return grid;
}

void AddSegmentGridRow(CGridCtrl* grid, int segment, const CString& text, int flag) {
    CString number;
    number.Format(L"%d", segment);
    const int row = grid->InsertRow(number);
    grid->SetRowHeight(row, GetSystemMetrics(SM_CYCAPTION));
    grid->SetItemImage(row, 1, flag);
    grid->SetItemText(row, 2, text);
    grid->SetItemFgColour(row, 2, GetSysColor(COLOR_WINDOWTEXT));
    for (int column : {1, 2}) grid->SetItemState(row, column, grid->GetItemState(row, column) | GVIS_READONLY);
}

void FlipHeaderFlagAtFocus(CGridCtrl* grid) {
    const CCellID cell = grid->GetFocusCell();
    if (cell.col != 1 || cell.row < 1 || cell.row >= grid->GetRowCount()) return;
    grid->SetItemImage(cell.row, 1, grid->GetItemImage(cell.row, 1) == 0 ? 1 : 0);
    grid->Invalidate();
}

void AppendDefaultSegment(AcGePoint3dArray& starts, AcGePoint3dArray& ends, const AcGePoint3d& firstPoint,
                          double rowHeight, double tableWidth) {
    if (starts.isEmpty()) {
        starts.append(firstPoint);
        ends.append(firstPoint + AcGeVector3d(0, 20 * rowHeight, 0));
        return;
    }
    const AcGeVector3d left(tableWidth, 0, 0);
    const AcGePoint3d start = starts.last() - left;
    ends.append(ends.isEmpty() ? start : ends.last() - left);
    starts.append(start);
}

void DeleteLastSegment(CWnd* dialog, CGridCtrl* grid, AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
    if (grid->GetRowCount() <= 2) {
        dialog->MessageBox(L"第一段布局不能删除。", L"删除一段布局", MB_ICONWARNING);
        return;
    }
    grid->DeleteRow(grid->GetRowCount() - 1);
    if (!starts.isEmpty()) starts.removeLast();
    if (!ends.isEmpty()) ends.removeLast();
    grid->Invalidate();
}

resbuf* SegmentLayoutRecord(bool automatic, const CString& firstHeader, const CString& otherHeader, bool firstOn,
                            bool otherOn, CGridCtrl* grid, const AcGePoint3dArray& starts,
                            const AcGePoint3dArray& ends, CUIntArray& flags) {
    flags.RemoveAll();
    if (automatic)
        return acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 1000, firstOn ? firstHeader.GetString() : L"", 1000,
                             otherOn ? otherHeader.GetString() : L"", 0);
    resbuf* record = acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, firstHeader.GetString(), 1000,
                                   otherHeader.GetString(), 0);
    resbuf* tail = record;
    while (tail->rbnext) tail = tail->rbnext;
    for (int n = 1; n < grid->GetRowCount() && n <= starts.length() && n <= ends.length(); ++n) {
        const int flag = grid->GetItemImage(n, 1);
        const double s[3] = {starts[n - 1].x, starts[n - 1].y, starts[n - 1].z};
        const double e[3] = {ends[n - 1].x, ends[n - 1].y, ends[n - 1].z};
        tail->rbnext = acutBuildList(1011, s, 1011, e, 1070, flag, 0);
        while (tail->rbnext) tail = tail->rbnext;
        flags.Add(static_cast<unsigned>(flag));
    }
    return record;
}

void WriteFrameLayoutRecord(AcDbObjectId frame, const resbuf* record) {
    acdbRegApp(L"_ZRV_TABLE_LAYOUT");
    AcDbObject* object = nullptr;
    if (frame.isNull() || acdbOpenObject(object, frame, AcDb::kForWrite) != Acad::eOk) return;
    object->setXData(record);
    object->close();
}

void ViewSegmentsInDrawing(CDialog* dialog, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends,
                           double tableWidth, const AcDbObjectIdArray& rows, AcDbObjectIdArray& markers) {
    {
        DrawingPickScope aside(dialog);
        EraseTempEntities(markers);
        SetRowsVisible(rows, false);
        DrawSegmentMarkers(starts, ends, tableWidth, markers);
        ACHAR answer[512] = {};
        acedInitGet(0, nullptr);
        acedGetKword(L"\n按任意键返回...", answer);
        EraseTempEntities(markers);
        SetRowsVisible(rows, true);
        acedCommandS(RTSTR, L"_Select", RTSTR, L"ALL", RTSTR, L"", RTNONE);
    }
    dialog->UpdateData(FALSE);
}
