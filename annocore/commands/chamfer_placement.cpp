// Chamfer callouts placed by a drag or made from LISP arguments.
#include "annocore/commands/chamfer_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "shared/draftlib/plane_vectors.h"

DaoJiaoParam ChamferDefaults(double scale) {
    DaoJiaoParam p;
    p.dDrawingScale = scale;
    p.iFaceType = 0;
    p.iTextType = 0;
    p.iShape = 0;
    p.iAxis = 0;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dLength3 = scale;
    p.dTxtHeight = 3.5 * scale;
    p.dArrowSize = 2 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;

    const PlacementSettings settings(L"DaoJiao");
    settings.Integer(L"Type", p.iTextType);
    settings.Integer(L"LineType", p.iShape);
    settings.Integer(L"AxisType", p.iAxis);
    settings.Text(L"Head", p.sHead);
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"L3", p.dLength3, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    settings.Text(L"DimAngle", p.sAngle);
    settings.Text(L"DimLength", p.sLength);
    return p;
}

namespace {

bool HasLabel(const DaoJiaoParam& p) { return !p.sAngle.IsEmpty() || !p.sLength.IsEmpty(); }

int Refuse(const wchar_t* message) {
    acutPrintf(L"%s", message);
    return RTNONE;
}

}  // namespace

int DragDJBZ() {
    const resbuf* args = acedGetArgs();
    if (!args) return Refuse(L"\n无参数");
    const PointArgument first = ReadPointArgument(args);
    if (first.type != RTPOINT) return Refuse(L"\n第一个参数类型错误");
    if (!first.next) return Refuse(L"\n第二个参数不能为空");
    const PointArgument second = ReadPointArgument(first.next);
    if (second.type != RTPOINT) return Refuse(L"\n第二个参数类型错误");

    DaoJiaoParam p = ChamferDefaults(KindDrawingScale(true));
    if (!HasLabel(p)) return RTNONE;
    p.ptFaceStart = first.point;
    p.ptFaceEnd = second.point;
    GetMidPoint(p.ptBase0, first.point, second.point);
    CZRVDimEntityJig jig(p);
    return DragWithOnePrompt(jig);
}

int zrv_CreateDaoJiao() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument first = ReadPointArgument(args);
    const PointArgument second = first.type == RTPOINT ? ReadPointArgument(first.next) : PointArgument();
    if (second.type != RTPOINT) return NothingCreated();
    const PointArgument third = ReadPointArgument(second.next);
    const AcGePoint3d label = third.type == RTPOINT ? third.point : second.point + AcGeVector3d(10, 0, 0);

    DaoJiaoParam p = ChamferDefaults(KindDrawingScale(true));
    if (!HasLabel(p)) return NothingCreated();
    p.ptFaceStart = first.point;
    p.ptFaceEnd = second.point;
    auto* callout = new CZRVDimEntity();
    callout->SetDaoJiaoParam(p);
    callout->SetDaoJiaoPoints(first.point, label);
    return AppendCreatedAnnotation(callout);
}
