// Typing into the host's command-line window, and the linetype of the suite's "dote"
// layer swapped for a preview.
#pragma once

#include "base/platform_types.h"
#include "db/db_object_id.h"

// Each character as a character message to the command-line window; without a text,
// the window gets the focus and Escape is pressed.
void SendToCommandLine(const ACHAR* text);
// A space key-down and a backspace key-up to the command-line window (key data 8).
void NudgeCommandLine();
// Gives the layer "dote" the linetype (Continuous for a null id); returns the one it had,
// or a null id (layer unchanged) when the layer or Continuous cannot be had.
AcDbObjectId SwapDoteLayerLinetype(AcDbObjectId linetype);
