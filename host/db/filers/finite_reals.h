// Whether an object can go into the drawing file, which holds finite numbers only (its
// reader takes any other for damage). Points far apart but each finite give distances and
// midpoints that overflow, and moving, turning or scaling a far point can carry it past the
// range of reals: what an edit or a recomputation would leave is checked with this first.
#pragma once

#include <vector>

#include "db/db_arrays.h"

class AcDbEntity;
class AcDbObject;

// Whether every real the object files is finite.
bool filesOnlyFiniteNumbers(const AcDbObject* object);
// Whether every real each of the entities (pieces made, not yet in the drawing) files is
// finite.
bool piecesFileOnlyFiniteNumbers(const AcDbVoidPtrArray& pieces);
bool piecesFileOnlyFiniteNumbers(const std::vector<AcDbEntity*>& pieces);
