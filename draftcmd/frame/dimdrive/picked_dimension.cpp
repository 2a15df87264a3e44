/*
 * Turns a user's pick into the numbers a drive works with. PickDimension asks for an entity and
 * classifies it by its data list, and PickLinearDimension narrows that to rotated and aligned
 * dimensions before ReadLinearDimension fills the pick. The result's kind must be checked first,
 * since the entity name and the pick are filled only on the way to Picked. Data lists are released
 * before each function returns, so what leaves here is copied out of them.
 */
#include "draftcmd/frame/dimdrive/picked_dimension.h"

#include <cmath>

#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/drive_geometry.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

bool DriveTextsInEnglish() {
    const auto language = lispkit::SymbolText(L"zrv_Language");
    return language && winEqualNoCase(*language, L"English");
}

namespace {

// A missing group gives the origin, not an error, so a caller cannot tell it from a real point at
// 0,0,0.
AcGePoint3d PointIn(resbuf* list, int code) {
    const resbuf* item = FindResbufByCode(list, code);
    return item ? AcGePoint3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2])
                : AcGePoint3d();
}

}  // namespace

DimensionPickResult PickDimension(const wchar_t* prompt, bool english, ads_name entity) {
    DimensionPickResult result;
    ads_point picked;
    // A cancelled or empty pick returns with the initial NoPick and prints nothing.
    if (acedEntSel(prompt, entity, picked) != RTNORM) return result;
    resbuf* list = acdbEntGet(entity);
    const resbuf* type = FindResbufByCode(list, 0);
    const resbuf* kind = FindResbufByCode(list, 70);
    if (!type || !type->resval.rstring || !winEqualNoCase(type->resval.rstring, L"DIMENSION")) {
        acutPrintf(DriveText(english, L"\n没有选择尺寸。", L"\n You don't select dimension."));
        result.kind = DimensionPickResult::NotDimension;
    } else {
        result.kind = DimensionPickResult::Picked;
        // The bits above the low five are flags: 160 (128 + 32) gives type 0, rotated, and 161
        // gives type 1, aligned. Without group 70 the type is -1, which matches no dimension type.
        result.type = kind ? (kind->resval.rint & 31) : -1;
    }
    acutRelRb(list);
    return result;
}

// Does not test the entity type; PickLinearDimension does that beforehand. On false the pick is
// left as it was.
bool ReadLinearDimension(const ads_name entity, LinearDimensionPick& pick) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return false;
    ads_name_set(entity, pick.entity);
    const resbuf* kind = FindResbufByCode(list, 70);
    const resbuf* rotation = FindResbufByCode(list, 50);
    const resbuf* text = FindResbufByCode(list, 1);
    pick.linePoint = PointIn(list, 10);
    pick.origin1 = PointIn(list, 13);
    pick.origin2 = PointIn(list, 14);
    // Only a rotated dimension takes its direction from group 50, in radians, with 0 when the
    // group is absent. Otherwise the line runs parallel to the two origins, from the first to the
    // second.
    const bool rotated = kind && (kind->resval.rint & 31) == 0;
    pick.direction = rotated ? (rotation ? rotation->resval.rreal : 0.0)
                             : std::atan2(pick.origin2.y - pick.origin1.y, pick.origin2.x - pick.origin1.x);
    pick.overrideText = text && text->resval.rstring ? text->resval.rstring : L"";
    acutRelRb(list);
    // The extension lines run at right angles to the dimension line, so each foot is where the
    // perpendicular through an origin meets it. Origins (0,0) and (40,20) with rotation 0 and a
    // line at y = -10 give feet (0,-10) and (40,-10) and the value 40; an aligned dimension of the
    // same origins would give 44.72.
    const double across = pick.direction + 3.14159265358979323846 / 2;
    IntersectDirectedLines(pick.linePoint, pick.direction, pick.origin1, across, pick.foot1);
    IntersectDirectedLines(pick.linePoint, pick.direction, pick.origin2, across, pick.foot2);
    pick.value = std::hypot(pick.foot2.x - pick.foot1.x, pick.foot2.y - pick.foot1.y);
    return true;
}

DimensionPickResult PickLinearDimension(const wchar_t* prompt, bool english, LinearDimensionPick& pick) {
    ads_name entity;
    DimensionPickResult result = PickDimension(prompt, english, entity);
    if (result.kind != DimensionPickResult::Picked) return result;
    if (result.type != 0 && result.type != 1) {
        result.kind = DimensionPickResult::OtherType;
        return result;
    }
    ReadLinearDimension(entity, pick);
    return result;
}
