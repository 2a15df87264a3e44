// The alignment-code table of text records.
#include "draftlib/text_alignment.h"

namespace {

constexpr TextJustification kByCode[9] = {
    {4, 0}, {0, 2}, {2, 2},  // middle row: centre, left, right
    {1, 0}, {0, 0}, {2, 1},  // bottom row
    {1, 3}, {0, 3}, {2, 3},  // top row
};

}  // namespace

bool JustificationOfCode(int code, TextJustification& justification) {
    if (code < 0 || code > 8) return false;
    justification = kByCode[code];
    return true;
}

int CodeOfJustification(int horizontal, int vertical) {
    if (horizontal == 1 && vertical == 2) return 0;
    for (int code = 0; code < 9; ++code)
        if (kByCode[code].horizontal == horizontal && kByCode[code].vertical == vertical) return code;
    return -1;
}
