// The size of a text as the host lays it out, measured through a temporary TEXT entity
// made at the origin and aligned top right.
#pragma once

#include "mfc/cstring.h"

// size[0] = the width, size[1] = the height above the base line. An empty style name
// means the current text style (TEXTSTYLE). Returns the host's status: RTNONE for an
// empty text (nothing measured), else that of acdbEntMake (or acdbEntLast).
int MeasureTextByEntMake(CString text, CString style, double height, double size[2]);
