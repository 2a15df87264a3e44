// Points of the part drawings: offsets from a base point as plain numbers, and their
// conversion to the host's points for the commands that draw them.
#pragma once

#include "ads/resbuf.h"

struct PlanePoint {
    double x = 0.0;
    double y = 0.0;
};

// origin + offset (the origin's z kept).
void OffsetPoint(const ads_point origin, const PlanePoint& offset, ads_point out);
// The point at the distance from `from` in the direction given in degrees.
void PolarDegrees(const ads_point from, double degrees, double distance, ads_point out);

// A dimension's three points as offsets: the two extension-line origins and the point the
// dimension line runs through.
struct DimensionTriple {
    PlanePoint first, second, line;
};
void SetDimensionTriple(const ads_point base, const DimensionTriple& triple, ads_point out[3]);
