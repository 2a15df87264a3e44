// The balloon dialogs' shared drawing helpers.
#include "partlist/dialogs/dialog_pictures.h"

#include "mfc/cdc.h"
#include "mfc/gdi_objects.h"
#include "widgets/grid_options.h"
#include "win/system_metrics.h"

void FrameControlOutside(CWnd* dialog, UINT controlId, COLORREF colour) {
    CWnd* control = dialog->GetDlgItem(controlId);
    if (control == nullptr) return;
    CRect r;
    control->GetWindowRect(&r);
    dialog->ScreenToClient(&r);
    r.InflateRect(2, 2);
    CClientDC dc(dialog);
    CPen pen(PS_SOLID, 2, colour);
    CPen* old = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&r);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
}

void CreateGridInPlaceOf(CWnd* dialog, CGridCtrl& grid, UINT placeId, UINT gridId,
                         std::initializer_list<GridColumn> columns) {
    CWnd* place = dialog->GetDlgItem(placeId);
    CRect rect;
    place->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    grid.Create(rect, dialog, gridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(&grid, 0);
    grid.SetFont(dialog->GetFont());
    int c = 0;
    for (const GridColumn& column : columns) {
        grid.InsertColumn(column.heading, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        grid.SetColumnWidth(c++, column.width);
    }
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetRowHeight(0, GetSystemMetrics(SM_CYCAPTION));
    place->DestroyWindow();
}
