// Lines cut at a picked line (c:ZrvZXXJ: each selected line loses its part on the side
// of a picked point, its end moved to the crossing of the two infinite lines) and double
// lines (c:ZRVzxxsx: a pair of parallel lines or concentric arcs at a distance on both
// sides of each selected line or arc, inside block references too).
#pragma once

#include "ads/resbuf.h"

// Moves an end of every LINE of the set to its crossing with the infinite line P-Q: the
// end lying on the side point's side. Parallel lines and other entities stay. 1.
int TrimLinesAtLine(const ads_point P, const ads_point Q, const ads_point side, const ads_name set);

// The pair for one entity through the matrix (lines lengthened by ext at both ends,
// arcs not); block references recurse into their definition. 1.
int DrawDoubleLines(const ads_name entity, const ads_matrix M, double h, double ext);

int ZrvZXXJ();
int ZRVzxxsx();
