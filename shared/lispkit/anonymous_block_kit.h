// Anonymous blocks made from a selection set by entity lists, the drawing's hidden base
// text that carries per-drawing numbers in its extended data, and the pick that also
// reports the snap points of the object under it.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"

// The entity's list with the extended data of every application; null when unreadable.
resbuf* ReadEntityWithAllXData(const ads_name entity);
// acdbEntMake of the list, which is released; the host's status.
int MakeEntityAndRelease(resbuf* list);
// Copies the set's entities (with all their extended data) into a new anonymous block
// based at the origin and inserts it at the origin; the selected entities stay. 1, or 0
// after a message.
int MakeAnonymousBlock(const ads_name selectionSet);
// The same based at `base` and inserted there with the scales and rotation (radians).
int MakeAnonymousBlockAt(const ads_name selectionSet, const ads_point base, double xScale, double yScale,
                         double rotation);
// The block a block reference names; null for another entity.
AcDbObjectId BlockOfReference(const ads_name reference);
// Erases the block when it is anonymous and no block reference of the drawing names it
// (what an exploded or erased reference leaves behind).
void EraseAnonymousBlockNothingRefersTo(AcDbObjectId block);
// Explodes the block reference (EXPLODE); its block, when anonymous, goes with it unless
// another reference names it.
void ExplodeAnonymousReference(const ads_name reference);
// LISP: (selection-set) -> T when the block was made, nil otherwise. RTNORM.
int qdn_make_unnamed_blk();
// The base text "PELECBASETEXT1" on the hidden layer "QDN_BASE", created when missing
// with its own handle under the application "qdn_base_text_han". 1, or 0 when it could
// not be made.
int EnsureBaseText(ads_name text);
// LISP-side pick: asks for a point with the prompt item's text and returns (nearest end
// middle far-end centre), each a 2D point or nil, also handed to LISP. Null for another
// item or a cancelled pick.
resbuf* PickSnapPoints(const resbuf* promptItem);
