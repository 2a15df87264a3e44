// What the drawing commands share: the current properties (CLAYER, CECOLOR, CELTYPE,
// CELTSCALE) given to new entities, appending to the current space, symbol-table
// lookups by name, colour answers, and name lists with wildcards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/db_enums.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbSymbolTable;

// Gives the entity the current layer, colour, linetype and linetype scale and appends it
// to the current space. Returns its id (null on failure; the entity is then deleted). An
// entity holding a number that is not finite, which the drawing file cannot hold, is refused.
AcDbObjectId appendToCurrentSpace(AcDbDatabase* db, AcDbEntity* entity);
void applyCurrentProperties(AcDbDatabase* db, AcDbEntity* entity);

// The record of a table by name (letter case ignored); null when absent or erased.
AcDbObjectId findRecord(AcDbDatabase* db, AcDbObjectId tableId, const std::wstring& name);
AcDbObjectId findLayer(AcDbDatabase* db, const std::wstring& name);
AcDbObjectId findLinetype(AcDbDatabase* db, const std::wstring& name);
AcDbObjectId findTextStyle(AcDbDatabase* db, const std::wstring& name);
// Names of the records of a table, in table order.
std::vector<std::wstring> recordNames(AcDbDatabase* db, AcDbObjectId tableId);
std::wstring recordName(AcDbObjectId id);

// A colour answer: "BYLAYER" 256, "BYBLOCK" 0, a number 0..256, or one of the seven
// named colours ("red" .. "white"); nullopt otherwise.
std::optional<int> parseColorText(const std::wstring& text);
// A colour answered as a number: its whole part when that is 0..256 (checked before the
// cast); nullopt otherwise.
std::optional<int> colorOfNumber(double number);
// A lineweight answered in millimetres: one of the standard weights 0.00 .. 2.11 mm;
// nullopt otherwise.
std::optional<AcDb::LineWeight> lineWeightOfMillimetres(double millimetres);
// The CECOLOR text of a colour index: "BYLAYER", "BYBLOCK" or the number.
std::wstring colorVariableText(int index);

// A comma-separated list of names or patterns ("*", "?", "#", "@", "[...]" as the
// platform's wildcards) matched against a name, letter case ignored.
bool nameListMatches(const std::wstring& list, const std::wstring& name);
std::vector<std::wstring> splitNameList(const std::wstring& list);

// Sets the current layer, linetype or text style in the database and its variable.
bool makeLayerCurrent(AcDbDatabase* db, const std::wstring& name);
bool makeLinetypeCurrent(AcDbDatabase* db, const std::wstring& name);
bool makeTextStyleCurrent(AcDbDatabase* db, const std::wstring& name);

// Distances, angles (radians in, degrees out) and points as prompts show defaults.
std::wstring distanceText(double value);
std::wstring degreesText(double radians);
