// The construction points of straight-sided spline views, as plain numbers: the flanks
// of one tooth of the cross-section and the outline points of a splined shaft end in side
// view. The drawing routines (spline_drawings) turn them into host commands.
#pragma once

#include "draftcmd/parts/part_points.h"

// One tooth of a shaft of minor diameter d, N teeth, major diameter D and tooth width B,
// about the origin, its tooth pointing up: P1/P2 the left/right flank ends on the major
// circle, P3/P4 on the minor circle; rootAngle the arc (degrees) of the minor circle from
// the left flank to the next tooth. Needs B < d < D.
struct SplineToothPoints {
    PlanePoint p1, p2, p3, p4;
    double rootAngle = 0.0;
};
SplineToothPoints SplineTooth(double d, double n, double D, double B);

// The sizes make a drawable spline: all positive, B < d < D.
bool SplineSizesDrawable(double d, double n, double D, double B);

// The end of a splined shaft lying to the left of O (the origin here), chamfer c, spline
// length L: end face E1/E2, chamfer ends C1/C2, start of the spline tail S1/S2 on the minor
// diameter, tail ends T1/T2 (30 degrees back to the outline), and the ends V1/V2 of the
// minor-diameter lines (on the end face, or on the chamfer when the minor diameter lies
// inside it).
struct SplineShaftEndPoints {
    PlanePoint e1, e2, c1, c2, s1, s2, t1, t2, v1, v2;
};
SplineShaftEndPoints SplineShaftEnd(double d, double D, double c, double L);
