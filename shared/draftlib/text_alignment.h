// The alignment code 0..8 that text records use for a TEXT's justification pair (groups
// 72 and 73): a grid of the middle row (0 centre, 1 left, 2 right), the bottom row (3
// centre-baseline, 4 left-baseline, 5 right-bottom) and the top row (6, 7, 8). Code 4
// places the text by group 10, every other code by group 11.
#pragma once

struct TextJustification {
    int horizontal;  // group 72: 0 left, 1 centre, 2 right, 4 middle
    int vertical;    // group 73: 0 baseline, 1 bottom, 2 middle, 3 top
};

constexpr int kLeftBaselineCode = 4;

// The pair of a code 0..8; false for any other code.
bool JustificationOfCode(int code, TextJustification& justification);
// The code of a pair (centre-middle, 1/2, reads as 0 like middle, 4/0); -1 when the pair
// has none.
int CodeOfJustification(int horizontal, int vertical);
