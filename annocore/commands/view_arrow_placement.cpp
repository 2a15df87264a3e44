// View-direction arrows placed by a pick and a drag or made from LISP arguments.
#include "annocore/commands/view_arrow_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"

// Both ways of making an arrow start from one block: start values multiplied by the scale, then
// the settings laid over them. DragXSTBZ puts the picked tip into that block and lets a jig finish
// it. zrv_CreateXiangShiTu instead takes points and letter from the LISP list and fills a new
// entity directly.
XiangShiTuParam ViewArrowDefaults(double scale, bool readLetter) {
    XiangShiTuParam p;
    p.dDrawingScale = scale;
    p.dLength1 = scale;
    p.dLineLength = scale;
    p.dArrowSize = 2 * scale;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;

    const PlacementSettings settings(L"XiangShiTu");
    if (readLetter) settings.Text(L"Dim1", p.sText);
    settings.Real(L"TextOffset", p.dLength1, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Real(L"ArrowLenght", p.dLineLength, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    return p;
}

int DragXSTBZ() {
    XiangShiTuParam p = ViewArrowDefaults(KindDrawingScale(true), true);
    // Tested before the prompt, so that a missing letter ends the call without asking for a point.
    if (p.sText.IsEmpty()) return RTNONE;
    ads_point tip;
    if (acedGetPoint(nullptr, L"\n请点取标注点<回车退出>:", tip) != RTNORM) return RTNORM;
    p.ptBase0.set(tip[0], tip[1], tip[2]);
    CZRVDimEntityJig jig(p);
    return DragWithOnePrompt(jig);
}

int zrv_CreateXiangShiTu() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument tip = ReadPointArgument(args);
    // The list is followed past the tip only when the tip is a point; otherwise the default
    // PointArgument lets the one test below refuse both cases.
    const PointArgument direction = tip.type == RTPOINT ? ReadPointArgument(tip.next) : PointArgument();
    if (direction.type != RTPOINT) return NothingCreated();
    XiangShiTuParam p = ViewArrowDefaults(KindDrawingScale(true), false);
    const resbuf* letter = direction.next;
    // Without a string here the letter stays as the defaults left it, since this path does not
    // read "Dim1".
    if (letter && letter->restype == RTSTR && letter->resval.rstring) p.sText = letter->resval.rstring;

    // Created after the arguments are checked, so the early returns have nothing to free.
    auto* arrow = new CZRVDimEntity();
    arrow->SetXiangShiTuParam(p);
    arrow->SetXiangShiTuPoints(tip.point, direction.point);
    return AppendCreatedAnnotation(arrow);
}
