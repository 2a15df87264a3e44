// The drawing-side questions of selection: which entities a mode looks at, whether an
// entity can be seen (and so picked), the pick box and the object-snap aperture in world
// units, user and world coordinates, and the filter run on an entity's data list.
#pragma once

#include <vector>

#include "ads/selection/selection_filter.h"
#include "ads/selection/selection_regions.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbDatabase;
class AcDbEntity;

namespace selection {

// The database selections work on (the working database or the current document's).
AcDbDatabase* selectionDatabase();

// Half the pick box (PICKBOX pixels, at least one) and half the object-snap aperture
// (APERTURE pixels) in world units of the current view.
double pickBoxRadius();
double apertureRadius();

AcGePoint3d userToWorld(const double point[3]);
void worldToUser(const AcGePoint3d& point, double out[3]);

// User points as a plan polygon of world points, and the four corners of the window
// of two user points (the window's edges run along the user axes).
std::vector<AcGePoint2d> planRegion(const std::vector<AcGePoint3d>& userPoints);
std::vector<AcGePoint2d> windowRegion(const double corner1[3], const double corner2[3]);

// Visible and on a layer that is on and thawed.
bool entityCanBeSeen(const AcDbEntity* entity);
bool layerFrozen(AcDbObjectId layerId);

// Entities of a block table record that are not erased, in drawing order.
std::vector<AcDbObjectId> blockEntities(AcDbObjectId blockId);
// Every entity of the layouts (model space and paper spaces), newest first.
std::vector<AcDbObjectId> allDrawingEntities(AcDbDatabase* db);
// The entities of the current space not on frozen layers, newest first.
std::vector<AcDbObjectId> currentSpaceThawedEntities(AcDbDatabase* db);
// The entities of the current space that can be seen and that the region selects,
// newest first.
std::vector<AcDbObjectId> entitiesInRegion(AcDbDatabase* db, const std::vector<AcGePoint2d>& region,
                                           RegionTest test);
// The newest entity of the current space that can be seen, or null.
AcDbObjectId lastSeenEntity(AcDbDatabase* db);

// The entity's data list (with all extended data) passes the filter.
bool passesFilter(AcDbObjectId id, const SelectionFilter& filter);
std::vector<AcDbObjectId> filtered(const std::vector<AcDbObjectId>& ids, const SelectionFilter& filter);

}  // namespace selection
