// Thread and hole callouts placed by a drag or made from five points, and the pick of a
// thread's extent along X or Y through a temporary callout.
#include "annocore/commands/thread_placement.h"

#include <cmath>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "annocore/frame/space_append.h"
#include "db/entlist/entity_lists.h"
#include "shared/draftlib/plane_vectors.h"

// Start values come first and the keys of the section then overwrite them, so a missing key keeps
// its start value. The start sizes already include the scale: at scale 2 the arrow size starts at
// 4 and the text height at 7.
LuoWenParam ThreadDefaults(double scale, bool forExtentPick) {
    LuoWenParam p;
    p.dDrawingScale = scale;
    p.iType = 0;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dLength3 = scale;
    p.dArrowSize = 2 * scale;
    p.dTxtHeight = 3.5 * scale;
    p.iLW_ManualDim = 1;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;

    const PlacementSettings settings(L"LuoWen");
    settings.Integer(L"Type", p.iType);
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"L3", p.dLength3, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Integer(L"TolOutSide", p.iLW_TolOutSide);
    settings.Integer(L"TolInSide", p.iLW_TolInSide);
    settings.Integer(L"IsDist", p.iLW_IsDist);
    settings.Text(L"Dist", p.sLW_Dist);
    settings.Text(L"Style", p.sLW_Style);
    settings.Text(L"TolOutSideText", p.sLW_TolOutSideText);
    settings.Text(L"TolInSideText", p.sLW_TolInSideText);
    settings.Text(L"Length", p.sLW_Length);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    // The extent pick's callout is temporary, so its text is fixed and the user's Dim is not read.
    if (forExtentPick) p.sDim = L"M...";
    else settings.Text(L"Dim", p.sDim);
    settings.Real(L"Size", p.dLW_Size);
    return p;
}

namespace {

int Refuse(const wchar_t* message) {
    acutPrintf(L"%s", message);
    return RTNONE;
}

// Drags the callout with one prompt; the status, and the callout made (null if none).
int RunThreadJig(LuoWenParam& p, const wchar_t* prompt, AcDbObjectId& made) {
    CZRVDimEntityJig jig(p);
    const int result = DragWithOnePrompt(jig, prompt);
    made = jig.idEntity;
    return result;
}

// The negative form: the five points as they are, appended at once.
int MakeFromFivePoints(const resbuf* args) {
    // Here args stands at A, the item after the negative type. Success and refusal both return
    // RTNONE, so the status does not tell whether a callout was made. All five points are read
    // before anything is built.
    if (!args || args->restype != RTSHORT) return RTNONE;
    const int arrayType = args->resval.rint;
    AcGePoint3d points[5];
    const resbuf* next = args->rbnext;
    for (AcGePoint3d& point : points) {
        const PointArgument a = ReadPointArgument(next);
        if (a.type != RTPOINT) return RTNONE;
        point = a.point;
        next = a.next;
    }
    LuoWenParam p = ThreadDefaults(KindDrawingScale(true), false);
    p.iArrayType = arrayType;
    p.iFaceType = -1;
    p.ptBase0 = points[0];
    p.ptBase1 = points[1];
    p.ptBase2 = points[2];
    p.ptBase3 = points[3];
    p.ptBase4 = points[4];
    auto* callout = new CZRVDimEntity();
    callout->SetLuoWenParam(p);
    bool deleted = false;
    // On 1 the drawing owns the callout and it only has to be closed. Otherwise it is freed here,
    // unless the append reports through deleted that it has already done so; a second delete would
    // hit freed memory.
    if (AppendToCurrentSpace(callout, deleted) == 1) callout->close();
    else if (!deleted) delete callout;
    return RTNONE;
}

}  // namespace

int DragLwBZ() {
    const resbuf* args = acedGetArgs();
    if (!args) return Refuse(L"\n无参数");
    if (args->restype != RTSHORT) return Refuse(L"\n第一个参数类型错误");
    const int type = args->resval.rint;
    // Branches before the point checks, since in the negative form the next item is the integer A
    // and not a point.
    if (type < 0) return MakeFromFivePoints(args->rbnext);

    if (!args->rbnext) return Refuse(L"\n第二个参数不能为空");
    const PointArgument first = ReadPointArgument(args->rbnext);
    if (first.type != RTPOINT) return Refuse(L"\n第二个参数类型错误");
    if (!first.next) return Refuse(L"\n第三个参数不能为空");
    const PointArgument second = ReadPointArgument(first.next);
    if (second.type != RTPOINT) return Refuse(L"\n第三个参数类型错误");

    LuoWenParam p = ThreadDefaults(KindDrawingScale(true), false);
    if (type == 1) {
        // A hole: its centre and a point on its circle; measured across its horizontal diameter.
        const double d = first.point.distanceTo(second.point);
        // With the centre at (0, 0) and the point at (3, 4), d is 5 and the ends are (-5, 0) and
        // (5, 0), whatever the direction of the point.
        p.ptBase0 = first.point;
        p.ptBase3 = first.point - AcGeVector3d(d, 0, 0);
        p.ptBase4 = first.point + AcGeVector3d(d, 0, 0);
        p.iFaceType = 1;
        p.ptFaceCenter = first.point;
        p.ptFaceStart = second.point;
        p.ptFaceEnd = second.point;
    } else {
        p.ptBase3 = first.point;
        p.ptBase4 = second.point;
        GetMidPoint(p.ptBase0, first.point, second.point);
        p.iFaceType = -1;
    }
    p.iArrayType = 1;
    AcDbObjectId made;
    return RunThreadJig(p, kPositionPrompt, made);
}

// The answer goes to LISP through acedRetList or acedRetNil, one of them on each path, and the
// function returns RTNORM even for nil; DragLwBZ hands back its status instead.
int DragLwBZ_PREV() {
    ads_point a, b;
    // A cancelled first pick skips the second prompt, which takes a as its base point.
    if (acedGetPoint(nullptr, L"\n请点取起点<回车退出>:", a) != RTNORM ||
        acedGetPoint(a, L"\n请点取终点<回车退出>:", b) != RTNORM) {
        acedRetNil();
        return RTNORM;
    }
    const AcGePoint3d p1(a[0], a[1], a[2]), p2(b[0], b[1], b[2]);
    if (p1.distanceTo(p2) < 1e-6) {
        acutPrintf(L"\n两点重合。");
        acedRetNil();
        return RTNORM;
    }
    const auto answer = [&](double extent) {
        resbuf* list = acutBuildList(RTREAL, extent, RTPOINT, a, RTPOINT, b, 0);
        acedRetList(list);
        acutRelRb(list);
        return RTNORM;
    };
    // A level or upright pair needs no drag: (0, 0) to (30, 0) answers 30 at once, while (0, 0) to
    // (30, 40) asks and answers 30 or 40.
    if (std::fabs(p1.y - p2.y) < 1e-6 || std::fabs(p1.x - p2.x) < 1e-6) return answer(p1.distanceTo(p2));

    LuoWenParam p = ThreadDefaults(KindDrawingScale(true), true);
    p.ptBase3 = p1;
    p.ptBase4 = p2;
    GetMidPoint(p.ptBase0, p1, p2);
    p.iFaceType = -1;
    p.iArrayType = 1;
    AcDbObjectId made;
    if (RunThreadJig(p, L"\n请拖动鼠标确定X方向尺寸或Y方向尺寸<回车退出>:", made) != 5100) {
        acedRetNil();
        return RTNORM;
    }
    AcDbEntity* opened = nullptr;
    if (acdbOpenObject(opened, made, AcDb::kForWrite) != Acad::eOk) {
        acedRetNil();
        return RTNORM;
    }
    CZRVDimEntity* callout = CZRVDimEntity::cast(opened);
    if (!callout) {
        // The object is open for write, so it must be closed before leaving even when it is of
        // another class.
        opened->close();
        acedRetNil();
        return RTNORM;
    }
    // The parameters are copied out before the erase. The iArrayType left by the drag tells the
    // axis, and its sign is ignored: 1 and -1 both mean X.
    LuoWenParam placed;
    callout->GetLuoWenParam(placed);
    const bool alongX = std::abs(placed.iArrayType) == 1;
    callout->erase();
    callout->close();
    return answer(alongX ? std::fabs(p1.x - p2.x) : std::fabs(p1.y - p2.y));
}
