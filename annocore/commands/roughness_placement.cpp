// Roughness symbols made from LISP: the block from the settings file at the drawing scale,
// a straight face 20 long through the first point along the direction to the third, and
// the symbol on the side of the second point.
#include "annocore/commands/roughness_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/point_arguments.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/turn_direction.h"

CuCaoDuParam RoughnessDefaults(const wchar_t* section, double scale) {
    CuCaoDuParam p;
    p.iPageIndex = 0;
    p.iShape = 1;
    p.iCornerCircle = 0;
    p.iWen = 0;
    p.iColor = 1;
    p.iTxtColor = 3;
    p.dHeight1 = 3.5 * scale;
    p.dHeight2 = 8 * scale;
    p.dTxtHeight1 = 2.5 * scale;
    p.dTxtHeight2 = 2.5 * scale;
    p.dTxtHeight3 = scale;
    p.dTxtHeight4 = 0;
    p.sTextStyle = L"standard";
    p.dDrawingScale = scale;
    p.iFaceType = -1;

    const PlacementSettings settings(section);
    settings.Integer(L"TabIndex", p.iPageIndex);
    settings.Integer(L"Shape", p.iShape);
    settings.Text(L"Value", p.sValue);
    settings.Text(L"ValueA1", p.sValueA1);
    settings.Text(L"ValueA2", p.sValueA2);
    settings.Text(L"Word", p.sWork);
    settings.Text(L"Content", p.sContent);
    settings.Text(L"Para1", p.sPara1);
    settings.Text(L"Para2", p.sPara2);
    settings.Integer(L"CornetCircle", p.iCornerCircle);
    settings.Integer(L"Wen", p.iWen);
    settings.Integer(L"Color", p.iColor);
    settings.Integer(L"TxtColor", p.iTxtColor);
    settings.Real(L"Height1", p.dHeight1, scale);
    settings.Real(L"Height2", p.dHeight2, scale);
    settings.Real(L"TxtHeight1", p.dTxtHeight1, scale);
    settings.Real(L"TxtHeight2", p.dTxtHeight2, scale);
    settings.Real(L"TxtHeight3", p.dTxtHeight3, scale);
    settings.Real(L"TxtHeight4", p.dTxtHeight4, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    return p;
}

namespace {

struct Layout {
    const wchar_t* section;
    bool second;
    bool reportsSuccess;  // only the first layout prints "append success"
};

int CreateRoughness(const Layout& layout) {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument a = ReadPointArgument(args);
    if (a.type != RTPOINT) return NothingCreated();
    // B and C are taken while the arguments are 2D points; they default to A.
    AcGePoint3d b = a.PlanePoint(), c = a.PlanePoint();
    const PointArgument second = ReadPointArgument(a.next);
    if (second.type == RTPOINT) {
        b = second.PlanePoint();
        const PointArgument third = ReadPointArgument(second.next);
        if (third.type == RTPOINT) c = third.PlanePoint();
    }

    CuCaoDuParam p = RoughnessDefaults(layout.section, KindDrawingScale(false));
    const AcGePoint3d tip = a.PlanePoint();
    AcGeVector3d d;
    GetUnitVector3d(d, tip, c);
    p.iFaceType = 0;
    p.ptFaceEnd = tip + d * 10.0;
    p.ptFaceStart = tip - d * 10.0;
    p.ptFaceCenter = AcGePoint3d::kOrigin;
    const int side = GetSignedArea2x(tip, c, b) >= 0 ? 0 : 1;

    auto* symbol = new CZRVDimEntity();
    if (layout.second) {
        CuCaoDuV2Param v2;
        static_cast<CuCaoDuParam&>(v2) = p;
        symbol->SetCuCaoDuV2Param(v2);
        symbol->SetCuCaoDuV2Points(tip, d, side);
    } else {
        symbol->SetCuCaoDuParam(p);
        symbol->SetCuCaoDuPoints(tip, d, side);
    }
    return AppendCreatedAnnotation(symbol, layout.reportsSuccess);
}

}  // namespace

int zrv_CreateCuCaoDu() { return CreateRoughness({L"CuCaoDu", false, true}); }

int zrv_CreateCuCaoDuV2() { return CreateRoughness({L"CuCaoDuV2", true, false}); }
