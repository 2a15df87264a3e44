// The includes every built-in entity needs: the entity and curve bases, extents, the
// filers, the draw interfaces and the geometry library.
#pragma once

#include "db/db_entity.h"
#include "db/db_curve.h"
#include "db/db_extents.h"
#include "db/entities/entity_filing.h"
#include "gi/gi.h"
#include "ge/geometry.h"
