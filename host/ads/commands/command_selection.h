// What the commands' selections share: picks at points through the plan-view hit test,
// the selection the "Previous" option gives, and the entities of the current space.
#pragma once

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbDatabase;

// The entity a pick at the world point selects (null when none), within the pick box.
AcDbObjectId pickEntityAt(AcDbDatabase* db, const AcGePoint3d& point);
// The entity of a queued pick (by handle or at a point).
AcDbObjectId resolveUserPick(AcDbDatabase* db, const InputEntry& pick);
// The selection the "Previous" keyword gives, per document.
void rememberPreviousSelection(const std::vector<AcDbObjectId>& ids);
std::vector<AcDbObjectId> previousSelection();
// The entities of the current space that are not erased, in drawing order.
std::vector<AcDbObjectId> currentSpaceEntities(AcDbDatabase* db);
