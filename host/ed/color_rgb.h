// The colour of a colour index as the editor shows it: acedGetRGB gives the RGB value of
// an index of the host's 256-colour table, as a GDI colour (red in the low byte, green
// in the second, blue in the third), for dialogs and previews that paint with GDI.
#pragma once

#include "base/platform_types.h"

// Indices 1 to 255 give their table colour (7 is white); 0 (ByBlock), 256 (ByLayer) and
// anything out of range give the colour of 7.
HOST_API DWORD acedGetRGB(int color);
