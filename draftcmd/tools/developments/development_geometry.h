// The measures of the flat patterns of sheet-metal parts, free of the host: a cone
// frustum opens into an annular sector, one segment of a mitred tube bend into a curve
// over one circumference.
#pragma once

// The annular sector of a frustum with end radii r < R and height h.
struct ConeSector {
    double innerRadius = 0;  // slant length from the apex to the small circle
    double outerRadius = 0;  // slant length from the apex to the large circle
    double sweep = 0;        // the sector's angle in radians
};

// False when the frustum has no development: equal radii (a cylinder), a radius or the
// height not above zero, or r above R.
bool ConeSectorOf(double r, double R, double h, ConeSector& sector);

// The height of the generator line at distance x along the unrolled circumference of a
// tube of radius r bent with radius R and cut at angle alpha (radians):
// (R - r cos(x / r)) tan alpha.
double BentTubeGeneratorHeight(double x, double r, double R, double alpha);

// Angles of a bend segment the development accepts: above 0 and below 90 degrees.
bool IsUsableBendAngle(double degrees);
