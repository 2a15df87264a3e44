// Tolerance frame placement: defaults from the settings file. The drag picks the face
// under the user's point and drags the frame with the leader leaving the face square to
// it; from LISP the face is a straight one 20 units long through the face point across the
// direction to the second point, then the leader runs from the face point to the frame
// point.
#include "annocore/commands/tolerance_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/segment_picking.h"
#include "ge/ads_conversions.h"

namespace {

using P = XingWeiGongChaParam;

// A cell text from the settings; one holding the joined records' separator stays as it was.
void CellText(const PlacementSettings& settings, const CString& key, CString& cell) {
    CString text;
    if (settings.Text(key, text) && text.Find(L'|') < 0) cell = text;
}

CString RowKey(const wchar_t* stem, int row) {
    CString key;
    key.Format(L"%s%d", stem, row + 1);
    return key;
}

CString CellKey(const wchar_t* stem, int row, int cell) {
    CString key;
    key.Format(L"%s%d_%d", stem, row + 1, cell);
    return key;
}

}  // namespace

XingWeiGongChaParam XingWeiGongChaDefaults(double scale) {
    P p;
    p.dDrawingScale = scale;
    p.iColor = 1;
    // Frame lines and leader take the symbols' colour when the file names none.
    p.iBorColor = 1;
    p.iYinXianColor = 1;
    p.iTxtColor = 3;
    p.dHeight = 5;
    p.dTxtHeight = 2.5;
    p.dArrowSize = 2.5;
    p.dMarkDia = 5;
    p.sTextStyle = L"standard";
    p.iYinXian = 1;

    const PlacementSettings settings(L"XingWeiGongCha");
    settings.Integer(L"Color", p.iColor);
    settings.Integer(L"BorColor", p.iBorColor);
    settings.Integer(L"YinXianColor", p.iYinXianColor);
    settings.Integer(L"TxtColor", p.iTxtColor);
    settings.Real(L"Height", p.dHeight);
    settings.Real(L"TxtHeight", p.dTxtHeight);
    settings.Integer(L"Arrow", p.iArrow);
    settings.Real(L"ArrowSize", p.dArrowSize);
    for (int r = 0; r < P::kRows; ++r) {
        settings.Integer(RowKey(L"XingWei", r), p.*P::kXingWei[r]);
        settings.Integer(RowKey(L"ValueC", r), p.*P::kValueC[r]);
        settings.Integer(RowKey(L"ValueF", r), p.*P::kValueF[r]);
        CellText(settings, RowKey(L"Value", r), p.*P::kValue[r]);
        for (int c = 0; c < P::kDatumCells; ++c) CellText(settings, CellKey(L"Base", r, c), p.*P::kBase[r][c]);
        for (int c = 0; c < P::kDatumCells; ++c) settings.Integer(CellKey(L"BaseFH", r, c), p.*P::kBaseFH[r][c]);
    }
    settings.Integer(L"Mark", p.iMark);
    settings.Integer(L"Cad_D", p.iCad_D);
    settings.Integer(L"ROW", p.iRow);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Text(L"TextTop", p.sTextTop);
    settings.Text(L"TextDown", p.sTextDown);
    settings.Real(L"MarkDia", p.dMarkDia);
    settings.Integer(L"YinXian", p.iYinXian);
    settings.Integer(L"TextTopAlign", p.iTextTopAlign);
    settings.Integer(L"TextDownAlign", p.iTextDownAlign);

    p.dHeight *= scale;
    p.dTxtHeight *= scale;
    p.dArrowSize *= scale;
    p.dMarkDia *= scale;
    p.iFaceType = -1;
    return p;
}

int DragXWGC() {
    P p = XingWeiGongChaDefaults(KindDrawingScale(true));
    p.ptFaceStart = p.ptFaceEnd = p.ptFaceCenter = AcGePoint3d::kOrigin;
    AcGeFixedLine face;
    if (p.iYinXian == 1) {
        ads_point picked;
        if (acedGetPoint(nullptr, L"\n请点取标注面<回车退出>:", picked) != RTNORM) return RTNONE;
        AcGePoint3d start, end, centre;
        AcGePoint3d at = asPnt3d(picked);
        int kind = -1;
        if (GetSegmentAtPoint(at, kind, start, end, centre) == RTNORM) {
            p.iFaceType = kind;
            p.ptFaceStart = start;
            p.ptFaceEnd = end;
            p.ptFaceCenter = centre;
            AcGeVector3d n;
            if (kind == 1) {
                GetUnitVector3d(n, centre, at);
                face.InitArc(centre, start, end);
            } else {
                GetUnitVector3d(n, start, end);
                n = AcGeVector3d(-n.y, n.x, 0);
                face.InitLine(start, end);
            }
            p.ptBase0 = at;
            p.ptBase1 = at + n * (3 * p.dHeight);
        } else {
            // No face there: a level one at the point, the leader straight up.
            p.iFaceType = 0;
            p.ptBase0 = at;
            p.ptFaceStart = at;
            p.ptFaceEnd = at + AcGeVector3d(10, 0, 0);
            face.InitLine(p.ptFaceStart, p.ptFaceEnd);
            p.ptBase1 = at + AcGeVector3d(0, 20, 0);
        }
        p.ptBase2 = p.ptBase1 + AcGeVector3d(3 * p.dHeight, 0, 0);
        GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
    } else {
        p.iFaceType = 0;
        p.ptFaceEnd = AcGePoint3d(10, 0, 0);
    }

    CZRVDimEntityJig jig(p);
    jig.SetFaceLine(face);
    return DragWithOnePrompt(jig);
}

int zrv_CreateXingWeiGongCha() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument face = ReadPointArgument(args);
    if (face.type != RTPOINT) return NothingCreated();
    const AcGePoint3d a = face.PlanePoint();
    AcGePoint3d b = a, c = a;
    const PointArgument second = ReadPointArgument(face.next);
    if (second.type == RTPOINT) {
        b = c = second.PlanePoint();
        const PointArgument third = ReadPointArgument(second.next);
        if (third.type == RTPOINT) c = third.PlanePoint();
    }

    P p = XingWeiGongChaDefaults(KindDrawingScale(false));
    // The face: 20 units through the face point, across the direction to the second point
    // (a zero direction when the two coincide, which leaves both face ends on the point).
    AcGeVector3d across;
    GetUnitVector3d(across, a, b);
    across = AcGeVector3d(-across.y, across.x, 0);
    p.iFaceType = 0;
    p.ptFaceCenter = AcGePoint3d::kOrigin;
    p.ptFaceEnd = a + across * 10.0;
    p.ptFaceStart = a - across * 10.0;

    auto* frame = new CZRVDimEntity();
    frame->SetXingWeiGongChaParam(p);
    frame->SetXingWeiGongChaPoints(a, c, AcGeVector3d::kXAxis);
    frame->SetPosition(frame->XingWeiGongChaBlock().ptBase0);
    return AppendCreatedAnnotation(frame);
}
