// Everything of the geometry library in one include.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/ge_tolerance.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
