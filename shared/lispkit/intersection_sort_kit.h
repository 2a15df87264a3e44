// Ordering of intersection points: the tolerance sort, its two keys and the sort state
// they read (a reference point for distances; a centre and base angle for angles), and
// the unique append of point pairs. The sort state is module-wide and belongs to the
// host's command thread: the boundary routines set it just before they sort.
#pragma once

#include "ads/resbuf.h"
#include "lispkit/resbuf_chain_kit.h"

// Ascending by key with neighbour exchanges; keys within 1e-4 of each other are never
// exchanged, so such items keep their order. Null for a null chain.
resbuf* SortResbufsByKey(resbuf* chain, const ResbufKeyFunction& key);
// Distance from the sort reference point for a 3D-point item; 0 for other items.
double DistanceFromSortPoint(const resbuf* item);
// For a 3D-point item: the angle from the sort centre to the point, less the base angle,
// in [0, 2pi), with 0 for angles within 1e-4 of the base. Other items give 0.
double AngleFromSortBase(const resbuf* item);
void SetSortReferencePoint(const ads_point point);
void SetSortCentreAndBase(const ads_point centre, double baseAngle);
// Appends a copy of the pair's first point to *chain unless a coinciding point is in it,
// then the same for the second point (the item after it). Returns *chain when the second
// point was appended, null when it was there already or missing.
resbuf* AddPointPairUnique(resbuf** chain, const resbuf* pair);
