// Two small entries of the parts-list module: ZrvGetMxbDefCaptionAndPara hands a LISP
// caller the caption and field of every column of a table definition, and C:TestGetDimEnt
// runs the nearest-element search over a picked annotation's drawn geometry.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Caption and field of each column string, two texts per column in column order (an
// empty caption when the string has no "|" at all, an empty field below four pieces).
void ColumnCaptionsAndFields(const CStringArray& columns, CStringArray& texts);

// Optional argument: the definition's name (default "标准"). Returns the texts as a LISP
// list (nil when the definition has no columns); RTNORM.
int ZrvGetMxbDefCaptionAndPara();
// RTNORM, the pick status when the pick fails, RTNONE when the drawn block cannot be
// opened. Prints, selects and changes nothing.
int TestGetDimEnt();
