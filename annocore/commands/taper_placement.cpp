// Taper and slope symbols placed by a drag or made from LISP arguments.
#include "annocore/commands/taper_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"

namespace {

// A switch of the section: on unless the key holds 0; `missing` when there is no key.
int Switch(const PlacementSettings& settings, const wchar_t* key, int missing) {
    int value = missing;
    settings.Integer(key, value);
    return value != 0 ? 1 : 0;
}

bool HasText(const ZhuiDuParam& p) { return !p.sDim1.IsEmpty() || !p.sDim2.IsEmpty(); }

}  // namespace

ZhuiDuParam TaperDefaults(double scale) {
    ZhuiDuParam p;
    p.dDrawingScale = scale;
    p.dArrowSize = 2 * scale;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.iSymColor = 1;

    const PlacementSettings settings(L"ZhuiDu");
    p.iType = Switch(settings, L"Type", 0);
    settings.Integer(L"SymType", p.iSymType);
    p.iDimAngle = Switch(settings, L"AngleType", 1);
    p.iDimLine = Switch(settings, L"LineType", 1);
    p.iDimLineArrow = Switch(settings, L"ArrowType", 1);
    settings.TextOrEmpty(L"Dim1", p.sDim1);
    settings.TextOrEmpty(L"Dim2", p.sDim2);
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"A1", p.dArrowSize, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    settings.Integer(L"SymColor", p.iSymColor);
    settings.Real(L"Angle", p.dFaceAngle);
    if (p.iType == 1) {
        p.iDimAngle = 0;
        p.sDim2.Empty();
    }
    p.iFaceType = -1;
    return p;
}

int DragZDBZ() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        return RTNONE;
    }
    const PointArgument start = ReadPointArgument(args);
    if (start.type != RTPOINT) {
        acutPrintf(L"\n第一个参数类型错误");
        return RTNONE;
    }
    ZhuiDuParam p = TaperDefaults(KindDrawingScale(true));
    if (!HasText(p)) return RTNONE;
    p.ptBase0 = start.point;
    CZRVDimEntityJig jig(p);
    return DragWithOnePrompt(jig);
}

int zrv_CreateZhuiDu() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument start = ReadPointArgument(args);
    const PointArgument knee = start.type == RTPOINT ? ReadPointArgument(start.next) : PointArgument();
    if (knee.type != RTPOINT) return NothingCreated();
    const ZhuiDuParam p = TaperDefaults(KindDrawingScale(false));
    if (!HasText(p)) return NothingCreated();
    auto* symbol = new CZRVDimEntity();
    symbol->SetZhuiDuParam(p);
    symbol->SetZhuiDuPoints(start.point, knee.point);
    return AppendCreatedAnnotation(symbol);
}
