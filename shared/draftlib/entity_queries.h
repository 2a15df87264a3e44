// Small questions about one entity of the drawing (type name, handle, extents, the
// matrix of a block reference, the handles of a block definition's entities), hiding
// an entity, orthogonal point snapping and a text style's width factor.
#pragma once

#include "ads/resbuf.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// Group 0 as the host spells it; "" when the entity cannot be read.
void GetEntityTypeName(CString& typeName, const ads_name entity);
// Group 5; "0" when the entity cannot be read.
void GetEntityHandle(CString& handle, const ads_name entity);
// Invisible (with its sub-entities) for a non-zero flag, visible for 0.
void SetEntityHidden(const ads_name entity, int hidden);
// RTNORM and the geometric extents; RTNONE (outputs untouched) when the entity cannot
// be opened or has none.
int GetEntityExtents(const ads_name entity, AcGePoint3d& lower, AcGePoint3d& upper);
// The matrix from block coordinates to world coordinates built from an INSERT's
// insertion point, rotation and scales; RTERROR for anything else.
int GetInsertMatrix(const ads_name entity, AcGeMatrix3d& matrix);
// The first entity of the block's definition and the handles of all its entities;
// RTERROR when the block or its first entity is missing.
int GetBlockEntityHandles(CString blockName, ads_name firstEntity, CStringArray& handles);
// With ORTHOMODE 1: the point projected onto the UCS X or Y line through the base,
// whichever projection is nearer (Y on a tie).
void ApplyOrthoMode(const AcGePoint3d& base, AcGePoint3d& point);
// The style's width factor (group 41); 1.0 when the style or the group is missing.
double GetTextStyleWidth(CString style);
