// Vertical scrolling by whole rows, as list boxes and list views do it: the first row
// shown kept where the rows still fill the view, moved by the scroll bar's codes and the
// wheel (three rows a notch), and a row brought into view.
#pragma once

#include "mfc/window_system.h"

// The highest first row that still fills a view of `shown` rows.
int lastTopRow(int rows, int shown);
// Makes `top` (clamped) the first row shown: the bar follows, the window is repainted.
void scrollRowsTo(WindowRecord& w, int top, int rows, int shown);
// WM_VSCROLL and WM_MOUSEWHEEL; false for any other message.
bool scrollRowsByMessage(WindowRecord& w, UINT message, WPARAM wParam, int rows, int shown);
// Scrolls as little as makes row `index` shown.
void scrollRowIntoView(WindowRecord& w, int index, int rows, int shown);
