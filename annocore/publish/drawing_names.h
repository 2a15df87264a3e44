// Names derived from the current drawing: its folder (DWGPREFIX without its trailing
// backslash) and its title (DWGNAME less its last extension).
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

CString CurrentDrawingFolder();
CString CurrentDrawingTitle();
// Sends "-plot" with the answers (acedCmdS); the host's status.
int SendPlotCommand(const CStringArray& answers);
