// The arguments of an annotation made from LISP, and its append with its name handed back.
#include "annocore/commands/created_annotation.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/space_append.h"
#include "db/entlist/entity_lists.h"

const resbuf* RequiredArguments() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        acedRetNil();
    }
    return args;
}

int NothingCreated() {
    acedRetNil();
    return RTNONE;
}

int AppendCreatedAnnotation(CZRVDimEntity* annotation, bool reportSuccess, bool nameInList) {
    bool deleted = false;
    // Arguments far out of range can leave infinite or undefined numbers in the
    // computed points: such an annotation is not added.
    if (!annotation->HoldsDrawableValues()) {
        delete annotation;
        acutPrintf(L"\nappend error");
        return NothingCreated();
    }
    if (AppendToCurrentSpace(annotation, deleted) != 1) {
        if (!deleted) delete annotation;
        acutPrintf(L"\nappend error");
        return NothingCreated();
    }
    const AcDbObjectId id = annotation->objectId();
    annotation->close();
    if (reportSuccess) acutPrintf(L"\nappend success");
    ads_name name;
    acdbGetAdsName(name, id);
    if (!nameInList) {
        acedRetName(name, RTENAME);
        return RTNORM;
    }
    resbuf* list = acutBuildList(RTENAME, name, 0);
    acedRetList(list);
    acutRelRb(list);
    return RTNORM;
}
