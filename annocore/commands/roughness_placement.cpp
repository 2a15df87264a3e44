// Roughness symbols placed by picking a face and dragging, or made from LISP: the block
// from the settings file at the drawing scale; from LISP a straight face 20 long through
// the first point along the direction to the third, and the symbol on the side of the
// second point.
#include "annocore/commands/roughness_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/face_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/ellipse_at_point.h"
#include "annocore/kinds/roughness_ellipse.h"
#include "annocore/kinds/roughness_face.h"
#include "db/entlist/entity_lists.h"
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

void SetBlock(CZRVDimEntity& symbol, const CuCaoDuParam& p, bool second) {
    if (second) {
        CuCaoDuV2Param v2;
        static_cast<CuCaoDuParam&>(v2) = p;
        symbol.SetCuCaoDuV2Param(v2);
    } else {
        symbol.SetCuCaoDuParam(p);
    }
}

void SetPoints(CZRVDimEntity& symbol, const AcGePoint3d& tip, const AcGeVector3d& d, int side, bool second) {
    if (second) symbol.SetCuCaoDuV2Points(tip, d, side);
    else symbol.SetCuCaoDuPoints(tip, d, side);
}

void GetBlock(const CZRVDimEntity& symbol, CuCaoDuParam& p, bool second) {
    if (second) {
        CuCaoDuV2Param v2;
        symbol.GetCuCaoDuV2Param(v2);
        p = v2;
    } else {
        symbol.GetCuCaoDuParam(p);
    }
}

// The direction along the picked face at the point; a straight face with an ellipse under
// the point becomes that ellipse's face (centre, major and minor axis vectors).
AcGeVector3d FaceDirection(AcGeFixedLine& face, const AcGePoint3d& at) {
    AcGePoint3d start, end, centre;
    face.GetStartPoint(start);
    face.GetEndPoint(end);
    face.GetCenter(centre);
    AcGeVector3d d;
    if (face.GetType() == AcGeFixedLine::kArc) {
        GetUnitVector3d(d, centre, at);
        return AcGeVector3d(d.y, -d.x, d.z);
    }
    AcGeVector3d major, minor;
    if (FindEllipseAtPoint(at, centre, major, minor)) {
        face.SetType(kEllipseFace);
        face.SetCenter(centre);
        face.SetStartPoint(AcGePoint3d::kOrigin + major);
        face.SetEndPoint(AcGePoint3d::kOrigin + minor);
        return GetEllipseNormal(at, centre, major, minor);
    }
    return GetUnitVector3d(d, start, end);
}

// The jig drags the symbol along the face; its result.
template <class Block>
int PlaceOnFace(const Block& block, const AcGeFixedLine& face) {
    CZRVDimEntityJig jig(block);
    CStringArray prompts;
    prompts.Add(L"\n请点取标注位置<回车退出>:");
    jig.SetPrompts(prompts);
    jig.SetFaceLine(face);
    jig.Run();
    return jig.iResult;
}

int DragRoughness(const Layout& layout) {
    CuCaoDuParam p = RoughnessDefaults(layout.section, KindDrawingScale(true));

    // The temporary symbol stands at the origin above the X axis.
    auto* temporary = new CZRVDimEntity();
    SetBlock(*temporary, p, layout.second);
    SetPoints(*temporary, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 0, layout.second);
    ads_name name;
    if (!AddTemporarySymbol(temporary, name)) return RTNONE;

    ads_point picked;
    AcGeFixedLine face;
    const int status = DragOnFace(name, L"\n请点取标注面<回车退出>:", picked, 1, face);
    if (status != RTNORM) {
        acdbEntDel(name);
        return status;
    }
    const AcGePoint3d at(picked[0], picked[1], picked[2]);
    const AcGeVector3d d = FaceDirection(face, at);
    p.iFaceType = face.GetType();
    face.GetStartPoint(p.ptFaceStart);
    face.GetEndPoint(p.ptFaceEnd);
    face.GetCenter(p.ptFaceCenter);

    // The block takes its base points at the picked point from the temporary symbol.
    AcDbObjectId id;
    CZRVDimEntity* opened = nullptr;
    if (acdbGetObjectId(id, name) == Acad::eOk && acdbOpenObject(opened, id, AcDb::kForWrite) == Acad::eOk) {
        SetBlock(*opened, p, layout.second);
        SetPoints(*opened, at, d, 0, layout.second);
        GetBlock(*opened, p, layout.second);
        opened->close();
    }
    acdbEntDel(name);

    if (!layout.second) return PlaceOnFace(p, face);
    CuCaoDuV2Param v2;
    static_cast<CuCaoDuParam&>(v2) = p;
    return PlaceOnFace(v2, face);
}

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
    SetBlock(*symbol, p, layout.second);
    SetPoints(*symbol, tip, d, side, layout.second);
    return AppendCreatedAnnotation(symbol, layout.reportsSuccess);
}

}  // namespace

int DragCCD() { return DragRoughness({L"CuCaoDu", false, true}); }

int DragCCDV2() { return DragRoughness({L"CuCaoDuV2", true, false}); }

int zrv_CreateCuCaoDu() { return CreateRoughness({L"CuCaoDu", false, true}); }

int zrv_CreateCuCaoDuV2() { return CreateRoughness({L"CuCaoDuV2", true, false}); }
