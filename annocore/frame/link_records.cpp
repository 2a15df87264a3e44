// Electrical link and line-set records in extended data.
#include "annocore/frame/link_records.h"

#include "ads/selection/selection_sets.h"
#include "annocore/frame/drawing_databases.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/table_queries.h"
#include "win/case_fold.h"

namespace {

constexpr const ACHAR* kElecApp = L"ZRV_ELEC_DATA";
constexpr const ACHAR* kLineSetApp = L"LINESET";
constexpr short kKindCode = 1070;
constexpr short kHandleCode = 1005;
constexpr short kOwnerKind = 2003;

bool isLinkKind(const resbuf* item) {
    return item->restype == kKindCode && item->resval.rint >= 2000 && item->resval.rint <= 2002;
}
bool isOwnerKind(const resbuf* item) { return item->restype == kKindCode && item->resval.rint == kOwnerKind; }
bool isHandle(const resbuf* item) { return item && item->restype == kHandleCode && item->resval.rstring; }

// Adds the entity of the handle to the set when the handle names one.
void addHandle(const ACHAR* handle, ads_name selection) {
    ads_name entity;
    if (acdbHandEnt(handle, entity) == RTNORM) acedSSAdd(entity, selection, selection);
}

// The entity's data of the application, its own handle text, or false when it does not
// open (mode) or has no such data.
bool recordOf(AcDbObjectId id, const ACHAR* app, resbuf*& data, CString& ownHandle) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    ownHandle = GetHandleString(id);
    data = entity->xData(app);
    entity->close();
    return data != nullptr;
}

bool namesAnotherOwner(const resbuf* handle, const CString& ownHandle) {
    return isHandle(handle) && !winEqualNoCase(handle->resval.rstring, ownHandle.GetString());
}

}  // namespace

int ReadElecLinks(AcDbObjectId id, ads_name selection) {
    resbuf* data = nullptr;
    CString own;
    if (!recordOf(id, kElecApp, data, own)) return 0;
    for (const resbuf* item = data; item; item = item->rbnext) {
        if (!isLinkKind(item) && !isOwnerKind(item)) continue;
        const resbuf* next = item->rbnext;
        if (!next) break;
        if (isLinkKind(item) && isHandle(next)) addHandle(next->resval.rstring, selection);
        if (isOwnerKind(item) && namesAnotherOwner(next, own)) {
            acutRelRb(data);
            return 0;
        }
        item = next;
    }
    acutRelRb(data);
    return 1;
}

int StripElecLinks(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return 0;
    const CString own = GetHandleString(id);
    resbuf* data = entity->xData(kElecApp);
    if (!data) {
        entity->close();
        return 1;
    }
    for (resbuf* item = data; item; item = item->rbnext) {
        if (!isLinkKind(item) && !isOwnerKind(item)) continue;
        resbuf* next = item->rbnext;
        if (!next) break;
        if (isOwnerKind(item) && namesAnotherOwner(next, own)) {
            entity->close();
            acutRelRb(data);
            return 0;
        }
        if (isLinkKind(item) && isHandle(next)) {
            // The handle leaves the list; the walk goes on after it.
            item->rbnext = next->rbnext;
            next->rbnext = nullptr;
            acutRelRb(next);
            continue;
        }
        item = next;
    }
    entity->setXData(data);
    entity->close();
    acutRelRb(data);
    return 1;
}

void WriteLineSet(AcDbObjectId id, const ads_name selection) {
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM || length < 1) return;
    RegisterAppName(kLineSetApp);
    resbuf* list = acutBuildList(1001, kLineSetApp, 0);
    resbuf* last = list;
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        AcDbObjectId memberId;
        if (acedSSName(selection, i, member) != RTNORM || acdbGetObjectId(memberId, member) != Acad::eOk) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, memberId, AcDb::kForRead) != Acad::eOk) continue;
        last->rbnext = acutBuildList(kHandleCode, GetHandleString(memberId).GetString(), 0);
        last = last->rbnext;
        entity->close();
    }
    AcDbEntity* target = nullptr;
    if (acdbOpenObject(target, id, AcDb::kForWrite) == Acad::eOk) {
        target->setXData(list);
        target->close();
    }
    acutRelRb(list);
}

int ReadLineSet(AcDbObjectId id, ads_name selection) {
    resbuf* data = nullptr;
    CString own;
    if (!recordOf(id, kLineSetApp, data, own)) return 0;
    for (const resbuf* item = data; item; item = item->rbnext)
        if (isHandle(item)) addHandle(item->resval.rstring, selection);
    acutRelRb(data);
    return 1;
}

int ClearLineSet(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return 0;
    resbuf* data = entity->xData(kLineSetApp);
    if (data) {
        RegisterAppName(kLineSetApp);
        resbuf* empty = acutBuildList(1001, kLineSetApp, 0);
        entity->setXData(empty);
        acutRelRb(empty);
        acutRelRb(data);
    }
    entity->close();
    return 1;
}

int AttachXData(AcDbObjectId id, const resbuf* xdata) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return 0;
    int attached = 0;
    if (xdata && xdata->restype == 1001 && xdata->resval.rstring) {
        AcDbDatabase* database = entity->database();
        AcDbRegAppTable* apps = nullptr;
        bool registered = false;
        if (database && database->getRegAppTable(apps, AcDb::kForRead) == Acad::eOk) {
            registered = apps->has(xdata->resval.rstring);
            apps->close();
        }
        if (!registered) registered = acdbRegApp(xdata->resval.rstring) == RTNORM;
        if (registered && entity->setXData(xdata) == Acad::eOk) attached = 1;
    }
    entity->close();
    return attached;
}
