// Entity state by id, name or selection set: whether an id names a live entity, erasing,
// hiding and showing, highlighting and redrawing. Ids that do not open are passed over.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"

// 0 for the null id, an id that does not open as an entity, or an erased entity; else 1.
int IsLiveEntity(AcDbObjectId id);
void EraseEntity(AcDbObjectId id);
void EraseSelectionSet(const ads_name selection);
void EraseEntities(AcDbObjectIdArray ids);
// A non-zero flag hides the entity (sub-entities included), 0 shows it.
void SetEntityVisibility(AcDbObjectId id, int hidden);
void SetVisibilityByName(const ads_name entity, int hidden);
void SetEntitiesVisibility(AcDbObjectIdArray ids, int hidden);
void SetSelectionVisibility(const ads_name selection, int hidden);
// A non-zero flag highlights the entity, 0 removes the highlight.
void HighlightEntity(AcDbObjectId id, int highlighted);
// acedRedraw with the host's redraw mode.
void RedrawEntity(AcDbObjectId id, int mode);
void RedrawEntities(AcDbObjectIdArray ids, int mode);
void RedrawSelectionSet(const ads_name selection, int mode);
