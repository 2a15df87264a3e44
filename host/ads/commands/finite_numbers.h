// Whether what a command made or changed can go into the drawing file, which holds finite
// numbers only. Points far apart but each finite give distances whose squares overflow
// (2,7E210 from 2,0), and moving, turning or scaling a far point can carry it past the
// range of reals: such a value must be refused before it reaches an entity.
#pragma once

#include <initializer_list>

#include "db/filers/finite_reals.h"
#include "ge/point2d.h"
#include "ge/point3d.h"

bool isFinitePoint(const AcGePoint3d& p);
bool isFinitePoint(const AcGePoint2d& p);
// Whether the distance between every two of the points is finite.
bool withinReach(std::initializer_list<AcGePoint3d> points);
