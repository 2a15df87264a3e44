// Whether what a command made or changed can go into the drawing file, which holds finite
// numbers only. Points far apart but each finite give distances whose squares overflow
// (2,7E210 from 2,0), and moving, turning or scaling a far point can carry it past the
// range of reals: such a value must be refused before it reaches an entity.
#pragma once

#include <initializer_list>
#include <vector>

#include "db/db_arrays.h"
#include "db/filers/finite_reals.h"
#include "ge/point3d.h"

class AcDbEntity;

bool isFinitePoint(const AcGePoint3d& p);
// Whether the distance between every two of the points is finite.
bool withinReach(std::initializer_list<AcGePoint3d> points);
// Whether every real each of the entities (pieces a command made, not yet in the
// drawing) files is finite.
bool piecesFileOnlyFiniteNumbers(const AcDbVoidPtrArray& pieces);
bool piecesFileOnlyFiniteNumbers(const std::vector<AcDbEntity*>& pieces);
