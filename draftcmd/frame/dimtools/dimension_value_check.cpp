/*
 * Finds dimensions whose typed text disagrees with what they measure and points at each with a
 * line. CheckDimensionValues goes through the whole drawing and collects the text points first,
 * then asks for a reference point and draws a line from it to each of them. Each line is tagged
 * with extended data under one application name, and EraseDimensionCheckMarks finds the lines
 * again by that tag alone, so both commands depend on the same name.
 */
#include "draftcmd/frame/dimtools/dimension_value_check.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/picked_dimension.h"
#include "draftlib/entity_access.h"
#include "draftlib/table_queries.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

constexpr const wchar_t* kCheckApp = L"ZrvDimValueCheck";

// The text point of a rotated or aligned dimension whose override is no plain number or
// not its measured value; false for the others.
bool NeedsMark(const ads_name dimension, AcGePoint3d& textPoint) {
    EntityData data(dimension);
    const int type = data.integer(70) & 0x1F;
    if (type != 0 && type != 1) return false;
    LinearDimensionPick dim;
    // Without an override the dimension shows its measured value and cannot disagree with it.
    if (!ReadLinearDimension(dimension, dim) || dim.overrideText.empty()) return false;
    bool plain = true;
    for (wchar_t c : dim.overrideText) plain = plain && (std::iswdigit(c) || c == L'.');
    const double shown = std::wcstod(dim.overrideText.c_str(), nullptr);
    textPoint = data.point(11);
    // For a measured 25, the text "25" passes and "25.1" is marked. "25H7" is marked too, although
    // its number agrees, because it is not made of digits and points only.
    return !plain || std::fabs(shown - dim.value) >= 1e-4;
}

}  // namespace

int CheckDimensionValues() {
    const bool english = DriveTextsInEnglish();
    const wchar_t* noDimension = DriveText(english, L"\n图形中没有尺寸。", L"\nThis drawing has no dimension.");
    resbuf* filter = acutBuildList(RTDXF0, L"Dimension", 0);
    ads_name selection;
    const bool selected = acedSSGet(L"X", nullptr, nullptr, filter, selection) == RTNORM;
    acutRelRb(filter);
    if (!selected) {
        acutPrintf(noDimension);
        acedRetVoid();
        return RTNORM;
    }
    int32_t count = 0;
    acedSSLength(selection, &count);
    if (count == 0) acutPrintf(noDimension);
    std::vector<AcGePoint3d> marks;
    for (int32_t i = 0; i < count; ++i) {
        ads_name entity;
        acedSSName(selection, i, entity);
        resbuf* list = acdbEntGet(entity);
        acutRelRb(list);
        if (!list) {
            acutPrintf(DriveText(english, L"\n没有选择尺寸。", L"\n You don't select dimension."));
            acedSSFree(selection);
            acedRetVoid();
            return RTNORM;
        }
        AcGePoint3d text;
        if (NeedsMark(entity, text)) marks.push_back(text);
    }
    acedSSFree(selection);
    ads_point reference;
    // Asked even when nothing was collected. Enter or a cancel ends here, before anything is drawn
    // or registered.
    if (acedGetPoint(nullptr, DriveText(english, L"\n请点取参考点，回车退出：", L"\nPlease pick reference point, press Enter to return:"),
                     reference) != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    // The host accepts extended data only under a registered application name, so this has to come
    // before the first line is tagged.
    RegisterAppName(kCheckApp);
    BeginLispCommand();
    for (const AcGePoint3d& p : marks) {
        const ads_point to = {p.x, p.y, p.z};
        CmdLine(reference, to);
        ads_name line;
        // The line just drawn is the newest entity, which is how it is reached for tagging.
        acdbEntLast(line);
        SetXData(line, acutBuildList(1001, kCheckApp, 1070, 1, 0));
    }
    EndLispCommand();
    return RTNORM;
}

int EraseDimensionCheckMarks() {
    // The filter matches entities that carry data of this application, whatever their type or
    // layer.
    resbuf* filter = acutBuildList(-3, 1001, kCheckApp, 0);
    ads_name selection;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, selection) == RTNORM;
    acutRelRb(filter);
    if (found) EraseSelSet(selection);
    acedRetVoid();
    return RTNORM;
}

// Brings the angle into the range from 0 up to but not including 360 by whole turns: -90° gives
// 270° and 900° gives 180°. Values within 1e-6 of a full turn from above zero, such as 360°
// itself, give 0.
double RadiansToDegrees360(double angle) {
    double degrees = angle * 180.0 / 3.14159265358979323846;
    if (std::fabs(degrees) < 1e-6) return 0.0;
    if (degrees > 0) {
        while (degrees > 360.0 || std::fabs(degrees - 360.0) < 1e-6) degrees -= 360.0;
    } else {
        while (degrees < 0) degrees += 360.0;
    }
    return std::fabs(degrees) < 1e-6 ? 0.0 : degrees;
}
