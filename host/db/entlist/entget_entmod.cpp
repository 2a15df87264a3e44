// acdbEntGet, acdbEntGetX and acdbEntMod: entity lists through the objects' own DXF
// routines.
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/proxy_entity.h"
#include "db/entlist/list_support.h"
#include "db/files/dxf_file.h"
#include "db/files/proxy_graphics_groups.h"
#include "db/filers/dxf_group_filer.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/xdata.h"
#include "win/case_fold.h"

namespace {
// A proxy read from a DXF file answers with its original groups: group 0 is its original
// DXF name, the groups kept follow (handles of other objects are left out: they are not
// resolved). False for other objects and for proxy records (ACAD_PROXY_ENTITY).
bool writeOriginalGroups(const AcDbObject* object, DxfGroupFiler& filer) {
    const auto* proxy = AcDbProxyEntity::cast(object);
    if (!proxy || proxy->hostOriginalDxf().empty() || hostIsProxyRecordText(proxy->hostOriginalDxf())) return false;
    ACHAR* dxfName = proxy->originalDxfName();
    ACHAR* className = proxy->originalClassName();
    const std::wstring name = dxfName && *dxfName ? dxfName : className ? className : L"";
    acutDelString(dxfName);
    acutDelString(className);
    filer.writeObjectId(AcDb::kDxfEnd, object->objectId());
    filer.writeString(AcDb::kDxfStart, name.c_str());
    for (DxfGroup& group : hostDxfGroupsOfText(proxy->hostOriginalDxf())) {
        if (group.kind == ResbufValueKind::Name) continue;
        filer.appendGroup(std::move(group));
    }
    return true;
}

resbuf* listOf(const ads_name ent, const resbuf* apps, bool withXData) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, idFromName(ent), AcDb::kForRead) != Acad::eOk) return nullptr;
    DxfGroupFiler filer(object->database(), true);
    if (!writeOriginalGroups(object, filer)) writeObjectList(object, filer);
    resbuf* list = filer.toResbufs();
    if (withXData && apps) {
        resbuf* xdata = xdataSelectApps(object->hostXDataChain(), apps);
        if (xdata) {
            resbuf* tail = list;
            while (tail && tail->rbnext) tail = tail->rbnext;
            resbuf* marker = acutNewRb(-3);
            marker->rbnext = xdata;
            if (tail) tail->rbnext = marker; else list = marker;
        }
    }
    object->close();
    return list;
}
}  // namespace

resbuf* acdbEntGet(const ads_name ent) { return listOf(ent, nullptr, false); }

resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps) { return listOf(ent, apps, true); }

int acdbEntMod(const resbuf* list) {
    const resbuf* nameItem = nullptr;
    const resbuf* typeItem = nullptr;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == -1 && !nameItem) nameItem = rb;
        if ((rb->restype == 0 || rb->restype == RTDXF0) && !typeItem) typeItem = rb;
        if (rb->restype == -3) break;
    }
    if (!nameItem) return RTERROR;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, idFromName(nameItem->resval.rlname), AcDb::kForWrite) != Acad::eOk) return RTERROR;
    if (typeItem && typeItem->resval.rstring && !winEqualNoCase(typeItem->resval.rstring, dxfNameOf(object))) {
        object->close();
        return RTERROR;
    }

    // The object's groups (without -1 and 0) and the extended-data tail.
    DxfGroupFiler filer(object->database(), true);
    const resbuf* xdata = loadListGroups(list, object, filer);

    // A failed change leaves the object as it was.
    DwgTapeFiler before(AcDb::kUndoFiler, object->database());
    object->dwgOutFields(&before);
    Acad::ErrorStatus es = xdata ? xdataCheckApps(xdata, object->database()) : Acad::eOk;
    if (es == Acad::eOk) es = object->dxfInFields(&filer);
    if (es == Acad::eOk && xdata) es = object->setXData(xdata);
    if (es != Acad::eOk) {
        before.rewind();
        object->dwgInFields(&before);
        object->close();
        return RTERROR;
    }
    object->close();
    return RTNORM;
}
