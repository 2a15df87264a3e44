// Picks and selections through the host's prompts and crossing polygons.
#include "annocore/frame/selection_helpers.h"

#include <numbers>
#include <string>

#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "db/entlist/entity_lists.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBandViews = 0.005;
constexpr size_t kTypeNameChars = 103;

// A crossing-polygon selection of entities of the type through the four corners.
void selectCrossing(const AcGePoint3d (&corners)[4], const wchar_t* typeName, ads_name selection) {
    resbuf* polygon = nullptr;
    resbuf* last = nullptr;
    for (const AcGePoint3d& corner : corners) {
        const double point[3] = {corner.x, corner.y, corner.z};
        resbuf* item = acutBuildList(RT3DPOINT, point, 0);
        if (!item) {
            acutRelRb(polygon);
            return;
        }
        (last ? last->rbnext : polygon) = item;
        last = item;
    }
    const std::wstring type = std::wstring(typeName ? typeName : L"").substr(0, kTypeNameChars);
    resbuf* filter = acutBuildList(RTDXF0, type.c_str(), 0);
    acedSSGet(L"CP", polygon, nullptr, filter, selection);
    acutRelRb(filter);
    acutRelRb(polygon);
}

}  // namespace

AcDbObjectId PickEntityId(const wchar_t* prompt, AcDbObjectId& id) {
    id = AcDbObjectId();
    ads_name entity;
    ads_point point;
    if (acedEntSel(prompt, entity, point) == RTNORM) acdbGetObjectId(id, entity);
    return id;
}

int SelectWithPrompt(const wchar_t* prompt, ads_name selection) {
    const ACHAR* prompts[2] = {prompt, L""};
    return acedSSGet(L":$", prompts, nullptr, nullptr, selection) == RTNORM ? 1 : 0;
}

void SelectAroundPoint(const AcGePoint3d& point, const wchar_t* typeName, ads_name selection) {
    const double s = kBandViews * GetViewSize();
    AcGePoint3d c[4];
    AcGePoint3d right;
    PolarPoint(point, 0, s, right);
    PolarPoint(right, -kPi / 2, s, c[0]);
    PolarPoint(c[0], kPi / 2, 2 * s, c[1]);
    PolarPoint(c[1], kPi, 2 * s, c[2]);
    PolarPoint(c[2], -kPi / 2, 2 * s, c[3]);
    selectCrossing(c, typeName, selection);
}

void SelectAlongSegment(const AcGePoint3d& p1, const AcGePoint3d& p2, const wchar_t* typeName, ads_name selection) {
    const double s = kBandViews * GetViewSize();
    const double a = AngleOfForward(p1, p2);
    AcGePoint3d c[4];
    AcGePoint3d behind;
    AcGePoint3d ahead;
    PolarPoint(p1, a + kPi, s, behind);
    PolarPoint(behind, a - kPi / 2, s, c[0]);
    PolarPoint(c[0], a + kPi / 2, 2 * s, c[1]);
    PolarPoint(p2, a, s, ahead);
    PolarPoint(ahead, a + kPi / 2, s, c[2]);
    PolarPoint(c[2], a - kPi / 2, 2 * s, c[3]);
    selectCrossing(c, typeName, selection);
}

void MergeSelectionSets(const ads_name from, ads_name into) {
    int32_t length = 0;
    if (acedSSLength(from, &length) != RTNORM) return;
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        if (acedSSName(from, i, member) != RTNORM) continue;
        if (acedSSMemb(member, into) != RTNORM) acedSSAdd(member, into, into);
    }
}
