// Entity queries over entity lists and opened objects.
#include "draftlib/entity_queries.h"

#include "db/db_entity.h"
#include "db/db_extents.h"
#include "db/db_object.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/sysvar_access.h"
#include "ge/linear_ent3d.h"

void GetEntityTypeName(CString& typeName, const ads_name entity) {
    typeName.Empty();
    resbuf* data = acdbEntGet(entity);
    GetResbufString(data, 0, typeName);
    acutRelRb(data);
}

void GetEntityHandle(CString& handle, const ads_name entity) {
    resbuf* data = acdbEntGet(entity);
    if (!data) {
        handle = L"0";
        return;
    }
    GetResbufString(data, 5, handle);
    acutRelRb(data);
}

void SetEntityHidden(const ads_name entity, int hidden) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return;
    AcDbEntity* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk || !object) return;
    object->setVisibility(hidden ? AcDb::kInvisible : AcDb::kVisible);
    object->close();
}

int GetEntityExtents(const ads_name entity, AcGePoint3d& lower, AcGePoint3d& upper) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return RTNONE;
    AcDbEntity* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || !object) return RTNONE;
    AcDbExtents extents;
    Acad::ErrorStatus es = object->getGeomExtents(extents);
    object->close();
    if (es != Acad::eOk || !extents.isValid()) return RTNONE;
    lower = extents.minPoint();
    upper = extents.maxPoint();
    return RTNORM;
}

int GetInsertMatrix(const ads_name entity, AcGeMatrix3d& matrix) {
    resbuf* data = acdbEntGet(entity);
    CString kind;
    GetResbufString(data, 0, kind);
    if (!data || kind.CompareNoCase(L"INSERT") != 0) {
        acutRelRb(data);
        return RTERROR;
    }
    AcGePoint3d insertion;
    double rotation = 0, sx = 1, sy = 1, sz = 1;
    GetResbufPoint(data, 10, insertion);
    GetResbufReal(data, 50, rotation);
    GetResbufReal(data, 41, sx);
    GetResbufReal(data, 42, sy);
    GetResbufReal(data, 43, sz);
    acutRelRb(data);
    AcGeVector3d along;
    GetAngleVector(along, rotation);
    AcGeVector3d across = along.rotatedBy(DegToRad(90), AcGeVector3d::kZAxis);
    // The axes carry the scales, so the matrix maps block units to drawing units.
    matrix.setCoordSystem(insertion, along * sx, across * sy, AcGeVector3d(0, 0, sz));
    return RTNORM;
}

int GetBlockEntityHandles(CString blockName, ads_name firstEntity, CStringArray& handles) {
    handles.RemoveAll();
    resbuf* record = acdbTblSearch(L"BLOCK", blockName, 0);
    resbuf* first = FindResbuf(record, -2);
    if (!first) {
        acutRelRb(record);
        return RTERROR;
    }
    ads_name_set(first->resval.rlname, firstEntity);
    acutRelRb(record);
    ads_name current, next;
    ads_name_set(firstEntity, current);
    for (;;) {
        CString handle;
        resbuf* data = acdbEntGet(current);
        if (GetResbufString(data, 5, handle) && !handle.IsEmpty()) handles.Add(handle);
        acutRelRb(data);
        if (acdbEntNext(current, next) != RTNORM) break;
        ads_name_set(next, current);
    }
    return RTNORM;
}

void ApplyOrthoMode(const AcGePoint3d& base, AcGePoint3d& point) {
    int ortho = 0;
    if (GetSysVarInt(L"ORTHOMODE", ortho) != RTNORM || ortho != 1) return;
    AcGePoint3d xDir(1, 0, 0), yDir(0, 1, 0);
    GetSysVarPoint(L"UCSXDIR", xDir);
    GetSysVarPoint(L"UCSYDIR", yDir);
    AcGePoint3d onX = AcGeLine3d(base, xDir.asVector()).closestPointTo(point);
    AcGePoint3d onY = AcGeLine3d(base, yDir.asVector()).closestPointTo(point);
    point = point.distanceTo(onX) < point.distanceTo(onY) ? onX : onY;
}

double GetTextStyleWidth(CString style) {
    resbuf* record = acdbTblSearch(L"STYLE", style, 0);
    double width = 1.0;
    if (record && !GetResbufReal(record, 41, width)) width = 1.0;
    acutRelRb(record);
    return width;
}
