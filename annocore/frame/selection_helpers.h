// Picking one entity, selecting with a prompt or with small crossing polygons around a
// point or along a segment, and merging selection sets. Sets these routines fill belong
// to the caller.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// The picked entity's id, or the null id when nothing is picked.
AcDbObjectId PickEntityId(const wchar_t* prompt, AcDbObjectId& id);
// The user's selection with the prompt for adding; 1 when a set was made, else 0.
int SelectWithPrompt(const wchar_t* prompt, ads_name selection);
// Entities of the type (DXF name, at most 103 characters) crossing a square of side
// 0.01 view heights centred on the point.
void SelectAroundPoint(const AcGePoint3d& point, const wchar_t* typeName, ads_name selection);
// The same for a rectangle reaching 0.005 view heights beyond the segment on all sides.
void SelectAlongSegment(const AcGePoint3d& p1, const AcGePoint3d& p2, const wchar_t* typeName, ads_name selection);
// Adds each member of the first set that the second lacks to the second.
void MergeSelectionSets(const ads_name from, ads_name into);
