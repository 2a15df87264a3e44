// Drag placement of a finished table: the block reference made at the origin follows the
// cursor, and a left-button pick in the drawing window hands back the point. The host's
// drag runs with a transform sampler and a watcher of the drawing window's mouse
// messages; the watcher, not the drag's own answer, decides whether a point was picked,
// and the drag restarts itself on every second mouse move.
#pragma once

#include "ads/resbuf.h"

// RTNORM with `point` set for a left-button pick; RTNONE for Esc, Enter, a right-button
// press or a point typed on the command line (`point` unchanged). Prints the prompt.
int DragAlongCurve(const ads_name entity, const ACHAR* prompt, ads_point point);
