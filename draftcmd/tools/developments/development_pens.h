// What the development drawings share: points by angle and distance or by offsets, the
// numbers of their texts, the pens (outlines "粗实线层", thin lines "细实线层", centre
// lines "点划线层") and one linear dimension through the host's DIM1.
#pragma once

#include <string>

#include "ads/resbuf.h"

namespace development {

struct Point {
    ads_point xyz;
    operator const double*() const { return xyz; }
};

Point At(const ads_point base, double angle, double distance);
Point Offset(const ads_point base, double dx, double dy);

// The value in decimal with the places, trailing zeros as DIMZIN says.
std::wstring Decimal(double value, int places);

void ThickPen();
void ThinPen();
void CentrePen();

// One linear dimension (kind "hor" or "ver"); an empty text keeps the measured value.
void DimensionOnce(const ACHAR* kind, const ads_point p1, const ads_point p2, const ads_point location,
                   const std::wstring& text);

// A text of height t, top-left justified at the point, rotation 0.
void TopLeftText(const ads_point at, double t, const std::wstring& text);

}  // namespace development
