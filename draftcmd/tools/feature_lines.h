// Feature lines: long horizontal and vertical LINEs (twice 1200 times the drawing scale)
// through the characteristic points of a picked line (ends, middle), circle (centre,
// quadrants) or arc (centre, ends), in a colour the user picks, tagged with the extended
// data of "qdn_feature_line" so that they are erased together. c:zsttzx draws both
// directions in place; c:fsttzx (horizontal) and c:csttzx (vertical) also make a copy
// turned a quarter that the user drags from position to position; c:cctzx erases them all.
#pragma once

#include <vector>

#include "ads/resbuf.h"

// The feature points of an entity list in world coordinates through the pick's 4x4
// transform (none for other kinds than LINE, CIRCLE and ARC).
std::vector<std::vector<double>> FeaturePoints(const resbuf* entity, const ads_matrix xform);

// Code '-' both directions, '.' horizontal with a turned copy, '/' vertical with a turned
// copy, '0' erase. Sets a void LISP result; RTNORM.
int RunFeatureLineCommand(char code);

int zsttzx();
int fsttzx();
int csttzx();
int cctzx();
