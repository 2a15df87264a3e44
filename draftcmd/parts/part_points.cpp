// Points of the part drawings.
#include "draftcmd/parts/part_points.h"

#include "ads/conversions.h"

// The x and y are written before z is copied, and each is read just before it is written, so `out`
// may be the same point as `origin`.
void OffsetPoint(const ads_point origin, const PlanePoint& offset, ads_point out) {
    out[0] = origin[0] + offset.x;
    out[1] = origin[1] + offset.y;
    out[2] = origin[2];
}

void PolarDegrees(const ads_point from, double degrees, double distance, ads_point out) {
    acutPolar(from, degrees * 3.14159265358979323846 / 180.0, distance, out);
}

// Fills `out` in the order first, second, line. `base` must not be one of the elements of `out`,
// since later offsets still start from it.
void SetDimensionTriple(const ads_point base, const DimensionTriple& triple, ads_point out[3]) {
    OffsetPoint(base, triple.first, out[0]);
    OffsetPoint(base, triple.second, out[1]);
    OffsetPoint(base, triple.line, out[2]);
}
