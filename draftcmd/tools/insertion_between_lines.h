// Part drawings placed against picked lines: in the corner of two lines
// (ins_dwg_two_line), on a shaft between its axis lines at an end face
// (ins_dwg_three_line), or between two axis lines at a picked point (ins_dwg_two_line_1).
// Each measures the picks, lets the user choose the drawing's data in the outside dialog
// QDN_KVDATA and hands data and measures to the outside qdn_ch_alldim2, which draws the
// part; T when that call answered normally, nil otherwise.
#pragma once

#include <string>

// The measures of the variants as the parameter text holds them, for the geometry alone.
struct PlainPoint {
    double x = 0, y = 0;
};
struct PlainSegment {
    PlainPoint s, e;
};
struct Placement {
    std::wstring values;  // the measures, each "%f", separated by blanks
    PlainPoint at;        // the insertion point
    double degrees = 0;   // the rotation
};
// False when the lines are parallel.
bool CornerPlacement(PlainSegment A, PlainSegment B, Placement& out);
// 1 for A and F parallel, 2 for B and F parallel, 0 when placed.
int EndFacePlacement(PlainSegment A, PlainSegment B, PlainSegment F, Placement& out);
void AxisPlacement(PlainSegment A, PlainSegment B, PlainPoint pickA, PlainPoint pickB, PlainPoint Q, Placement& out);

int ins_dwg_two_line();
int ins_dwg_three_line();
int ins_dwg_two_line_1();
