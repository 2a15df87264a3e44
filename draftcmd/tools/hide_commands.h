// Hiding entities on the layer "LT_Hide" (frozen and off): the selected ones, all but
// the selected ones, those of a colour, or those on or off a named layer. An entity's
// former layer is not remembered; c:QQ shows the hidden layer's entities again.
#pragma once

#include "ads/resbuf.h"

// Creates "LT_Hide" frozen and off when the drawing lacks it. 0.
int EnsureHideLayer();
// Puts the entity (sub-entities included) on "LT_Hide"; false when it cannot be opened.
bool HideEntity(const ads_name entity);

int VE();  // c:VE the selection
int VW();  // c:VW every entity of the drawing except the selection
int CW();  // c:CW asks a colour and a selection, changes nothing
int CE();  // c:CE the selected entities of the chosen colour index
int WW();  // c:WW the selected entities not on the typed layer (case counts)
int EE();  // c:EE the selected entities on the typed layer (case counts)

// c:SELC: the selected entities whose own colour (group 62) is the chosen one become the
// pick-first selection; entities without a colour of their own are never taken.
int SELC();
// c:CVV: the selection turned into an anonymous block inserted at a picked base point
// (scale 1, rotation 0), the selected entities erased.
int CVV();
