// Everything of the geometry library in one include.
#pragma once

#include "ge/ads_conversions.h"
#include "ge/circ_arc2d.h"
#include "ge/circ_arc3d.h"
#include "ge/entity.h"
#include "ge/ge_arrays.h"
#include "ge/ge_tolerance.h"
#include "ge/linear_ent2d.h"
#include "ge/linear_ent3d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
