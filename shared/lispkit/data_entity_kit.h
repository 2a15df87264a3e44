// The data entity: structured extended data of one application spread in chunks over
// the carrier entities of a nested block. From a block reference (or dimension) X and an
// index a: the holder is entity 0 of X's block definition, the data reference is entity
// a of the holder's definition, and the carriers are the entities of the data
// reference's definition in block order. Each carrier holds one chunk of whole top-level
// groups; the first chunk starts with the marker (1070 -12340).
#pragma once

#include "ads/resbuf.h"

// Stores the structured chain (taken; its outer braces included; null clears the data).
// Data above 10000 bytes is cut into chunks of n top-level groups, n = 10000 / the size
// of the header and the first group. Every carrier needed is checked before anything is
// cleared, so a store that cannot complete leaves the stored data as it was. 1, or 0
// after a message.
int StoreDataEntity(const ads_name holderOwner, int index, const ACHAR* app, resbuf* data);
// The stored chain with its outer braces, or null (with a message when the holder or the
// data reference is missing).
resbuf* FetchDataEntity(const ads_name holderOwner, int index, const ACHAR* app);
// Puts the split marker (1070 -12345) before the top-level groups n, 2n, 3n ... of the
// structured chain (index 0 is the first group inside the outer group).
void MarkDataChunks(resbuf* data, int n);
