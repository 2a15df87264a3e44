// Turns curve pieces into new (non-database) entities for explode: lines, arcs (circles
// when closed) and ellipses, each taking the properties of the entity exploded.
#pragma once

#include "db/entities/entity_support.h"

namespace explodepieces {

void appendEntities(const curvegeom::Pieces& pieces, const AcDbEntity* propertiesFrom, AcDbVoidPtrArray& entitySet);

}  // namespace explodepieces
