// Finding, reading, appending, rewriting and erasing the POINTs of drawing copies.
#include "partlist/model/drawing_copies.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/base_layer.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/space_append.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/db.h"
#include "db/db_database.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "db/entities/point.h"
#include "db/entlist/entity_lists.h"

namespace {

AcDbObjectId IdOfHandle(const CString& handle) {
    ads_name name;
    AcDbObjectId id;
    if (handle.IsEmpty() || acdbHandEnt(handle, name) != RTNORM) return id;
    acdbGetObjectId(id, name);
    return id;
}

// The answers of earlier searches, one for each application and name, kept while the
// drawing's change log holds nothing that could change them: a list looks up its table
// definition for every row it makes and writes the definition back, so that the log
// grows by the rows and by that same POINT between two searches.
struct LastSearch {
    const AcDbDatabase* database = nullptr;
    uint64_t logEnd = 0;
    CString handle;
    AcDbObjectId id;
    bool found = false;
};

std::map<std::pair<std::wstring, std::wstring>, LastSearch>& LastSearches() {
    static std::map<std::pair<std::wstring, std::wstring>, LastSearch> searches;
    return searches;
}

// A copy of the application and name: a POINT, not erased, whose name item equals it.
bool IsCopyOf(const AcDbObject* object, const wchar_t* app, const CString& name) {
    if (!AcDbPoint::cast(object) || object->isErased()) return false;
    resbuf* data = object->xData(app);
    const resbuf* first = data ? data->rbnext : nullptr;
    const bool named = first && first->restype == 1000 && name.CompareNoCase(first->resval.rstring) == 0;
    acutRelRb(data);
    return named;
}

// Only what changes a search's answer makes it search again: the POINT it found no longer
// a copy of the name, or another POINT that now is one (it may come first). Anything
// else the log holds (rows, balloons, the found copy rewritten under the same name, an
// application registered) leaves the answer as it was.
bool AnswerStandsSince(AcDbDatabase* database, const LastSearch& last, const wchar_t* app, const CString& name) {
    if (database->hostChangeLogEnd() == last.logEnd) return true;
    std::vector<AcDbObjectId> changed;
    if (!database->hostChangesSince(last.logEnd, changed)) return false;
    for (const AcDbObjectId& id : changed) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
        const bool point = AcDbPoint::cast(object) != nullptr;
        const bool copy = point && IsCopyOf(object, app, name);
        object->close();
        if (!point) continue;
        if (last.found && id == last.id ? !copy : copy) return false;
    }
    return true;
}

bool SearchDrawingCopy(const wchar_t* app, const CString& name, CString& handle) {
    resbuf* filter = acutBuildList(RTDXF0, L"POINT", -3, 1001, app, 0);
    ads_name set;
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    if (status != RTNORM) return false;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    bool found = false;
    for (Adesk::Int32 i = 0; i < length && !found; ++i) {
        ads_name member;
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        if (acedSSName(set, i, member) != RTNORM || acdbGetObjectId(id, member) != Acad::eOk) continue;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
        found = IsCopyOf(object, app, name);
        object->close();
        if (found) handle = GetHandleString(id);
    }
    acedSSFree(set);
    return found;
}

}  // namespace

bool FindDrawingCopy(const wchar_t* app, const CString& name, CString& handle) {
    acdbRegApp(app);
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    LastSearch& last = LastSearches()[{app, name.GetString()}];
    if (database && last.database == database && AnswerStandsSince(database, last, app, name)) {
        last.logEnd = database->hostChangeLogEnd();
        if (last.found) handle = last.handle;
        return last.found;
    }
    CString found;
    const bool isFound = SearchDrawingCopy(app, name, found);
    if (isFound) handle = found;
    last.database = database;
    last.logEnd = database ? database->hostChangeLogEnd() : 0;
    last.handle = found;
    last.id = IdOfHandle(found);
    last.found = isFound;
    return isFound;
}

resbuf* ReadDrawingCopy(const wchar_t* app, const CString& handle) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, IdOfHandle(handle), AcDb::kForRead) != Acad::eOk) return nullptr;
    resbuf* data = object->xData(app);
    object->close();
    return data;
}

bool AppendDrawingCopy(const resbuf* data, CString& handle) {
    AcDbObjectId layer;
    if (GetLayerId(L"QDN_BASE", layer) != Acad::eOk) {
        HideBaseLayer();
        GetLayerId(L"QDN_BASE", layer);
    }
    auto* point = new AcDbPoint(AcGePoint3d::kOrigin);
    if (!layer.isNull()) point->setLayer(layer);
    // A copy whose data the point cannot hold (more than extended data may carry) is no copy.
    if (point->setXData(data) != Acad::eOk) {
        delete point;
        return false;
    }
    bool deleted = false;
    if (!AppendToCurrentSpace(point, deleted)) {
        if (!deleted) delete point;
        return false;
    }
    handle = GetHandleString(point->objectId());
    point->close();
    return true;
}

bool RewriteDrawingCopy(const CString& handle, const resbuf* data, AcDbObjectId layer) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, IdOfHandle(handle), AcDb::kForWrite) != Acad::eOk) return false;
    if (!layer.isNull()) entity->setLayer(layer);
    entity->setXData(data);
    entity->close();
    return true;
}

void EraseDrawingCopy(const CString& handle) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, IdOfHandle(handle), AcDb::kForWrite) != Acad::eOk) return;
    entity->erase();
    entity->close();
}
