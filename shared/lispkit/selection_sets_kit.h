// Selection-set operations of the kit: collecting what host commands made after a mark
// (see MarkLastEntity), merging, deleting, redrawing, and taking dimensions out of sets.
#pragma once

#include <array>
#include <cstdint>

#include "ads/resbuf.h"

// A new set of the main entities that follow the mark (the vertices and SEQEND of heavy
// polylines and the bodies of block definitions left out); every entity of the drawing
// for the null mark. The caller frees it. 1.
int SelectEntitiesAfter(const ads_name mark, ads_name selectionSet);
std::array<int64_t, 2> GetEntitiesAfter(const ads_name mark);
// Adds every entity of the source to the destination; 0 when the source cannot be read.
int AddSelSetTo(const ads_name destination, const ads_name source);
// As AddSelSetTo (an unreadable source counts as empty); the destination goes to LISP as
// a selection set and back to the caller.
std::array<int64_t, 2> MergeSelSetAndReturn(const ads_name destination, const ads_name source);
// Deletes every entity of the set: the number of entities, or the failing status of
// acedSSLength.
int DeleteSelSetEntities(const ads_name selectionSet);
// acedRedraw of every entity with the mode: the number of entities, or the failing status.
int RedrawSelSet(const ads_name selectionSet, int mode);
// Takes every DIMENSION out of the set: the number of entities left, or the failing status.
int RemoveDimensionsFromSelSet(const ads_name selectionSet);
// Erases the set's entities that are still in the drawing (when there are any) and frees
// the set; a null name is left alone.
void EraseSelSet(const ads_name selectionSet);
