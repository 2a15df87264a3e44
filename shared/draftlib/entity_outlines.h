// Outlines of entities, selections and blocks drawn as temporary vectors through a
// matrix, and entities hidden while a preview stands in for them.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"

// Lines, circles, full ellipses (as the circle of the minor radius), arcs, block
// references (their contents), solids and polylines; other kinds draw nothing. The
// entity's own colour, or for colour 0 the given one (7 for a negative colour). 0 when
// the entity cannot be opened.
int DrawEntityOutline(AcDbObjectId id, const ads_matrix matrix, int colour);
// Clears the temporary graphics and outlines every member.
void DrawSelectionOutlines(const ads_name selection, const ads_matrix matrix);
// The contents of a block reference in its colour through matrix x its block transform
// (moved to the origin with toOrigin); the temporary graphics are cleared unless keep.
void DrawBlockPreview(const ads_name reference, const ads_matrix matrix, int keep, int toOrigin);
void HideBlockReference(const ads_name reference);
void ShowBlockReference(const ads_name reference);
// Every member that can be opened is hidden (shown); others are passed over.
void HideSelection(const ads_name selection);
void ShowSelection(const ads_name selection);
