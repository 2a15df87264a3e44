// Elevation mark placement from LISP: the defaults and value settings of the settings
// file, the optional text argument, then one two-step drag (marked point, then where the
// mark goes) after another.
#include "annocore/commands/elevation_mark_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/resbuf.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/placement_jig.h"

// Places elevation marks in a loop from two sets of settings, both read once before the first
// drag, so a change to the settings file takes effect at the next call. The mark's block starts
// from fixed values that its section's keys may replace, while the value settings go straight to
// the jig. The LISP text serves twice, as the block's sDim and as the jig's prefix. Each jig's
// result decides whether another mark follows.
BiaoGaoParam ElevationMarkDefaults(double scale) {
    BiaoGaoParam p;
    p.dDrawingScale = scale;
    p.iType = 1;
    p.iShowLine = 0;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLengthA = 6 * scale;
    p.dLengthB = 6 * scale;
    p.dLengthC = 3 * scale;
    p.dLengthD = scale;

    const PlacementSettings settings(L"BiaoGao");
    settings.Integer(L"Type", p.iType);
    settings.Integer(L"Line", p.iShowLine);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TxtColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    // The scale is applied to lengths from the file too: TxtHeight 5 at scale 2 gives 10, while
    // the start value 3.5 gives 7.
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Real(L"LengthA", p.dLengthA, scale);
    settings.Real(L"LengthB", p.dLengthB, scale);
    settings.Real(L"LengthC", p.dLengthC, scale);
    settings.Real(L"LengthD", p.dLengthD, scale);
    // Must follow the reads, as it overrides the Line key; the negated test also catches a NaN
    // length.
    if (!(p.dLengthB > 1e-6)) p.iShowLine = 0;
    return p;
}

ElevationValueSettings ReadElevationValueSettings() {
    ElevationValueSettings v;
    const PlacementSettings settings(L"BiaoGao");
    settings.Integer(L"Unit", v.unit);
    settings.Integer(L"Prec", v.prec);
    settings.Integer(L"BaseType", v.baseType);
    // The base point lives in a section of its own name, "BiaoGoa".
    const PlacementSettings baseSettings(L"BiaoGoa");
    baseSettings.Real(L"BaseX", v.base.x);
    baseSettings.Real(L"BaseY", v.base.y);
    baseSettings.Real(L"BaseZ", v.base.z);
    settings.Integer(L"AutoDim", v.autoDim);
    return v;
}

int DragBGBZ() {
    CString prefix;
    const resbuf* args = acedGetArgs();
    if (args && args->restype == RTSTR && args->resval.rstring) prefix = args->resval.rstring;
    BiaoGaoParam block = ElevationMarkDefaults(KindDrawingScale(true));
    block.sDim = prefix;
    const ElevationValueSettings value = ReadElevationValueSettings();
    CStringArray prompts;
    prompts.Add(L"\n请点取标高标注点<回车退出>:");
    prompts.Add(L"\n请点取标高标注位置<回车退出>:");
    int status = RTNORM;
    while (status == RTNORM) {
        // A new jig for each mark, so its settings and prompts have to be given again before Run.
        CZRVDimEntityJig jig(block);
        jig.iElevAutoDim = value.autoDim;
        jig.sElevPrefix = prefix;
        jig.ptElevBase = value.base;
        jig.iElevBaseType = value.baseType;
        jig.iElevUnit = value.unit;
        jig.iElevPrec = value.prec;
        jig.SetPrompts(prompts);
        jig.Run();
        status = jig.iResult;
    }
    return status;
}
