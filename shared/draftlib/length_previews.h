// Numeric previews next to the cursor: length and angle, the lengths or angles either
// side of a split, and an angle arc, drawn as temporary vectors in the stroke font at a
// fixed pixel height (the text height follows VIEWSIZE and the drawing view's size).
// Each preview first clears the temporary graphics.
#pragma once

#include "ads/resbuf.h"

// Mode 1: "L=<length>" and below it "A=<degrees>`"; mode 2: the length alone.
void PreviewLengthAngle(const ads_point textPoint, const ads_point end, const ads_point start, int mode,
                        int roundingMode);
void PreviewSplitLengths(const ads_point textPoint, const ads_point base, const ads_point firstEnd,
                         const ads_point secondEnd, double width, int roundingMode);
void PreviewAngleArc(const ads_point point, const ads_point base, int textPixels);
void PreviewSplitAngles(const ads_point textPoint, const ads_point base, const ads_point firstEnd,
                        const ads_point secondEnd, const ads_point apex, double width);
