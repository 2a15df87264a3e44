// The geometry library's arrays: AcArray of points, vectors, doubles and ints.
#pragma once

#include "base/ac_array.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector2dArray = AcArray<AcGeVector2d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
using AcGeVoidPointerArray = AcArray<void*>;
