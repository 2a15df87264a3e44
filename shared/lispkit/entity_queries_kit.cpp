// Marks, block stepping and transforms, shown linetype and colour, dimension values.
#include "lispkit/entity_queries_kit.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "ads/conversions.h"
#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring TypeOf(const resbuf* list) {
    for (; list; list = list->rbnext)
        if ((list->restype == 0 || list->restype == RTDXF0) && list->resval.rstring) return list->resval.rstring;
    return L"";
}

bool IsBlockHolder(const resbuf* list) {
    std::wstring type = TypeOf(list);
    return !_wcsicmp(type.c_str(), L"INSERT") || !_wcsicmp(type.c_str(), L"DIMENSION");
}

const resbuf* Group(const resbuf* list, int code) {
    for (; list; list = list->rbnext)
        if (list->restype == code) return list;
    return nullptr;
}

void PointOf(const resbuf* list, int code, ads_point out) {
    const resbuf* item = Group(list, code);
    for (int k = 0; k < 3; ++k) out[k] = item ? item->resval.rpoint[k] : 0.0;
}

// The layer table entry of the list's layer (released by the caller), or null.
resbuf* LayerEntry(const resbuf* list) {
    const resbuf* layer = Group(list, 8);
    return layer && layer->resval.rstring ? acdbTblSearch(L"layer", layer->resval.rstring, 0) : nullptr;
}

bool LayerLinetype(const resbuf* list, ACHAR* linetype) {
    resbuf* entry = LayerEntry(list);
    const resbuf* own = entry ? Group(entry, 6) : nullptr;
    bool found = own && own->resval.rstring;
    if (found) std::wcscpy(linetype, own->resval.rstring);
    if (entry) acutRelRb(entry);
    return found;
}

double AngleNearZero(double angle) { return std::fabs(angle - 2 * kPi) < 1e-4 ? 0.0 : angle; }

bool IsDimension(const resbuf* list) { return !_wcsicmp(TypeOf(list).c_str(), L"DIMENSION"); }

int Kind(const resbuf* list) {
    const resbuf* flags = Group(list, 70);
    return flags ? flags->resval.rint & 31 : 0;
}

// The intersection of the unbounded lines through a in direction da and b in direction db.
bool MeetAlong(const ads_point a, double da, const ads_point b, double db, ads_point result) {
    ads_point a2, b2;
    acutPolar(a, da, 1.0, a2);
    acutPolar(b, db, 1.0, b2);
    return acdbInters(a, a2, b, b2, 0, result) == RTNORM;
}

}  // namespace

int MarkLastEntity(ads_name mark) {
    ads_name_clear(mark);
    ads_name current;
    if (acdbEntLast(current) != RTNORM) return 1;
    ads_name next;
    while (acdbEntNext(current, next) == RTNORM) ads_name_set(next, current);
    ads_name_set(current, mark);
    return 1;
}

std::array<int64_t, 2> GetLastEntity() {
    ads_name mark;
    MarkLastEntity(mark);
    return {mark[0], mark[1]};
}

int get_blk_subent(const ads_name entity, ads_name result, int n) {
    resbuf* list = acdbEntGet(entity);
    if (!list) {
        acutPrintf(L"\nel is nil (get_blk_subent).");
        return 0;
    }
    const resbuf* blockName = Group(list, 2);
    resbuf* block = IsBlockHolder(list) && blockName ? acdbTblSearch(L"block", blockName->resval.rstring, 0) : nullptr;
    acutRelRb(list);
    const resbuf* first = block ? Group(block, -2) : nullptr;
    if (!first) {
        if (block) acutRelRb(block);
        return 0;
    }
    ads_name current;
    ads_name_set(first->resval.rlname, current);
    acutRelRb(block);
    for (int step = 0; step < n; ++step) {
        ads_name next;
        if (acdbEntNext(current, next) != RTNORM) return 0;
        ads_name_set(next, current);
    }
    ads_name_set(current, result);
    return 1;
}

int GetInsertTransform(const ads_name entity, ads_matrix matrix) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return 0;
    if (!IsBlockHolder(list)) {
        acutRelRb(list);
        return 0;
    }
    ads_point insertion, base = {0, 0, 0};
    PointOf(list, 10, insertion);
    const resbuf* rotation = Group(list, 50);
    double angle = rotation ? rotation->resval.rreal : 0.0;
    const resbuf* blockName = Group(list, 2);
    if (resbuf* block = blockName ? acdbTblSearch(L"block", blockName->resval.rstring, 0) : nullptr) {
        PointOf(block, 10, base);
        acutRelRb(block);
    }
    acutRelRb(list);

    ads_matrix rotate, translate;
    RotationMatrix4x4(angle, 2, rotate);
    SetIdentity4x4(translate);
    AddTranslation4x4(base, insertion, translate);
    Multiply4x4(translate, rotate, matrix);
    return 1;
}

int GetEntityLinetype(const resbuf* entityList, ACHAR* linetype) {
    const resbuf* own = Group(entityList, 6);
    if (own && own->resval.rstring && _wcsicmp(own->resval.rstring, L"bylayer") != 0) {
        std::wcscpy(linetype, own->resval.rstring);
        return 1;
    }
    return LayerLinetype(entityList, linetype) ? 1 : 0;
}

int GetEntityLinetypeByName(const ads_name entity, ACHAR* linetype) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return 0;
    const resbuf* own = Group(list, 6);
    int result = 1;
    if (own && own->resval.rstring) std::wcscpy(linetype, own->resval.rstring);
    else result = LayerLinetype(list, linetype) ? 1 : 0;
    acutRelRb(list);
    return result;
}

int GetEntityColor(const resbuf* entityList, int& color) {
    if (const resbuf* own = Group(entityList, 62)) {
        color = own->resval.rint;
        return 1;
    }
    resbuf* entry = LayerEntry(entityList);
    const resbuf* layerColor = entry ? Group(entry, 62) : nullptr;
    if (layerColor) color = layerColor->resval.rint;
    if (entry) acutRelRb(entry);
    return layerColor ? 1 : 0;
}

int DimensionAngleFromList(const resbuf* list, double& angle) {
    if (!IsDimension(list)) return 0;
    ads_point vertex, a, b, arc;
    if (Kind(list) == 5) {
        PointOf(list, 15, vertex);
        PointOf(list, 13, a);
        PointOf(list, 14, b);
        PointOf(list, 10, arc);
    } else {
        ads_point p13, p14, p15, p10;
        PointOf(list, 13, p13);
        PointOf(list, 14, p14);
        PointOf(list, 15, p15);
        PointOf(list, 10, p10);
        ads_point_set(p15, a);
        ads_point_set(p14, b);
        if (acdbInters(p13, p14, p15, p10, 0, vertex) != RTNORM)
            for (int k = 0; k < 3; ++k) vertex[k] = (p13[k] + p10[k]) / 2;
        PointOf(list, 16, arc);
    }
    double a1 = AngleNearZero(acutAngle(vertex, a));
    double a2 = AngleNearZero(acutAngle(vertex, b));
    double am = AngleNearZero(acutAngle(vertex, arc));
    if (a2 >= a1) angle = (a1 <= am && am <= a2) ? a2 - a1 : a1 - a2 + 2 * kPi;
    else angle = (a2 <= am && am <= a1) ? a1 - a2 : a2 - a1 + 2 * kPi;
    return 1;
}

int GetDimensionAngle(const ads_name entity, double& angle) {
    resbuf* list = acdbEntGet(entity);
    int result = list ? DimensionAngleFromList(list, angle) : 0;
    if (list) acutRelRb(list);
    if (!result) acutPrintf(L"\nNon't select dimension.");
    return result;
}

int DimensionMeasurementFromList(const resbuf* list, double& value) {
    if (!IsDimension(list)) return 0;
    ads_point p10, p13, p14, p15;
    PointOf(list, 10, p10);
    PointOf(list, 13, p13);
    PointOf(list, 14, p14);
    PointOf(list, 15, p15);
    switch (Kind(list)) {
    case 0: {
        const resbuf* rotation = Group(list, 50);
        double a = rotation ? rotation->resval.rreal : 0.0;
        ads_point x1, x2;
        if (!MeetAlong(p10, a, p13, a + kPi / 2, x1) || !MeetAlong(p10, a, p14, a + kPi / 2, x2)) return 0;
        value = acutDistance(x1, x2);
        return 1;
    }
    case 1: value = acutDistance(p13, p14); return 1;
    case 3:
    case 4: value = acutDistance(p10, p15); return 1;
    case 5: {
        double angle = 0;
        if (!DimensionAngleFromList(list, angle)) return 0;
        value = angle * 180.0 / kPi;
        return 1;
    }
    default: return 0;
    }
}

int GetDimensionMeasurement(const ads_name entity, double& value) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return 0;
    int result = DimensionMeasurementFromList(list, value);
    acutRelRb(list);
    return result;
}
