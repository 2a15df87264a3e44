// Datum symbol placement: defaults from the settings file; interactively a temporary symbol
// at the origin follows the cursor along the faces until the user clicks one, then the
// symbol is dragged out from the face; from LISP a straight face 20 units long through
// the foot, across the leader.
#include "annocore/commands/datum_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/face_drag.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/plane_vectors.h"

namespace {

AcGeVector3d TurnedLeft(const AcGeVector3d& v) { return AcGeVector3d(-v.y, v.x, 0); }

}  // namespace

JiZhunParam JiZhunDefaults(double scale, bool withShapeAndTexts) {
    JiZhunParam p;
    p.iShape = 1;
    p.dHeight = 10 * scale;
    // The line width follows the height unless the file names its own.
    p.dLinWidth = p.dHeight;
    p.dDiameter = 10 * scale;
    p.dTxtHeight = 3 * scale;
    p.iColor = 1;
    p.iTxtColor = 1;
    p.iArrow = 0;
    p.dArrowSize = 3 * scale;
    p.dLinThick = 1;
    p.dLinOffset = 0.5;
    p.sTextStyle = L"standard";
    p.dDrawScale = scale;
    p.iFaceType = -1;

    const PlacementSettings settings(L"JiZhun");
    if (withShapeAndTexts) {
        settings.Integer(L"Shape", p.iShape);
        settings.Text(L"Text", p.sText);
        settings.Text(L"SubText", p.sSubText);
    }
    if (settings.Real(L"Height", p.dHeight, scale)) p.dLinWidth = p.dHeight;
    settings.Real(L"Diameter", p.dDiameter, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Integer(L"Color", p.iColor);
    settings.Integer(L"TxtColor", p.iTxtColor);
    settings.Integer(L"Arrow", p.iArrow);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Real(L"LinWidth", p.dLinWidth, scale);
    settings.Real(L"LinThick", p.dLinThick, scale);
    settings.Real(L"LinOffset", p.dLinOffset, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    return p;
}

int DragJZBZ() {
    JiZhunParam p = JiZhunDefaults(KindDrawingScale(true), true);
    const double h = p.dHeight;

    // The temporary symbol stands at the origin, its leader up the Y axis.
    auto* temporary = new CZRVDimEntity();
    temporary->SetJiZhunParam(p);
    temporary->SetJiZhunPoints(AcGePoint3d::kOrigin, AcGePoint3d(0, h, 0), AcGePoint3d(0, 2 * h, 0));
    ads_name name;
    if (!AddTemporarySymbol(temporary, name)) return RTNONE;

    ads_point picked;
    AcGeFixedLine face;
    const int status = DragOnFace(name, L"\n请点取标注面<回车退出>:", picked, 1, face);
    acdbEntDel(name);
    if (status != RTNORM) return status;

    const AcGePoint3d at(picked[0], picked[1], picked[2]);
    AcGePoint3d start, end, centre;
    face.GetStartPoint(start);
    face.GetEndPoint(end);
    face.GetCenter(centre);
    AcGeVector3d n;
    if (face.GetType() == AcGeFixedLine::kArc) {
        GetUnitVector3d(n, centre, at);
    } else {
        GetUnitVector3d(n, start, end);
        n = TurnedLeft(n);
    }
    p.ptBase0 = at;
    p.ptBase1 = at + n * (2 * h);
    GetMidPoint(p.ptBase2, p.ptBase0, p.ptBase1);
    p.iFaceType = face.GetType();
    p.ptFaceStart = start;
    p.ptFaceEnd = end;
    p.ptFaceCenter = centre;

    CZRVDimEntityJig jig(p);
    jig.SetFaceLine(face);
    return DragWithOnePrompt(jig);
}

int zrv_CreateJiZhun() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument foot = ReadPointArgument(args);
    if (foot.type != RTPOINT) return NothingCreated();
    JiZhunParam p = JiZhunDefaults(KindDrawingScale(false), false);
    const AcGePoint3d a = foot.PlanePoint();
    AcGePoint3d b = a;
    const resbuf* next = foot.next;
    const PointArgument end = ReadPointArgument(next);
    if (end.type == RTPOINT) {
        b = end.PlanePoint();
        next = end.next;
    }
    // Then the letter, the second text and the shape, each only after the one before.
    if (next && next->restype == RTSTR) {
        p.sText = next->resval.rstring;
        next = next->rbnext;
        if (next && next->restype == RTSTR) {
            p.sSubText = next->resval.rstring;
            next = next->rbnext;
            if (next && next->restype == RTSHORT) p.iShape = next->resval.rint;
        }
    }

    p.ptBase0 = a;
    p.ptBase1 = b;
    GetMidPoint(p.ptBase2, a, b);
    AcGeVector3d across;
    GetUnitVector3d(across, a, b);
    across = TurnedLeft(across);
    p.iFaceType = 0;
    p.ptFaceStart = a - across * 10.0;
    p.ptFaceEnd = a + across * 10.0;
    p.ptFaceCenter = AcGePoint3d::kOrigin;

    auto* symbol = new CZRVDimEntity();
    symbol->SetJiZhunParam(p);
    return AppendCreatedAnnotation(symbol);
}
