// Enlarged-detail labels placed by a drag or made from LISP arguments.
#include "annocore/commands/detail_label_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"

// Builds the parameter block of an enlarged-detail label and makes a label from it in one of two
// ways. The block gets its start values at the drawing scale, such as a text height of 7 at scale
// 2, and then the values of the settings. The drag passes the block to a jig, while the creating
// function walks its LISP arguments and puts their points and texts into the block before it
// appends a new entity. Both refuse a label that has neither text.
FangDaParam DetailLabelDefaults(double scale, bool readTexts) {
    FangDaParam p;
    p.dDrawingScale = scale;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dLineWidth = 0.1 * scale;

    const PlacementSettings settings(L"FangDaTu");
    // Left out for the creating function, so that a text the caller omits stays empty and is not
    // filled from the settings.
    if (readTexts) {
        settings.Text(L"Dim1", p.sText);
        settings.Text(L"Dim2", p.sScale);
    }
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    // The rule's width has no key of its own.
    settings.Real(L"ArrowSize", p.dLineWidth, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    return p;
}

int DragFDBZ() {
    const FangDaParam p = DetailLabelDefaults(KindDrawingScale(true), true);
    // Tested before the jig exists, so a label without texts never starts a drag.
    if (p.sText.IsEmpty() && p.sScale.IsEmpty()) return RTNONE;
    CZRVDimEntityJig jig(p);
    return DragWithOnePrompt(jig);
}

int zrv_CreateFangDa() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument centre = ReadPointArgument(args);
    // Without a centre the direction stays a default PointArgument, so the single type test below
    // is meant to cover both points.
    const PointArgument direction = centre.type == RTPOINT ? ReadPointArgument(centre.next) : PointArgument();
    if (direction.type != RTPOINT) return NothingCreated();
    // A scale text is taken only after a name text.
    CString name, scaleText;
    const resbuf* item = direction.next;
    // A number in this place ends the walk even if a text follows it; both texts then stay empty
    // and the call gives nil.
    if (item && item->restype == RTSTR) {
        name = item->resval.rstring ? item->resval.rstring : L"";
        item = item->rbnext;
        if (item && item->restype == RTSTR) scaleText = item->resval.rstring ? item->resval.rstring : L"";
    }

    FangDaParam p = DetailLabelDefaults(KindDrawingScale(true), false);
    p.sText = name;
    p.sScale = scaleText;
    if (p.sText.IsEmpty() && p.sScale.IsEmpty()) return NothingCreated();
    p.ptBase0 = centre.point;
    // Two equal points give no direction: the label lies along +X, as a dragged one.
    p.ptBase1 = centre.point.distanceTo(direction.point) > 1e-6 ? direction.point
                                                               : centre.point + AcGeVector3d(10, 0, 0);
    // The entity gets its block before it is appended, and the pointer is not used here after that
    // call.
    auto* label = new CZRVDimEntity();
    label->SetFangDaParam(p);
    return AppendCreatedAnnotation(label, false, false);
}
