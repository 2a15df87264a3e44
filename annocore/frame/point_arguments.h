// Point arguments of the module's LISP functions. A point comes either as the host's point
// item (2D or 3D) or, when LISP passes a list of integers such as '(50 0), as a list of
// two or three numbers; either form is one argument.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"

struct PointArgument {
    int type = 0;                  // RTPOINT or RT3DPOINT, as the argument stands; 0: no point
    AcGePoint3d point;             // z 0 for a 2D point
    const resbuf* next = nullptr;  // the first item of the argument after this one

    // The point dropped onto the XY plane, where balloons and leaders lie.
    AcGePoint3d PlanePoint() const { return AcGePoint3d(point.x, point.y, 0.0); }
};

// The argument that starts at `arg` read as a point: a 5002 or 5009 item, or RTLB, two
// or three numbers (shorts, longs or reals), RTLE. For any other argument `type` is 0
// and `next` still skips it.
PointArgument ReadPointArgument(const resbuf* arg);

// The first item of the argument after the one that starts at `arg`: a list, nested
// lists included, counts as one argument. Null at the end.
const resbuf* NextArgument(const resbuf* arg);
