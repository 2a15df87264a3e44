// Centre-hole symbol placement from LISP: the defaults of section "ZhongXinKong", then one
// two-step drag (picked point, then the axis direction or the shelf start).
#include "annocore/commands/centre_hole_placement.h"

#include "ads/resbuf.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/placement_jig.h"

ZhongXinKongParam CentreHoleDefaults(double scale) {
    ZhongXinKongParam p;
    p.dDrawingScale = scale;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dLengthD = scale;
    p.dArrowSize = 2 * scale;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;

    const PlacementSettings settings(L"ZhongXinKong");
    settings.Integer(L"Type", p.iType);
    settings.Integer(L"ArrayType", p.iArrayType);
    settings.Integer(L"ShowDim2", p.iShowDim2);
    settings.Text(L"Dim1", p.sDim1);
    settings.Text(L"Dim2", p.sDim2);
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"D", p.dLengthD, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    p.iFaceType = -1;
    return p;
}

int DragZXKBZ() {
    const ZhongXinKongParam block = CentreHoleDefaults(KindDrawingScale(true));
    if (block.sDim1.IsEmpty() && block.sDim2.IsEmpty()) return RTNONE;
    CZRVDimEntityJig jig(block);
    CStringArray prompts;
    prompts.Add(L"\n请点取标注点<回车退出>:");
    prompts.Add(L"\n请确定标注位置<回车退出>:");
    jig.SetPrompts(prompts);
    jig.Run();
    return jig.iResult;
}
