// Shared parts of the entity-list functions: names and ids, DXF names of classes, the
// list filer of an object, and putting the groups of a list without subclass markers
// into the subclass order the object's dxfInFields expects.
#pragma once

#include <string>
#include <vector>

#include "db/db_object.h"
#include "db/filers/dxf_group_filer.h"

class AcRxClass;

AcDbObjectId idFromName(const ads_name name);
void nameFromId(AcDbObjectId id, ads_name name);
// The DXF name of the object's class ("LINE", a custom class's registered DXF name),
// or its class name when it has none.
std::wstring dxfNameOf(const AcDbObject* object);
// The same, as the class keeps it (valid while the class is registered).
const ACHAR* dxfNameTextOf(const AcDbObject* object);
// The registered class whose DXF name is name (without regard to case), or null.
AcRxClass* classForDxfName(const std::wstring& name);
// Whether records under this DXF name are the host's own kind: a registered class's, or
// VERTEX, ATTRIB and SEQEND (which only their owners have).
bool isHostRecordDxfName(const std::wstring& name);
// The dimension class of a DIMENSION record by its kind (group 70); null for kinds the host lacks.
AcRxClass* dimensionClassForFlags(int flags);
// The class of a POLYLINE record (vertex false) or a VERTEX record by its flags (group
// 70): a polyface mesh (64), a polygon mesh (16), a 3D polyline (8), else a 2D one; a
// face record (128), a polyface mesh vertex (128 + 64), a polygon mesh vertex (64), a
// 3D polyline vertex (32), else a 2D vertex.
AcRxClass* oldPolylineClassFor(bool vertex, int flags);
// The class of an INSERT record: a grid of references (AcDbMInsertBlock) when it carries
// that subclass marker or more than one column (70) or row (71), else one reference.
AcRxClass* insertClassFor(bool gridMarker, int columns, int rows);
// (-1 . name) (0 . type) and the object's own groups (dxfOutFields on a list filer).
void writeObjectList(const AcDbObject* object, DxfGroupFiler& filer);
// Puts the groups of a list into the subclass sections the object writes, in the
// object's section order and with the markers put in, so that lists made by hand
// (without markers, common groups anywhere) read as the object's own output does.
// Markers in the list move on to their section; a group goes to the first section
// (from the current one on) whose output has its code, else stays where it is.
void arrangeBySubclass(const AcDbObject* object, std::vector<DxfGroup>& groups);
// Loads the groups of an entity list (all but -1 and 0, up to the -3 marker) into the
// filer, arranged for the object as arrangeBySubclass does. Returns the extended data
// after the -3 marker, or null.
const resbuf* loadListGroups(const resbuf* list, const AcDbObject* object, DxfGroupFiler& filer);
// Drops what acdbEntMake collected for a database that goes away.
void hostForgetEntMakeState(AcDbDatabase* db);
// The working database, or the database of the document in use.
AcDbDatabase* listDatabase();
