// The body of an older weld symbol laid along a world axis, as a legacy picture: the
// reference line, the dashed identification line, the field flag and all-around circle,
// the three-sided signs, the seven texts, the surface contours, the weld symbols of both
// sides, the staggered mark and the tail (no leader). The first and second weld formats
// draw and explode their row with it, and the third format's axis-aligned drawing and
// explode routines too. No host calls.
//
// The row is laid out from its left (lower) end E in parts of the given lengths; a point
// (a, c) of the row is E + a along the axis + c across it, the upper side across being
// +Y of a horizontal row and +X of a vertical one (the vertical row is the horizontal one
// mirrored in the diagonal, only its texts run upward with their own offsets across).
#pragma once

#include <array>

#include "annocore/legacy/legacy_primitives.h"
#include "annocore/legacy/legacy_weld_strings.h"

struct WeldAxisRowInput {
    AcGePoint3d base;                  // where the line starts: flag, circle and dashes stand here
    AcGeVector3d normal{0, 0, 1};      // of circles and texts
    double h = 0.0;                    // symbol height
    double th = 0.0;                   // text height
    std::array<double, 6> parts{};     // lengths of the line's parts from E
    double tailTextWidth = 0.0;        // places the tail text left of (below) the line
    WeldTexts texts;
    WeldMarks marks{};
    bool vertical = false;
    bool towardPositive = true;        // the line runs from base toward +X (+Y)
    Adesk::Int16 lineColour = 0;       // reference line
    Adesk::Int16 dashColour = 0;       // identification line
    Adesk::Int16 symbolColour = 0;     // flag, circle, signs, contours, symbols, staggered mark, tail
    Adesk::Int16 textColour = 0;
    double textWidthFactor = 1.0;
};

// The line's length: the first part alone when it is three symbol heights (within 0.01
// drawing units: a row of nothing but weld symbols), else the sum of the six parts.
double WeldAxisRowLength(const WeldAxisRowInput& row);
// The number of identification dashes along a line: whole units of `unit` in `length`
// (0.5 h here, h in the third format's own drawing); 0 when that is below 1, not finite
// or more than kMaxWeldDashes.
int WeldDashCount(double length, double unit);
// The primitives in drawing order; texts carry rotation 0 (horizontal) or pi/2.
LegacyPicture WeldAxisRowPicture(const WeldAxisRowInput& row);
