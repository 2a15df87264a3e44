// Collecting, merging, deleting, redrawing and filtering selection sets.
#include "lispkit/selection_sets_kit.h"

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "ed/temp_graphics.h"

namespace {

std::wstring TypeOfEntity(const ads_name entity, bool& readable) {
    resbuf* list = acdbEntGet(entity);
    readable = list != nullptr;
    std::wstring type;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if ((rb->restype == 0 || rb->restype == RTDXF0) && rb->resval.rstring) {
            type = rb->resval.rstring;
            break;
        }
    if (list) acutRelRb(list);
    return type;
}

bool IsType(const std::wstring& type, const ACHAR* wanted) { return _wcsicmp(type.c_str(), wanted) == 0; }

// Steps from current over the entities up to and including the first of the end type.
void SkipThrough(ads_name current, const ACHAR* endType) {
    ads_name next;
    while (acdbEntNext(current, next) == RTNORM) {
        ads_name_set(next, current);
        bool readable = false;
        if (IsType(TypeOfEntity(current, readable), endType)) return;
    }
}

}  // namespace

int SelectEntitiesAfter(const ads_name mark, ads_name selectionSet) {
    if (ads_name_nil(mark)) {
        if (acedSSGet(L"x", nullptr, nullptr, nullptr, selectionSet) != RTNORM)
            acedSSAdd(nullptr, nullptr, selectionSet);
        return 1;
    }
    acedSSAdd(nullptr, nullptr, selectionSet);
    ads_name current, next;
    ads_name_set(mark, current);
    while (acdbEntNext(current, next) == RTNORM) {
        bool readable = false;
        std::wstring type = TypeOfEntity(current, readable);
        if (readable && IsType(type, L"POLYLINE")) {
            SkipThrough(current, L"SEQEND");
            continue;
        }
        if (readable && IsType(type, L"BLOCK")) {
            SkipThrough(current, L"ENDBLK");
            continue;
        }
        acedSSAdd(next, selectionSet, selectionSet);
        ads_name_set(next, current);
    }
    return 1;
}

std::array<int64_t, 2> GetEntitiesAfter(const ads_name mark) {
    ads_name set;
    SelectEntitiesAfter(mark, set);
    return {set[0], set[1]};
}

int AddSelSetTo(const ads_name destination, const ads_name source) {
    int32_t length = 0;
    if (acedSSLength(source, &length) != RTNORM) return 0;
    ads_name result;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(source, i, entity) == RTNORM) acedSSAdd(entity, destination, result);
    }
    return 1;
}

std::array<int64_t, 2> MergeSelSetAndReturn(const ads_name destination, const ads_name source) {
    AddSelSetTo(destination, source);
    acedRetName(destination, RTPICKS);
    return {destination[0], destination[1]};
}

int DeleteSelSetEntities(const ads_name selectionSet) {
    int32_t length = 0;
    int status = acedSSLength(selectionSet, &length);
    if (status != RTNORM) return status;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(selectionSet, i, entity) == RTNORM) acdbEntDel(entity);
    }
    return length;
}

int RedrawSelSet(const ads_name selectionSet, int mode) {
    int32_t length = 0;
    int status = acedSSLength(selectionSet, &length);
    if (status != RTNORM) return status;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(selectionSet, i, entity) == RTNORM) acedRedraw(entity, mode);
    }
    return length;
}

int RemoveDimensionsFromSelSet(const ads_name selectionSet) {
    int32_t length = 0;
    int status = acedSSLength(selectionSet, &length);
    if (status != RTNORM) return status;
    for (int32_t i = 0; i < length;) {
        ads_name entity;
        bool readable = false;
        if (acedSSName(selectionSet, i, entity) == RTNORM && IsType(TypeOfEntity(entity, readable), L"DIMENSION")) {
            acedSSDel(entity, selectionSet);
            --length;
            i = 0;
            continue;
        }
        ++i;
    }
    return length;
}

void EraseSelSet(const ads_name selectionSet) {
    if (ads_name_nil(selectionSet)) return;
    // Only the members still in the drawing go to ERASE: members that an earlier erase or
    // explode took away are no selection the command can take.
    ads_name live;
    acedSSAdd(nullptr, nullptr, live);
    int32_t length = 0;
    if (acedSSLength(selectionSet, &length) == RTNORM)
        for (int32_t i = 0; i < length; ++i) {
            ads_name entity;
            if (acedSSName(selectionSet, i, entity) != RTNORM) continue;
            if (resbuf* list = acdbEntGet(entity)) {
                acutRelRb(list);
                acedSSAdd(entity, live, live);
            }
        }
    int32_t liveLength = 0;
    if (acedSSLength(live, &liveLength) == RTNORM && liveLength > 0)
        acedCommandS(RTSTR, L"_erase", RTPICKS, live, RTSTR, L"", RTNONE);
    acedSSFree(live);
    acedSSFree(selectionSet);
}
