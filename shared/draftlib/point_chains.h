// Resbuf chains of points that describe outlines (consecutive pairs are segments; an arc
// is a run of chords whose inner points stand twice). Chains handed out belong to the
// caller.
#pragma once

#include "ads/resbuf.h"

// Append one RT3DPOINT or RTSHORT item; a null chain becomes the item. Return the head.
resbuf* AppendPointItem(resbuf* chain, const ads_point point);
resbuf* AppendShortItem(resbuf* chain, int value);
resbuf* AppendPointPair(resbuf* chain, const ads_point p1, const ads_point p2);
// Releases the last item; null when that was the only one (or for null).
resbuf* RemoveLastItem(resbuf* chain);
// The bulge arc from p1 to p2 as chords of at most 20 degrees, counter-clockwise (a
// negative bulge runs from p2 to p1).
resbuf* AppendBulgeArcPoints(resbuf* chain, double bulge, const ads_point p1, const ads_point p2);
