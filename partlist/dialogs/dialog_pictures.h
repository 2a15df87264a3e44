// Drawing helpers the balloon dialogs share: the 2-pixel frame one pixel outside a
// picture control that marks the chosen style, and a grid put in the place of a static
// of the template.
#pragma once

#include <initializer_list>

#include "mfc/cwnd.h"
#include "mfc/grid_ctrl.h"

// Frames the control in the colour on the dialog, one pixel outside the control.
void FrameControlOutside(CWnd* dialog, UINT controlId, COLORREF colour);
struct GridColumn {
    const wchar_t* heading;
    int width;
};
// Creates the grid (child, visible, border, tab stop) over the static `placeId` and
// destroys the static; the grid gets the dialog's font, the columns, one fixed row as
// high as a window caption and one fixed column.
void CreateGridInPlaceOf(CWnd* dialog, CGridCtrl& grid, UINT placeId, UINT gridId,
                         std::initializer_list<GridColumn> columns);
