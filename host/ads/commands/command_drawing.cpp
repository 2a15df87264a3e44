// Shared helpers of the drawing commands.
#include "ads/commands/command_drawing.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "ads/commands/finite_numbers.h"
#include "ads/conversions.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/file_values.h"
#include "db/tables/block_table_record.h"
#include "db/tables/symbol_tables.h"
#include "win/case_fold.h"
#include "win/wildcard_patterns.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void applyCurrentProperties(AcDbDatabase* db, AcDbEntity* entity) {
    entity->setDatabaseDefaults(db);
    const AcDbObjectId layer = findLayer(db, hostGetVarString(L"CLAYER", L"0"));
    if (!layer.isNull()) entity->setLayer(layer);
    if (auto color = parseColorText(hostGetVarString(L"CECOLOR", L"BYLAYER")))
        entity->setColorIndex(static_cast<Adesk::UInt16>(*color));
    const AcDbObjectId linetype = findLinetype(db, hostGetVarString(L"CELTYPE", L"BYLAYER"));
    if (!linetype.isNull()) entity->setLinetype(linetype);
    entity->setLinetypeScale(hostGetVarReal(L"CELTSCALE", 1.0));
}

AcDbObjectId appendToCurrentSpace(AcDbDatabase* db, AcDbEntity* entity) {
    AcDbObjectId id;
    AcDbBlockTableRecord* space = nullptr;
    if (!db || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return id;
    }
    applyCurrentProperties(db, entity);
    // The drawing file holds finite numbers only: an entity a command gave another is
    // refused here, whatever command made it.
    if (!filesOnlyFiniteNumbers(entity) || space->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        space->close();
        return AcDbObjectId();
    }
    entity->close();
    space->close();
    return id;
}

AcDbObjectId findRecord(AcDbDatabase* db, AcDbObjectId tableId, const std::wstring& name) {
    AcDbObjectId id;
    if (!db || name.empty()) return id;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return id;
    if (table->getAt(name.c_str(), id) != Acad::eOk || id.isErased()) id.setNull();
    table->close();
    return id;
}

AcDbObjectId findLayer(AcDbDatabase* db, const std::wstring& name) {
    return db ? findRecord(db, db->layerTableId(), name) : AcDbObjectId();
}
AcDbObjectId findLinetype(AcDbDatabase* db, const std::wstring& name) {
    return db ? findRecord(db, db->linetypeTableId(), name) : AcDbObjectId();
}
AcDbObjectId findTextStyle(AcDbDatabase* db, const std::wstring& name) {
    return db ? findRecord(db, db->textStyleTableId(), name) : AcDbObjectId();
}

std::vector<std::wstring> recordNames(AcDbDatabase* db, AcDbObjectId tableId) {
    std::vector<std::wstring> names;
    AcDbSymbolTable* table = nullptr;
    if (!db || acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return names;
    for (const AcDbObjectId& id : table->hostRecordIds()) {
        if (id.isErased()) continue;
        names.push_back(recordName(id));
    }
    table->close();
    return names;
}

std::wstring recordName(AcDbObjectId id) {
    AcDbSymbolTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return L"";
    std::wstring name = record->hostName();
    record->close();
    return name;
}

std::optional<int> colorOfNumber(double number) {
    if (!(number >= 0 && number < 257)) return std::nullopt;
    return static_cast<int>(number);  // the whole part, as typed numbers are taken
}

std::optional<AcDb::LineWeight> lineWeightOfMillimetres(double millimetres) {
    if (!(millimetres >= 0 && millimetres <= 2.11)) return std::nullopt;
    const int hundredths = static_cast<int>(std::lround(millimetres * 100));
    if (!hostIsLineWeight(hundredths)) return std::nullopt;
    return static_cast<AcDb::LineWeight>(hundredths);
}

std::optional<int> parseColorText(const std::wstring& text) {
    static const wchar_t* const kNames[] = {L"RED", L"YELLOW", L"GREEN", L"CYAN", L"BLUE", L"MAGENTA", L"WHITE"};
    const std::wstring u = winUpperCase(text);
    if (u == L"BYLAYER") return 256;
    if (u == L"BYBLOCK") return 0;
    for (int i = 0; i < 7; ++i)
        if (u == kNames[i]) return i + 1;
    if (u.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    const long v = std::wcstol(u.c_str(), &end, 10);
    if (*end != L'\0' || v < 0 || v > 256) return std::nullopt;
    return static_cast<int>(v);
}

std::wstring colorVariableText(int index) {
    if (index == 256) return L"BYLAYER";
    if (index == 0) return L"BYBLOCK";
    return std::to_wstring(index);
}

std::vector<std::wstring> splitNameList(const std::wstring& list) {
    std::vector<std::wstring> names;
    std::wstring current;
    for (wchar_t c : list) {
        if (c == L',') {
            names.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    names.push_back(current);
    return names;
}

bool nameListMatches(const std::wstring& list, const std::wstring& name) {
    for (const std::wstring& pattern : splitNameList(list))
        if (!pattern.empty() && wildcardMatches(name, pattern, true)) return true;
    return false;
}

bool makeLayerCurrent(AcDbDatabase* db, const std::wstring& name) {
    const AcDbObjectId id = findLayer(db, name);
    if (id.isNull()) return false;
    db->setClayer(id);
    hostSetVarString(L"CLAYER", recordName(id));
    return true;
}

bool makeLinetypeCurrent(AcDbDatabase* db, const std::wstring& name) {
    const AcDbObjectId id = findLinetype(db, name);
    if (id.isNull()) return false;
    db->setCeltype(id);
    std::wstring text = recordName(id);
    const std::wstring u = winUpperCase(text);
    if (u == L"BYLAYER" || u == L"BYBLOCK") text = u;
    hostSetVarString(L"CELTYPE", text);
    return true;
}

bool makeTextStyleCurrent(AcDbDatabase* db, const std::wstring& name) {
    const AcDbObjectId id = findTextStyle(db, name);
    if (id.isNull()) return false;
    db->setTextstyle(id);
    hostSetVarString(L"TEXTSTYLE", recordName(id));
    return true;
}

std::wstring distanceText(double value) {
    return formatDistance(value, hostGetVarInt(L"LUNITS", 2), hostGetVarInt(L"LUPREC", 4), 0);
}

std::wstring degreesText(double radians) {
    wchar_t buf[64];
    std::swprintf(buf, 64, L"%g", radians * 180.0 / kPi);
    return buf;
}
