// SetGridOptionAndRefresh (see grid_options.h).
#include "widgets/grid_options.h"

// Sets the scroll-bar mode and refreshes the grid; null is ignored, and without a window nothing
// is repainted.
void SetGridOptionAndRefresh(CGridCtrl* grid, int value) {
    if (grid == nullptr) return;
    grid->SetScrollBarMode(value);
    if (grid->m_hWnd != nullptr && ::IsWindow(grid->m_hWnd)) grid->Invalidate();
    grid->ResetScrollBars();
}
