// Index mark placement from LISP: the texts and sizes of section "Index" (the key L2
// fills the text gap, LineW the diameter), then one drag that puts the centre.
#include "annocore/commands/index_mark_placement.h"

#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/placement_jig.h"

SuoYinParam IndexMarkDefaults(double scale) {
    SuoYinParam p;
    p.dDrawingScale = scale;
    p.dLength1 = scale;
    p.dTxtHeight = 3.5 * scale;
    p.dLengthD = 10 * scale;
    p.sTextStyle = L"standard";
    p.iLineColor = 1;
    p.iTxtColor = 3;

    const PlacementSettings settings(L"Index");
    settings.TextOrEmpty(L"Dim1", p.sDim1);
    settings.TextOrEmpty(L"Dim2", p.sDim2);
    settings.TextOrEmpty(L"Dim3", p.sDim3);
    settings.Real(L"L2", p.dLength1, scale);
    settings.Real(L"TxtH", p.dTxtHeight, scale);
    settings.Real(L"LineW", p.dLengthD, scale);
    settings.Text(L"TxtS", p.sTextStyle);
    settings.Integer(L"TxtC", p.iTxtColor);
    settings.Integer(L"LineC", p.iLineColor);
    return p;
}

int DragSyBZ() {
    CZRVDimEntityJig jig(IndexMarkDefaults(KindDrawingScale(true)));
    return DragWithOnePrompt(jig);
}
