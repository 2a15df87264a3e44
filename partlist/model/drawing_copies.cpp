// Finding, reading, appending, rewriting and erasing the POINTs of drawing copies.
#include "partlist/model/drawing_copies.h"

#include <cstdint>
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

// The answer of the last search, kept while the drawing's change log has nothing new but
// the registration of applications (a name the drawing lacks is added to it): a
// table definition is looked for as it is loaded and again as it is stored back.
struct LastSearch {
    const AcDbDatabase* database = nullptr;
    uint64_t logEnd = 0;
    CString app, name, handle;
    bool found = false;
};

LastSearch& Last() {
    static LastSearch last;
    return last;
}

bool OnlyApplicationsChangedSince(AcDbDatabase* database, uint64_t position) {
    if (database->hostChangeLogEnd() == position) return true;
    std::vector<AcDbObjectId> changed;
    if (!database->hostChangesSince(position, changed)) return false;
    for (const AcDbObjectId& id : changed) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
        const bool application = AcDbRegAppTable::cast(object) || AcDbRegAppTableRecord::cast(object);
        object->close();
        if (!application) return false;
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
        resbuf* data = object->xData(app);
        object->close();
        const resbuf* first = data ? data->rbnext : nullptr;
        if (first && first->restype == 1000 && name.CompareNoCase(first->resval.rstring) == 0) {
            handle = GetHandleString(id);
            found = true;
        }
        acutRelRb(data);
    }
    acedSSFree(set);
    return found;
}

}  // namespace

bool FindDrawingCopy(const wchar_t* app, const CString& name, CString& handle) {
    acdbRegApp(app);
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    LastSearch& last = Last();
    if (database && last.database == database && last.app == app && last.name == name &&
        OnlyApplicationsChangedSince(database, last.logEnd)) {
        if (last.found) handle = last.handle;
        return last.found;
    }
    CString found;
    const bool isFound = SearchDrawingCopy(app, name, found);
    if (isFound) handle = found;
    last.database = database;
    last.logEnd = database ? database->hostChangeLogEnd() : 0;
    last.app = app;
    last.name = name;
    last.handle = found;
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
