// Name lists of the drawing's symbol tables, layer state tests and registration of
// extended-data application names.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Each clears the array and adds the name of every record with a non-empty name.
void GetTextStyleNames(CStringArray& names);
void GetLayerNames(CStringArray& names);
// Model space, paper space and anonymous blocks included.
void GetBlockNames(CStringArray& names);
// Names and descriptions stay index-aligned ("" for a record without one).
void GetLinetypeNames(CStringArray& names, CStringArray& descriptions);

// The layer exists and its colour is negative.
bool IsLayerOff(CString layer);
// The layer exists and its frozen flag (bit 1 of group 70) is set.
bool IsLayerFrozen(CString layer);
// Registers the name in the drawing's APPID table when it is missing.
void RegisterAppName(CString appName);
