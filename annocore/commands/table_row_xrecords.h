// Parts-list row data diagnostics: the row xrecord (a row's ptBase0, class, number and
// "content=value" cells under the key _ZRV_REG_TABLEROW of its extension dictionary),
// written for a picked row (C:addXRecord) or for every row of model space; a dated test
// xrecord under Key_ZRVEntity; and C:TestRead, which tells what a picked entity is.
// They stop quietly: a missing pick, an object that does not open or an entity of another
// kind leaves the drawing unchanged, and only the answer tells.
#pragma once

class AcDbDictionary;
class AcDbObject;
class CZRVDimEntity;

// The object's (open for write) extension dictionary, open for write; the caller closes
// it. When it has none: null, or with `create` a new one (null when that fails).
AcDbDictionary* GetExtensionDictionary(AcDbObject* object, bool create);
// Writes the row xrecord of a row open for write, replacing (and erasing) the one it had;
// 1 when written, 0 for another kind or when the dictionary cannot be had.
int WriteTableRowXRecord(CZRVDimEntity* entity);
// C:addXRecord (row 64): asks "\nSelect entity:" and writes the row xrecord of a picked
// row. RTNONE without a pick, RTNORM otherwise.
int addXRecord();
// Writes the row xrecords of every row of model space; 1 when at least one was written.
int WriteAllTableRowXRecords();
// Asks "\nSelect entity:" and puts "ZRV_Entity XRecord Text Value <Date>" into the xrecord
// Key_ZRVEntity of the picked object. The status of the pick (RTNONE without one).
int WriteDateXRecord();
// C:TestRead (row 17): asks "\nSelect MXB:"; a dimension prints "\nAcDbDimension", any
// other entity prints nothing. The status of the pick.
int TestRead();
