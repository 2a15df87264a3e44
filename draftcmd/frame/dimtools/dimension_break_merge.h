// Breaking a dimension into two at a point, merging a second dimension into a first, and
// appending one single-line text to another. Linear (rotated and aligned) and angular
// (two-line and three-point) dimensions are handled; the others stay as they are.
#pragma once

#include "ads/resbuf.h"

// Each returns 1 in every case.
int BreakDimensionAt(const ads_name dimension, const ads_point point);
int MergeDimensions(const ads_name first, const ads_name second);

int BreakDimension();   // c:ZRVccdk
int MergeTwoDimensions();  // c:ZRVcchb
int MergeTexts();       // C:ZRVhbl
