// Grids made over placeholder statics.
#include "partlist/extraction/grid_in_placeholder.h"

#include "mfc/win_styles.h"
#include "widgets/grid_options.h"
#include "win/system_metrics.h"

CGridCtrl* CreateGridInPlaceholder(CDialog& dialog, UINT placeholderId, UINT gridId, UINT raiseToId) {
    CWnd* place = dialog.GetDlgItem(placeholderId);
    CRect rect;
    place->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    dialog.ScreenToClient(&rect);
    if (raiseToId != 0) {
        CRect top;
        dialog.GetDlgItem(raiseToId)->GetWindowRect(&top);
        dialog.ScreenToClient(&top);
        // Only the top edge moves; left, right and bottom stay those of the placeholder.
        rect.top = top.top;
    }
    auto* grid = new CGridCtrl;
    grid->Create(rect, &dialog, gridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(grid, 0);
    grid->SetFont(dialog.GetFont());
    grid->SetRowResize(FALSE);
    // The placeholder goes last, after its rectangle has been read.
    place->DestroyWindow();
    return grid;
}

int AppendGridRow(CGridCtrl& grid, int height, int firstColoured) {
    const int row = grid.InsertRow(L"");
    grid.SetRowHeight(row, height);
    // With the default 1 and three columns, cells 1 and 2 are set and column 0 keeps its colour.
    for (int c = firstColoured; c < grid.GetColumnCount(); ++c) grid.SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
    return row;
}
