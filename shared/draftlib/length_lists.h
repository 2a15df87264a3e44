// Compact texts of lengths ("100*2+50*3": lengths with counts) and the symmetry test of
// a list of lengths completed to a total.
#pragma once

#include "ge/ge_arrays.h"
#include "mfc/cstring.h"

// One point (a, b, c) per item "a<b*c" of the text; items are separated by "+", " ", ";"
// or ","; items with a of 0 are left out. The last argument is not used.
void ParseLengthList(AcGePoint3dArray& points, CString text, int unused = 0);
// The sum of a x c over the items.
double SumLengthList(CString text);
// 1 when the lengths, completed by the remainder to the total, read the same both ways.
int IsSymmetricLengthList(AcGeDoubleArray lengths, double total);
