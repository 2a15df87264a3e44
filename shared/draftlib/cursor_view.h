// Where the mouse cursor is relative to the host's drawing view, world points as pixels
// at the cursor's viewport, and a one-pixel nudge that makes a drag resample.
#pragma once

#include "ads/resbuf.h"
#include "mfc/win_geometry.h"

// The host's main window is active and the window under the cursor is the drawing view.
int IsCursorInDrawingView();
// The window under the cursor is the drawing view.
int IsCursorOverDrawingView();
// There is no drawing view, or its window is enabled.
int IsDrawingViewEnabled();
// The pixel of the world point in the viewport under the cursor; 1 on success.
int WorldToPixelAtCursor(const ads_point world, POINT& pixel);
// Moves the cursor one pixel along x, right the first time, then left, alternately.
void NudgeCursor();
