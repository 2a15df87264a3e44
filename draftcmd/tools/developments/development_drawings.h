// The flat patterns of sheet-metal parts drawn through the host's commands at a position
// P in the current space, outlines in the thick pen ("粗实线层", continuous) and centre
// lines in the centre pen ("点划线层", center); offsets of dimensions and labels are
// multiples of DIMTXT. Numbers are written in decimal with 2 places.
#pragma once

#include "ads/resbuf.h"

// The frustum's annular sector with its apex at P, symmetric about +X: both arcs with
// their radius dimensions, the two edges, the centre lines from the apex and the angle.
// Nothing when the radii give no development (see ConeSectorOf).
void DrawConeDevelopment(const ads_point P, double r, double R, double h);

// The cylinder's rectangle: h wide, one circumference high, centred on P vertically, its
// two dimensions and the centre line through P overhanging each short edge.
void DrawCylinderDevelopment(const ads_point P, double r, double h);

// One segment of a mitred bend of a tube of diameter D, bend radius R, cut angle alpha
// (radians): base line one circumference long from P, `count` equal steps, the
// generator lines with their heights dimensioned and numbered, the closing edge and the
// base dimension "nxstep(=circumference)".
void DrawBentTubeDevelopment(const ads_point P, double D, double R, double alpha, int count);
