// Assembly mark placement from LISP and the highest mark number of model space.
#include "annocore/commands/asm_mark_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

constexpr const wchar_t* kAsmMarkKind = L"_ZRV_REG_ASMMARK";

}  // namespace

AsmMarkParam AsmMarkDefaults(double scale) {
    AsmMarkParam p;
    p.dDrawingScale = scale;
    p.sClassName = L"<标准>";
    p.iDoRevNums = 1;
    p.iDoRevStyle = 1;
    p.iLine = 1;
    p.iOrder = 0;
    p.iArray = 0;
    p.iArrow = 1;
    p.dDistd = 1;
    p.dValueD = 7;
    p.dValueH = 10;
    p.dValuem = 1;
    p.dValuen = 1;
    p.dValues = 1;
    p.iTextColor = 0;
    p.iLineColor = 1;
    p.iLineHColor = 1;
    p.sTextStyle = L"standard";
    p.dTextHeight = 3.5;
    p.sDoRevDetail = L"1";
    p.sDoRevFormat = L"0";
    p.iClassColor = 1;

    const PlacementSettings settings(L"ASMMARK");
    settings.Text(L"ClassName", p.sClassName);
    settings.Integer(L"DoRevStyle", p.iDoRevStyle);
    settings.Integer(L"Line", p.iLine);
    settings.Integer(L"Order", p.iOrder);
    settings.Integer(L"Array", p.iArray);
    settings.Integer(L"Arrow", p.iArrow);
    settings.Real(L"Distd", p.dDistd, scale);
    settings.Real(L"ValueD", p.dValueD, scale);
    settings.Real(L"ValueH", p.dValueH, scale);
    settings.Real(L"Valuem", p.dValuem, scale);
    settings.Real(L"Valuen", p.dValuen, scale);
    settings.Real(L"Values", p.dValues, scale);
    settings.Integer(L"ClassColor", p.iClassColor);
    settings.Integer(L"TextColor", p.iTextColor);
    settings.Integer(L"LineColor", p.iLineColor);
    settings.Integer(L"LineHColor", p.iLineHColor);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Real(L"TextHeight", p.dTextHeight, scale);
    settings.Text(L"DoRevDetail", p.sDoRevDetail);
    settings.Text(L"Flag", p.sFlag);
    settings.Text(L"DoRevFormat", p.sDoRevFormat);
    settings.Integer(L"DoRevNumber", p.iDoRevNums);
    return p;
}

int DrageAsmMark() {
    AsmMarkParam p = AsmMarkDefaults(GetDrawingScaleAsk());
    ads_point start;
    if (acedGetPoint(nullptr, L"\n请点取标注引出位置<回车退出>:", start) != RTNORM) return RTNONE;
    p.ptBase0.set(start[0], start[1], start[2]);
    CZRVDimEntityJig jig(p);
    return DragWithOnePrompt(jig);
}

int zrv_GetMaxAsmMarkNumber() {
    int highest = 0;
    const bool walked = WalkModelSpaceAnnotations([&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kAsmMarkKind)) return;
        AsmMarkParam p;
        e->GetAsmMarkParam(p);
        if (p.iDoRevNums > highest) highest = p.iDoRevNums;
    });
    if (!walked) return RTERROR;
    resbuf* list = acutBuildList(RTSHORT, static_cast<short>(highest), 0);
    acedRetList(list);
    acutRelRb(list);
    return RTNORM;
}
