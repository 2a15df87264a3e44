// Transforms of selections and block contents: a 4x4 matrix applied to a selection in
// place, transformed copies into an entity pointer array or a block table record
// (block references, polylines and hatches exploded where a matrix cannot be applied
// whole), one entity copied into model space, a selection turned into an anonymous
// block reference, and where a curve crosses a block.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDb2dPolyline;
class AcDbBlockTableRecord;

// 1 when the set holds entities.
int TransformSelection(const ads_name selection, const ads_matrix matrix);
int TransformSelectionToArray(const ads_name selection, const ads_matrix matrix, AcDbVoidPtrArray& entities);
// 1 for an AcDbPolyline or AcDb3dPolyline (exploded first unless the matrix scales evenly).
int AddTransformedPolylineToArray(AcDbVoidPtrArray& entities, AcDbObjectId id, const ads_matrix matrix);
int AddTransformedPolylineToRecord(AcDbBlockTableRecord* record, AcDbObjectIdArray& ids, AcDbObjectId id,
                                   const ads_matrix matrix);
// 1 for an AcDb2dPolyline, taken as a lightweight polyline.
int AddTransformed2dPolylineToArray(AcDbVoidPtrArray& entities, AcDbObjectId id, const ads_matrix matrix);
int AddTransformed2dPolylineToRecord(AcDbBlockTableRecord* record, AcDbObjectIdArray& ids, AcDbObjectId id,
                                     const ads_matrix matrix);
// The block's entities (nested blocks exploded too) transformed by matrix x the
// reference's transform. 0 when the reference or its block cannot be opened.
int AddExplodedBlockToArray(AcDbVoidPtrArray& entities, AcDbObjectId reference, const ads_matrix matrix,
                            int explodeHatch, int copyOthers);
int AddExplodedBlockToRecord(AcDbBlockTableRecord* record, AcDbObjectIdArray& ids, AcDbObjectId reference,
                             const ads_matrix matrix, int explodeHatch);
// The reference's contents appended to model space; their ids added to `ids`.
int ExplodeBlockIntoModelSpace(const ads_name reference, AcDbObjectIdArray& ids, int explodeHatch);
// A deep clone of the entity in model space, named in `copy`.
int CopyEntityToModelSpace(const ads_name entity, ads_name copy);
// An open two-vertex 2D polyline (not in a database) with the width and bulge.
AcDb2dPolyline* MakeTwoPoint2dPolyline(const AcGePoint3d& start, const AcGePoint3d& end, double width, double bulge);
// A reference (at the base point, in model space) to a new anonymous block holding copies
// of the set, moved so that the base point is the block's origin; null on failure.
AcDbObjectId InsertSelectionAsAnonymousBlock(const ads_name selection, const AcGePoint3d& base);
// The two outermost points where the curve (line, polyline, 2D polyline, arc or circle)
// crosses the block reference's geometry; 0 when there are not two distinct ones or the
// curve is of another kind.
int GetBlockBreakPoints(const ads_name curve, const ads_name reference, AcGePoint3d& point1, AcGePoint3d& point2);
