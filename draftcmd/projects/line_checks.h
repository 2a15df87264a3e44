// Small checks of drawings made of plain lines: c:LTPL joins the selected lines into one
// polyline, c:JCCD colours red every selected entity that meets another, c:SLJS tallies
// the selected circles by radius (c:CFX, the duplicate clean-up, lives with the drafting
// tools).
#pragma once

#include <vector>

#include "mfc/cstring.h"

namespace curtainwall {

// Adds a circle of the radius to the tally: entries "radius count", the radius "%f", in
// order of first appearance.
void TallyRadius(std::vector<CString>& tally, double radius);

}  // namespace curtainwall

int LTPL();
int JCCD();
int SLJS();
