// Rows of tagged dimensions at fixed distances from a base point, driven by triples
// (application, base point, mode) that the suite's LISP programs leave in the symbol
// "qdn_dim_align_list", and the erasing of a kept set of hidden dimensions.
#pragma once

#include "ads/resbuf.h"

// Moves a dimension's entity list into row `level` of the row set at the base point:
// mode 1 rows above it (the dimension line at base.y + spacing x level, the text over the
// middle of the extension origins), mode 2 rows to its left. Sets the user-positioned
// text flag. False for another mode or missing groups.
bool PlaceDimensionInRow(resbuf* dimension, const ads_point base, int mode, double spacing, double level);
// For each triple and each dimension of the set carrying the application's data: puts it
// in its row. 1, or 0 when "sysname.dat" is not on the search path.
int AlignDimensionRows(const resbuf* triples, const ads_name selectionSet);
// Runs AlignDimensionRows on the list kept in "qdn_dim_align_list", then clears it.
void AlignDimensionsFromSymbol(const ads_name selectionSet);
// Erases the set kept in "dimdrv_hided_dim_ss" (the symbol is left as it is).
void EraseHiddenDimensions();
