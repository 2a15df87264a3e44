#include "draftcmd/parts/steel/steel_weight.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftlib/number_text.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr const wchar_t* kStandardPartApp = L"NUTGB";
constexpr const wchar_t* kAngleName = L"热轧等边角钢";
constexpr const wchar_t* kAngleCode = L"GB/T 9787-1988";

bool SameText(const wchar_t* a, const wchar_t* b) {
    for (; *a && *b; ++a, ++b)
        if (std::towlower(*a) != std::towlower(*b)) return false;
    return *a == *b;
}

// The first item after the application name, when it is a 1000 text equal (any case)
// to the value.
bool FirstTextIs(const ads_name entity, const wchar_t* app, const wchar_t* value) {
    resbuf* xdata = GetXDataOf(entity, app);
    bool equal = false;
    if (xdata && xdata->rbnext && xdata->rbnext->rbnext) {
        const resbuf* first = xdata->rbnext->rbnext;
        equal = first->restype == 1000 && SameText(first->resval.rstring, value);
    }
    acutRelRb(xdata);
    return equal;
}

std::wstring NumberText(double value) { return TrimNumberText(FixedPointText(value).c_str()).GetString(); }

// The values an angle main view is weighed from, taken from its side1 entity.
struct AngleWeighing {
    double length = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double thickness = 0.0;
    double massPerMetre = 0.0;
};

// Reads items 1 to 4 and 8 of psteel_angle_data; false when fewer than ten items follow
// the application name or an item is not a real.
bool ReadAngleData(const ads_name entity, AngleWeighing& out) {
    resbuf* xdata = GetXDataOf(entity, kAngleSectionDataApp);
    const resbuf* items[10] = {};
    int count = 0;
    for (const resbuf* rb = xdata && xdata->rbnext ? xdata->rbnext->rbnext : nullptr; rb && count < 10;
         rb = rb->rbnext) {
        if (rb->restype == 1001) break;
        items[count++] = rb;
    }
    bool complete = count == 10;
    for (int i : {1, 2, 3, 4, 8}) complete = complete && items[i]->restype == 1040;
    if (complete) {
        out.length = items[1]->resval.rreal;
        out.b1 = items[2]->resval.rreal;
        out.b2 = items[3]->resval.rreal;
        out.thickness = items[4]->resval.rreal;
        out.massPerMetre = items[8]->resval.rreal;
    }
    acutRelRb(xdata);
    return complete;
}

// A LINE's length from its start and end points; false for other entities.
bool LineLength(const ads_name entity, double& length) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* type = list;
    while (type && type->restype != 0) type = type->rbnext;
    const resbuf* start = list;
    while (start && start->restype != 10) start = start->rbnext;
    const resbuf* end = list;
    while (end && end->restype != 11) end = end->rbnext;
    const bool line = type && start && end && SameText(type->resval.rstring, L"LINE");
    if (line) {
        const double dx = end->resval.rpoint[0] - start->resval.rpoint[0];
        const double dy = end->resval.rpoint[1] - start->resval.rpoint[1];
        const double dz = end->resval.rpoint[2] - start->resval.rpoint[2];
        // hypot: the squares of a length near the largest real would overflow to inf.
        length = std::hypot(dx, dy, dz);
    }
    acutRelRb(list);
    return line;
}

bool IsBlockReference(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* type = list;
    while (type && type->restype != 0) type = type->rbnext;
    const bool insert = type && SameText(type->resval.rstring, L"INSERT");
    acutRelRb(list);
    return insert;
}

// Makes sure the application is in the APPID table; false after the message when it
// cannot be registered.
bool EnsureApp(const wchar_t* app) {
    resbuf* found = acdbTblSearch(L"APPID", app, 0);
    if (found) {
        acutRelRb(found);
        return true;
    }
    if (acdbRegApp(app) == RTNORM) return true;
    acutPrintf(L"Can't register XDATA for %s.", app);
    return false;
}

}  // namespace

int ComputeAngleSteelWeight(const ads_name reference, std::wstring& name, double& weight) {
    if (!IsBlockReference(reference)) return 0;
    if (!FirstTextIs(reference, kSteelPartIdApp, kAngleSteelMain)) return 0;
    ads_name entity;
    if (!get_blk_subent(reference, entity, 0)) return 0;
    AngleWeighing angle;
    bool found = false;
    do {
        found = FirstTextIs(entity, kSteelSideTypeApp, L"side1") && ReadAngleData(entity, angle);
    } while (!found && acdbEntNext(entity, entity) == RTNORM);
    if (!found) return 0;
    double measured = 0.0;
    if (LineLength(entity, measured) && std::fabs(measured - angle.length) >= 1e-4) angle.length = measured;
    name = std::wstring(kAngleName) + L" " + NumberText(angle.b1) + L"×" + NumberText(angle.b2) + L"×" +
           NumberText(angle.thickness) + L"\u2014" + NumberText(angle.length);
    weight = angle.massPerMetre * angle.length / 1000.0;
    return 1;
}

int Zrv_Upd_Steel_Weight() {
    if (!EnsureApp(kSteelPartIdApp)) return RTNORM;
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", -3, 1001, kSteelPartIdApp, 0);
    ads_name selection;
    const bool selected = acedSSGet(L"x", nullptr, nullptr, filter, selection) == RTNORM;
    acutRelRb(filter);
    if (!selected) return RTNORM;
    int32_t count = 0;
    acedSSLength(selection, &count);
    if (count > 0 && EnsureApp(kStandardPartApp)) {
        for (int32_t i = 0; i < count; ++i) {
            ads_name reference;
            if (acedSSName(selection, i, reference) != RTNORM) continue;
            std::wstring name;
            double weight = 0.0;
            if (!ComputeAngleSteelWeight(reference, name, weight)) continue;
            if (!std::isfinite(weight)) {
                // A mass and length whose product no real holds: no weight is better than "inf".
                acutPrintf(L"\n%ls的重量超出数值范围，未写入。", name.c_str());
                continue;
            }
            const std::wstring weightText = NumberText(weight);
            resbuf* data = acutBuildList(-3, 1001, kStandardPartApp, 1070, 1000, 1000, name.c_str(), 1000, kAngleCode,
                                         1000, weightText.c_str(), 1000, weightText.c_str(), 1000, L"1", 1000, L"1", 0);
            AppendXData(reference, data);
        }
    }
    acedSSFree(selection);
    return RTNORM;
}
