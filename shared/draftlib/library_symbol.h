// Symbols of a text symbol library rebuilt as blocks. A symbol starts at a line
// "***<name>", followed by pairs of lines: a group code and its value. Code 5020 starts an
// entity (its value the entity type); 1 and 7 are texts, 8 a layer (codes "0" to "4"
// stand for base layers), 10 to 13 points "x,y", 40 to 42, 50, 51 reals, 62, 66 and 70
// to 75 integers, 1010 the block's base point "x,y"; other codes are skipped. A HATCH
// entry fills the entity made just before it with a solid hatch. Code 0, the next
// line beginning with "*" or the file's end ends the symbol.
#pragma once

#include "base/platform_types.h"

// Makes the block `name` from the symbol of that name (redefining an existing block).
// 1 when done; RTERROR (with an alert) when the library has no such symbol; 0 (with an
// alert) when the library cannot be opened. CMDECHO is set to 0 and left so; OSMODE
// is restored.
int InsertLibrarySymbol(const ACHAR* libraryFile, const ACHAR* name);
