// Entity liveness, block transforms and extended data by entity name.
#include "draftlib/entity_access.h"

#include "ads/print.h"
#include "db/db_entity.h"
#include "rx/rx_class.h"
#include "db/db_object.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/table_queries.h"
#include "win/case_fold.h"

namespace {

void printMatrix(const AcGeMatrix3d& m) {
    for (int row = 0; row < 4; ++row)
        acutPrintf(L"\n%f,%f,%f,%f,", m.entry[row][0], m.entry[row][1], m.entry[row][2], m.entry[row][3]);
}

bool isPattern(const CString& name) { return name.FindOneOf(L"*?#@.~[]`,") >= 0; }

}  // namespace

int IsEntityAlive(const ads_name entity) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk || id.isNull()) return -1;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk || !object) return -1;
    int alive = object->isErased() ? 0 : 1;
    object->close();
    return alive;
}

int GetBlockTransformLib(const ads_name entity, AcGeMatrix3d& transform) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
    AcDbEntity* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || !object) return 0;
    int found = 0;
    if (winEqualNoCase(object->isA()->name(), L"AcDbBlockReference")) {
        transform = static_cast<AcDbBlockReference*>(object)->blockTransform();
        found = 1;
    }
    object->close();
    return found;
}

int GetBlockTransformAtOrigin(const ads_name entity, AcGeMatrix3d& transform) {
    AcGeMatrix3d block;
    if (!GetBlockTransformLib(entity, block)) return 0;
    AcGePoint3d insertion;
    AcDbObjectId id;
    AcDbBlockReference* reference = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    insertion = reference->position();
    reference->close();
    transform = AcGeMatrix3d::translation(AcGeVector3d(-insertion.x, -insertion.y, 0)) * block;
    printMatrix(block);
    printMatrix(transform);
    return 1;
}

resbuf* GetXData(const ads_name entity, CString appName) {
    if (!isPattern(appName)) RegisterAppName(appName);
    resbuf* apps = acutBuildList(RTSTR, appName.GetString(), 0);
    resbuf* data = acdbEntGetX(entity, apps);
    acutRelRb(apps);
    resbuf* before = data;
    while (before && before->rbnext && before->rbnext->restype != -3) before = before->rbnext;
    if (!before || !before->rbnext || !before->rbnext->rbnext) {
        acutRelRb(data);
        return nullptr;
    }
    resbuf* xdata = before->rbnext;
    before->rbnext = nullptr;
    acutRelRb(data);
    return xdata;
}

int SetXData(const ads_name entity, resbuf* xdata) {
    resbuf* appItem = FindResbuf(xdata, 1001);
    if (!appItem || !appItem->resval.rstring) return RTERROR;
    CString appName = appItem->resval.rstring;
    RegisterAppName(appName);
    // The data from its 1001 item on, without the marker.
    resbuf* items = xdata;
    if (xdata->restype == -3) {
        items = xdata->rbnext;
        xdata->rbnext = nullptr;
        acutRelRb(xdata);
    }

    resbuf* existing = GetXData(entity, appName);
    resbuf* data = nullptr;
    if (!existing) {
        data = acdbEntGet(entity);
        if (!data) {
            acutRelRb(items);
            return RTERROR;
        }
        resbuf* marker = acutNewRb(-3);
        marker->rbnext = items;
        GetLastResbuf(data)->rbnext = marker;
    } else {
        acutRelRb(existing);
        resbuf* all = acutBuildList(RTSTR, L"*", 0);
        data = acdbEntGetX(entity, all);
        acutRelRb(all);
        // The application's block: its 1001 item up to the next 1001 item or the end.
        resbuf* before = data;
        while (before && before->rbnext &&
               !(before->rbnext->restype == 1001 && winEqualNoCase(before->rbnext->resval.rstring, appName.str())))
            before = before->rbnext;
        if (!before || !before->rbnext) {
            acutRelRb(items);
            acutRelRb(data);
            return RTERROR;
        }
        resbuf* blockStart = before->rbnext;
        resbuf* blockLast = blockStart;
        while (blockLast->rbnext && blockLast->rbnext->restype != 1001) blockLast = blockLast->rbnext;
        resbuf* after = blockLast->rbnext;
        blockLast->rbnext = nullptr;
        acutRelRb(blockStart);
        before->rbnext = items;
        GetLastResbuf(items)->rbnext = after;
    }
    int status = acdbEntMod(data);
    acutRelRb(data);
    return status;
}
