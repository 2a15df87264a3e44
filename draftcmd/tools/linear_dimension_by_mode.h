// A linear dimension in the drafting style, picked by the user in the host's dimension
// command: forced arrows inside, text above the line, closed filled arrowheads, both
// extension lines, on the layer of key "尺寸层". Every variable it sets and the current
// layer are put back afterwards.
#pragma once

// Mode 1 horizontal, 2 vertical ("._dim1" with the measured text), 3 and 4 "._dimlinear"
// with the text forced between the extension lines (DIMTIX 1) or not (0); any other
// mode draws nothing. RTNORM.
int DrawLinearDimByMode(int mode);
