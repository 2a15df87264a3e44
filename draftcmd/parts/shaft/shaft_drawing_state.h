// What the shaft code keeps between its routines while one shaft is drawn: the
// rectangular-spline designation with the index of the segment that carries it, the
// spline label made while drawing, and the running segment counter of the drawing.
#pragma once

#include <string>

#include "ads/resbuf.h"

struct ShaftSplineState {
    int side = 0;   // 0 none, 1 left end, 2 right end
    int index = 0;  // 1-based segment that carries the spline
    // N, d with its class, D with its class, B with its class.
    std::wstring count, minor, minorClass, major, majorClass, width, widthClass;
    bool hasLabel = false;
    ads_name label = {0, 0};
    ads_point labelPoint = {0, 0, 0};
    int segmentCounter = 1;
};

ShaftSplineState& CurrentShaftSplineState();
// No spline and no label (the segment counter stays).
void ClearShaftSplineState();
