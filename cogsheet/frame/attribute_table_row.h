// InsertAttTable, row 6 of the module's LISP table: (InsertAttTable settings section
// drawing) inserts the drawing file's block at the origin with the attribute values of
// the settings section, gives its entities the layer names of player.dat, lets the user
// drag it into place and moves it there, or erases it when no point is picked. Both files
// are relative to the install folder.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

int InsertAttTable();

// The layer map of player.dat (four blank-separated fields a line: kind, layer name,
// colour, linetype): the code of each known kind and its layer name, in file order. The
// first line of another field count ends the reading; unknown kinds are skipped.
void ReadPlayerLayerMap(const CString& playerFile, CStringArray& codes, CStringArray& names);
