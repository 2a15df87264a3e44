// Colours of block references: a reference coloured with its definition's entities set
// to BYBLOCK, and the colour a block's contents show.
#pragma once

#include "db/db_object_id.h"

// The reference (and its attributes) takes the colour, every entity of its definition
// BYBLOCK, nested references the same treatment; nothing for colour 0 or a reference
// that does not open for write. Definitions are shared by every reference of the block.
void SetBlockColorDeep(AcDbObjectId reference, int colour);
// The colour index of the first plain entity of the definition (looking into nested
// references, passing over attribute definitions); -1 when there is none.
int GetBlockContentColor(AcDbObjectId reference);
