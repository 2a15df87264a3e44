// The annotations of one kind (balloons, parts-list rows ...) in the working drawing's
// model space, in drawing order.
#pragma once

#include "db/db_arrays.h"

AcDbObjectIdArray ModelSpaceAnnotations(const wchar_t* kindName);
// Every entity of model space in drawing order, erased ones left out.
AcDbObjectIdArray ModelSpaceEntities();
