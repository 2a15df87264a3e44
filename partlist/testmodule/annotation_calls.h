// The parts-list side's calls into the annotation module, made as the parts-list module
// makes them: the balloon's items and class go to the settings section "DimDoRev" first,
// the balloon or row layer is made current around the call (and set back whatever the
// call gives), the function is called by name with acedInvoke, and the new entity is
// the drawing's last one.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/parameter_blocks.h"
#include "db/db_object_id.h"
#include "mfc/cstring.h"

struct BalloonPlacement {
    int status = RTERROR;  // the call's status: RTERROR when the function is not defined
    AcDbObjectId balloon;  // the placed (or merged) balloon when status is RTNORM
};

// Writes `ClassName`, `TableName` and `sDoRevDetail` (and, for "dragXHBZ", the
// `iArrayDirection` -1 of a placement run) to "DimDoRev", then invokes `function`
// ("dragXHBZ" or "DragXHBZ_RB") on the layer "序号层". The balloon is the entity name the
// result gives after its status, else the drawing's last entity.
BalloonPlacement PlaceBalloon(const wchar_t* function, const CString& items, const CString& className,
                              const CString& tableName);

// Invokes "CreateTableRowEnt" with the row's values as a typed list (the insertion point
// given, the balloon handle text, the link index: -1 appends) on the layer "明细表层".
// The status of the call; on RTNORM `row` is the drawing's last entity.
int InvokeCreateTableRowEnt(int index, const AcGePoint3d& point, const TableRowParam& block, const CString& handle,
                            AcDbObjectId& row);
