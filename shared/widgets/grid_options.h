// The set-up every dialog gives a grid it creates: its scroll-bar mode, then a repaint
// and the scroll bars recomputed.
#pragma once

#include "mfc/grid_ctrl.h"

void SetGridOptionAndRefresh(CGridCtrl* grid, int value);
