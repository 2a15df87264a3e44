// Input loops that call the caller back with the cursor's world point while the user
// moves the mouse: the keyword and number input drag (over an invisible dummy line kept
// for the drawing) and a point request with a live callback. A callback returning 0
// stops the loop.
#pragma once

#include "ads/resbuf.h"

using CursorCallback = int (*)(ads_point point);

// 1 a point or click, 2 Enter or the right button (only with a buffer, which receives
// the typed text), 0 otherwise.
int TrackCursorWithCallback(const ACHAR* prompt, CursorCallback callback, ACHAR* buffer, const ACHAR* keywords);
// 1 when a point was picked (the callback hears it too).
int GetPointWithCallback(const ads_point base, const ACHAR* prompt, CursorCallback callback);
// The dummy drag line as a one-entity selection set; 0 when it cannot be had.
int GetTrackDummySet(ads_name selection);
