// Coordinate label placement from LISP: the defaults of section "ZuoBiao", then one
// two-step drag (marked point, label position) after another. A label placed with no
// fixed text and iAutoUpdate 0 gets the text of the moment stored as its fixed text.
#include "annocore/commands/coordinate_label_placement.h"

#include "ads/resbuf.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"

namespace {

void SwitchFromSettings(const PlacementSettings& settings, const wchar_t* key, double& axisSwitch) {
    int value = 0;
    if (settings.Integer(key, value)) axisSwitch = value;
}

void FreezeText(AcDbObjectId id) {
    CZRVDimEntity* label = nullptr;
    if (acdbOpenObject(label, id, AcDb::kForWrite) != Acad::eOk) return;
    ZuoBiaoParam block;
    label->GetZuoBiaoParam(block);
    block.sCustomDim = label->GetZuoBiaoText();
    label->SetZuoBiaoParam(block);
    label->close();
}

}  // namespace

ZuoBiaoParam CoordinateLabelDefaults(double scale) {
    ZuoBiaoParam p;
    p.dDrawingScale = scale;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dArrowSize = 2 * scale;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.iLinType = 1;
    p.iPrec = 3;
    p.iAutoUpdate = 1;

    const PlacementSettings settings(L"ZuoBiao");
    int type = 0;
    p.iType = settings.Integer(L"Type", type) && type != 0 ? 1 : 0;
    settings.Integer(L"LinType", p.iLinType);
    settings.Integer(L"Prec", p.iPrec);
    settings.Real(L"OrgX", p.ptOrg.x);
    settings.Real(L"OrgY", p.ptOrg.y);
    settings.Real(L"OrgZ", p.ptOrg.z);
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    settings.Text(L"CustomDim", p.sCustomDim);
    SwitchFromSettings(settings, L"DimX", p.ptDimType.x);
    SwitchFromSettings(settings, L"DimY", p.ptDimType.y);
    SwitchFromSettings(settings, L"DimZ", p.ptDimType.z);
    settings.Integer(L"AutoUpdate", p.iAutoUpdate);
    int autoDim = 0;
    if (settings.Integer(L"AutoDim", autoDim) && autoDim == 1) p.sCustomDim.Empty();
    p.iFaceType = -1;
    return p;
}

int DragZBBZ() {
    const ZuoBiaoParam block = CoordinateLabelDefaults(KindDrawingScale(true));
    CStringArray prompts;
    prompts.Add(L"\n请点取坐标标注点<回车退出>:");
    prompts.Add(L"\n请点取坐标标注位置<回车退出>:");
    int status = RTNORM;
    while (status == RTNORM) {
        CZRVDimEntityJig jig(block);
        jig.SetPrompts(prompts);
        jig.Run();
        status = jig.iResult;
        if (status == RTNORM && block.sCustomDim.IsEmpty() && block.iAutoUpdate == 0) FreezeText(jig.idEntity);
    }
    return status;
}
