// A point among the arguments a LISP function of the C interface gets: a point item, or a
// list of two or three numbers (the evaluator hands a list of integers on as a list).
#pragma once

#include "ads/resbuf.h"

// Reads the point at rb into out (z 0 for a 2D point) and moves rb past it; false, with rb
// left as it was, when rb holds no point.
HOST_API bool acutPointArgument(const resbuf*& rb, ads_point out);
