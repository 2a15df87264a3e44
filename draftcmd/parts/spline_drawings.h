// The views of a straight-sided spline (minor diameter d, N teeth, major diameter D, tooth
// width B) drawn through host commands into the current space: the full cross-section
// with every tooth and three dimensions, the splined shaft end in side view, and the
// simplified end view. Colours and linetypes come from the drafting keys of the
// base-layer list; offsets from DIMTXT times the drawing scale.
#pragma once

#include "ads/resbuf.h"

// Whether the shaft-end and simplified views draw centre lines (1 unless the spline
// dialog stored another value).
int& SplineCenterLineSetting();

// Full section about the centre; the out names receive the last entity after each
// dimension and stay unset when no dimensions are drawn. With askFlag 1 the user is
// asked before dimensioning.
void DrawSplineSection(const ads_point centre, double d, double n, double D, double B, const ACHAR* layer,
                       int layerColor, int visible, int centerLines, int askFlag, ads_name minorDimension,
                       ads_name majorDimension, ads_name widthDimension);
// The shaft end in side view; the shaft lies to the left of the point on its end face.
void DrawSplineShaftEnd(const ads_point endFace, double d, double D, double chamfer, double length,
                        const ACHAR* layer, int layerColor, int visible);
// The end view as two circles.
void DrawSplineSimplified(const ads_point centre, double d, double D, const ACHAR* layer, int layerColor,
                          int visible);
