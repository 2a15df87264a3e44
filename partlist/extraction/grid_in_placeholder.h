// The grids of the extraction and row-input dialogs: a grid control made in the rectangle
// of a placeholder static, which is destroyed, in the dialog's font, with the scroll bars
// the content needs.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/grid_ctrl.h"

// The new grid (owned by the caller); `raiseToId`, when not 0, lifts the grid's top edge
// to that control's top.
CGridCtrl* CreateGridInPlaceholder(CDialog& dialog, UINT placeholderId, UINT gridId, UINT raiseToId = 0);
// Appends a row of the height, its cells from column `firstColoured` on in the window-text
// colour; the row's index.
int AppendGridRow(CGridCtrl& grid, int height, int firstColoured = 1);
