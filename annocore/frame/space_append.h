// Appending new entities to a drawing's spaces: to model space of a given database, or
// to the space the user works in (paper space only while a layout's paper is active,
// model space otherwise, also in a layout's model-space viewport).
#pragma once

#include "db/db_object_id.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcDbEntity;

// Appends the entity to the database's "*Model_Space"; it stays open for the caller.
// A failure shows an alert ("Failed to get block table!", "Failed to get block table
// record!" or "Failed to append entity!"); after the last one the entity is deleted.
bool AppendToModelSpace(AcDbEntity* entity, AcDbDatabase* database);
// The same, saying whether a failed append deleted the entity.
bool AppendToModelSpace(AcDbEntity* entity, AcDbDatabase* database, bool& entityDeleted);
// The same on the working drawing, into "*Paper_Space" when TILEMODE is 0 and CVPORT is
// 1, else into "*Model_Space"; 1 appended, 0 not (the entity is deleted when the append
// itself fails).
int AppendToCurrentSpace(AcDbEntity* entity);
// The same, saying whether a failed append deleted the entity; when it did not (the
// table or the space could not be opened), the entity is still the caller's.
int AppendToCurrentSpace(AcDbEntity* entity, bool& entityDeleted);
// The same choice of space, quietly: the new entity's id (it stays open for the caller),
// or the null id, in which case the entity is still the caller's to dispose of.
AcDbObjectId AddToCurrentSpace(AcDbEntity* entity);
// Reads a short system variable; the value is written on the normal status, which is
// returned as the host gives it.
int GetSysVarIntAnno(CString name, int& value);
