// A ready-made attribute table placed in the drawing: the drawing file inserted as a
// block at the origin with its attributes filled by tag, its layers mapped to the user's
// (player.dat), then dragged by its origin to a picked point, or erased when no point is
// picked.
#pragma once

#include "db/db_object_id.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// "<folder>\<name>.dwg" with the attribute values by tag (tags without regard to case,
// the first matching position wins; an attribute whose tag is missing stays empty).
// 0 when a reference was made (placed or erased again), -1 when nothing was inserted
// ("\n驱动实体没有得到!").
int PlaceAttributeBlock(const CString& folder, const CString& name, const CStringArray& tags,
                        const CStringArray& values);

// The drag of an inserted table's reference with "\n请选择插入点<回车退出:>": moved to the
// picked point, or erased when none is picked.
void DragTableIntoPlace(AcDbObjectId referenceId);
// The user's layers of the table roles, from player.dat of the module folder: the
// LayerRoleList as two parallel lists.
void ReadLayerRoles(CStringArray& roleKeys, CStringArray& layerNames);
