// The ends of centre axes through a circle's centre: each axis starts so that its dash
// pattern, begun at its start, puts the middle of its long dash on the centre, and it
// ends at the end of a long dash, so that two axes cross where their long dashes cross.
#pragma once

#include <vector>

#include "ads/resbuf.h"

// A linetype's pattern in drawing units: dashes (positive), gaps (negative), dots (0).
struct AxisPattern {
    std::vector<double> elements;
};

// The pattern the current pen draws: CELTYPE (the current layer's linetype when it is
// BYLAYER) times LTSCALE and CELTSCALE; empty when continuous.
AxisPattern CurrentAxisPattern();

// The least distance, not shorter than least, from the centre to the start of an axis
// drawn with the pattern, at which the pattern puts the middle of its longest dash on the
// centre; least itself for a continuous pattern.
double AxisStartReach(const AxisPattern& pattern, double least);
// The least distance, not shorter than least, from the centre to the end of the axis
// started at AxisStartReach, at which its pattern ends with the end of the longest dash.
double AxisEndReach(const AxisPattern& pattern, double least);

// Draws the centre axis through the centre with the current pen ("._LINE"), along the
// direction (degrees), from at least back behind the centre to at least ahead beyond it.
void DrawCentreAxis(const ads_point centre, double degrees, double back, double ahead);
// The two axes of a circle: horizontal from left to right, vertical from down to up.
void DrawCentreCross(const ads_point centre, double left, double right, double down, double up);
