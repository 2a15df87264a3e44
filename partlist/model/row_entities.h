// Parts-list row entities as the parts-list module sees them: recognising a row, reading
// a row's parameter block (also from the older block-reference form carrying
// "_ZRV_REG_TABLEROW" extended data), creating a row through the annotation module's
// LISP function "CreateTableRowEnt" on the parts-list layer, and one id of an
// annotation's link list.
#pragma once

#include <functional>

#include "annocore/entity/parameter_blocks.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbEntity;
class CZRVDimEntity;

// RTNORM when the object is an annotation whose EntityName property is
// "_ZRV_REG_TABLEROW" (without case), else RTERROR.
int IsTableRowEntity(AcDbObjectId id);
// Fills the block from a row entity (as opened for writing, so a row on a locked layer does
// not read) or from the older form (26 values, each with one of its two codes). RTNORM
// or RTERROR; a broken older form leaves the values read before the fault.
int ReadRowParams(AcDbObjectId id, TableRowParam& block);
// True when the row's block is what a refill from its list (as the display's draw or an
// open for write makes) would give: the block may be read as it stands.
bool RowBlockIsItsRefill(const CZRVDimEntity* row);
// The block ReadRowParams reads of an entity open for read, in place: null when that
// read would open it for write (a refill owed, or a locked layer), or it is no
// parts-list row annotation.
const TableRowParam* RowBlockReadInPlace(const AcDbEntity* entity);
// Creates a row through the annotation module: the typed argument list of the block, the
// insertion point, the balloon handle ("0" or empty: no balloon) and the link index (-1
// appends), on the layer player.dat maps to "明细表层", the current layer set back
// afterwards. The status of the call; on RTNORM `row` is the new row. The new row is taken
// as the drawing's last entity only when that entity changed and is a row; otherwise the
// answer is RTERROR.
int InvokeCreateTableRowEnt(int index, const AcGePoint3d& point, const TableRowParam& block, const CString& handle,
                            AcDbObjectId& row);
// The index-th id of an annotation entity's link list, or the null id.
AcDbObjectId GetLinkedObjectIdAt(AcDbObjectId id, int index);

// The drawing's last entity (null when there is none).
AcDbObjectId LastEntityId();
// The new entity an acedInvoke left as the drawing's last one, when it differs from the
// one noted before the call and the test accepts it; null otherwise.
AcDbObjectId NewLastEntity(AcDbObjectId before, int (*accepts)(AcDbObjectId));

// Shows (true) or hides every row that opens for write, its sub-entities too.
void SetRowsVisible(const AcDbObjectIdArray& rows, bool visible);
// Writes the row's block as `change` leaves it (SetTableRowParam), the block read under
// the open for write; a row that holds the changed block already is not opened for write.
void ChangeTableRow(AcDbObjectId row, const std::function<void(TableRowParam&)>& change);
// ChangeTableRow with one whole-number field set to what `value` gives of the block; a row
// that holds it already is checked without a copy of its block.
void SetTableRowNumberField(AcDbObjectId row, int TableRowParam::*field,
                            const std::function<int(const TableRowParam&)>& value);
