// Tile events: what runs when the user acts on a tile (the attached function, the
// tile's LISP action, the default callback, the built-in end of "accept" and "cancel").
#pragma once

#include "dcl/dcl_dialog.h"

bool dclHasOwnAction(const DclTile& tile);
void dclFireTile(DclDialog& dialog, DclTile& tile, int reason, long x = 0, long y = 0);
// The user selects a radio button: it is selected within its cluster, its event fires,
// then the cluster's own action, if it has one, with the button's key as value.
void dclChooseRadio(DclDialog& dialog, DclTile& button);
