// A block definition made from objects the user selects, when the drawing lacks it.
#pragma once

#include "mfc/cstring.h"

// When the working drawing has no block of the name: asks for objects with the host's
// standard selection prompt and defines the block (origin 0,0,0) with a copy of each
// selected entity, the originals staying; the status of adding the block (or of
// copying into it). A cancelled or empty selection makes no block and gives the
// selection's status. When the block exists nothing is done and 0 is returned.
int DefineBlockFromSelection(CString blockName);
