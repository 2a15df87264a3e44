// Finding the segment of an annotation to hang a balloon on and re-hanging a balloon there.
#include "annocore/commands/balloon_hanging.h"

#include <cmath>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/selection/entity_picks.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/point_arguments.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/plane_vectors.h"

namespace {

// The segment of a line, arc or circle; false for other entities.
bool SegmentOf(const AcDbEntity* entity, AcGeFixedLine& segment) {
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        segment.InitLine(line->startPoint(), line->endPoint());
        return true;
    }
    if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        const AcGePoint3d c = arc->center();
        const double r = arc->radius();
        segment.InitArc(c, c + AcGeVector3d(std::cos(arc->startAngle()), std::sin(arc->startAngle()), 0) * r,
                        c + AcGeVector3d(std::cos(arc->endAngle()), std::sin(arc->endAngle()), 0) * r);
        return true;
    }
    if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
        const AcGePoint3d c = circle->center();
        const AcGePoint3d start = c + AcGeVector3d(circle->radius(), 0, 0);
        segment.InitArc(c, start, start);
        return true;
    }
    return false;
}

}  // namespace

int FindNearestEntitySegment(const ads_name entity, AcGeFixedLine& segment, const AcGePoint3d& point,
                             AcDbObjectId& id) {
    id = AcDbObjectId::kNull;
    AcDbObjectId entityId;
    if (acdbGetObjectId(entityId, entity) != Acad::eOk) return RTNONE;
    CZRVDimEntity* annotation = nullptr;
    if (acdbOpenObject(annotation, entityId, AcDb::kForRead) != Acad::eOk) return RTNONE;
    id = entityId;
    AcDbVoidPtrArray drawn;
    annotation->DrawAsEntities(drawn);
    annotation->close();

    bool found = false;
    double nearest = 0.0;
    for (int i = 0; i < drawn.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(drawn[i]);
        AcGeFixedLine candidate;
        if (SegmentOf(piece, candidate)) {
            const double distance = candidate.DistanceTo(point);
            if (!found || distance < nearest) {
                segment = candidate;
                nearest = distance;
                found = true;
            }
        }
        delete piece;
    }
    return RTNORM;
}

int PickBalloonSegment(AcGeFixedLine& segment, AcGePoint3d& point, AcDbObjectId& id) {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(L"\n选择序号标注:", picked, at);
    if (status != RTNORM) return status;
    point.set(at[0], at[1], at[2]);
    return FindNearestEntitySegment(picked, segment, point, id);
}

AcGePoint3d NearestSegmentEnd(const AcGeFixedLine& segment, const AcGePoint3d& point) {
    AcGePoint3d first, second;
    if (segment.GetType() == AcGeFixedLine::kStraight) {
        segment.GetStartPoint(first);
        segment.GetEndPoint(second);
    } else {
        AcGePoint3d centre, start;
        segment.GetCenter(centre);
        segment.GetStartPoint(start);
        const double r = centre.distanceTo(start);
        first = centre + AcGeVector3d(r, 0, 0);
        second = centre - AcGeVector3d(r, 0, 0);
    }
    return point.distanceTo(second) < point.distanceTo(first) ? second : first;
}

int zrv_CloseDoRev_RB() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument pointArg = ReadPointArgument(args->rbnext);
    const resbuf* balloonArg = pointArg.next;
    // The parts-list module passes a 3D point: it is taken as well, its z dropped.
    if (args->restype != RTENAME || !pointArg.type || !balloonArg || balloonArg->restype != RTENAME) {
        acutPrintf(L"\n参数不完整");
        return RTNONE;
    }
    const AcGePoint3d point = pointArg.PlanePoint();
    AcGeFixedLine segment;
    AcDbObjectId mainId;
    if (FindNearestEntitySegment(args->resval.rlname, segment, point, mainId) != RTNORM) return RTNORM;
    const AcGePoint3d start = NearestSegmentEnd(segment, point);

    AcDbObjectId balloonId;
    CZRVDimEntity* balloon = nullptr;
    if (acdbGetObjectId(balloonId, balloonArg->resval.rlname) != Acad::eOk ||
        acdbOpenObject(balloon, balloonId, AcDb::kForWrite) != Acad::eOk)
        return RTNORM;
    if (balloon->GetKindName().CompareNoCase(kDoRevKind) == 0) {
        DoRevParam p;
        balloon->GetDoRevParam(p);
        const AcGeVector3d side(p.ptBase1.x > p.ptBase0.x ? 1 : -1, 0, 0);
        p.ptBase0 = start;
        p.ptBase1 = start + side * p.dValuen;
        p.ptBase2 = p.ptBase1 + side * (p.dValueD / 2);
        GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
        p.iDoRevStyle = 6;
        p.iArrow = 0;
        balloon->SetDoRevParam(p);
    }
    balloon->close();
    return RTNORM;
}
