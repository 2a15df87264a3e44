// Short dimension commands and helpers: dimensions with typed texts highlighted
// (c:ITMD), an aligned dimension with a typed text (c:DAL), a dimension's text put on
// one side (c:CCWZJY right, c:CCWZJZ left) or centred between its extension lines where
// it fits, the starters of the host's quick selection (c:tiqu) and dimension
// disassociation (c:DDC), and ReplaceFile_LSP, a file copy for the suite's LISP programs
// between paths inside the install root.
#pragma once

#include "ads/resbuf.h"

// Puts the text of the dimension beside its dimension line on the side given; when the
// text then lies between the extension lines, centres it there with DIMTIX on.
void PlaceDimTextAtSide(const ads_name dimension, bool right);

int ITMD();
int tiqu();
int DDC();
int DAL();
int CCWZJY();
int CCWZJZ();
int ReplaceFile_LSP();
