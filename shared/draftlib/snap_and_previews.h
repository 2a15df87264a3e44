// Helpers of interactive drawing commands: a point snapped by the user's running object
// snap modes, entity visibility switches, a block previewed at many points with
// throttling, entity arrays added to model space, and block contents shifted so that a
// point becomes the block's origin.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"

class AcDbBlockTableRecord;

// Tries the modes of OSMODE in their bit order within half the aperture (in pixels) of
// the point: END, MID, CEN, NOD or INT is taken at once, else the nearest of the others.
int SnapPointByOsmode(const AcGePoint3d& point, AcGePoint3d& snapped);
// The cursor's world point, snapped when possible; 1 when snapped.
int GetSnappedCursorPoint(AcGePoint3d& point);

void SetEntityInvisible(const ads_name entity);
void SetEntityVisible(const ads_name entity);
// Every member, last to first: 1 visible, 0 invisible.
void SetSelectionVisibility(const ads_name selection, int visible);

// The block reference drawn by the previews below; 1 when it is one.
int SetPreviewBlock(const ads_name reference);
void ClearPreviewBlock();
// The preview block at every point (more than 25 points: every n/25-th call is skipped
// and marks the preview throttled). 0 without a preview block or points.
int PreviewBlockAtPoints(AcGePoint3dArray points);
// The same turned by each point's angle (every other call skipped above 25 points).
int PreviewBlockAtPointsRotated(AcGePoint3dArray points, const AcGeDoubleArray* angles);

// Deletes every entity of the array; true when it held any.
bool DeleteEntityArray(AcDbVoidPtrArray entities);
// Appends the entities to model space and gathers them in a new selection set.
int AppendEntityArrayToModelSpace(AcDbVoidPtrArray entities, ads_name selection);
// Moves the definition's entities by minus the point. 1 when done or empty.
int ShiftBlockDefinition(AcDbObjectId blockId, const AcGePoint3d& point);
int ShiftBlockRecord(AcDbBlockTableRecord* block, const AcGePoint3d& point);
