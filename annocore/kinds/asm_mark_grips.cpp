// The assembly mark's grips and their moves: the whole mark (grip 0), the leader's end (1),
// the circle (2) and the leader's vertices (3 on), and its transform, under which only the
// points move: the circle, texts and table keep their size and stay axis-parallel.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/leader_vertex_bend.h"
#include "ge/matrix3d.h"
#include "shared/draftlib/plane_vectors.h"

void CZRVDimEntity::AsmMarkGripPoints(AcGePoint3dArray& points) const {
    const AsmMarkParam& p = KindBlock<AsmMarkParam>();
    points.append(p.ptBase0);
    points.append(p.ptBase1);
    points.append(p.ptBase2);
    points.append(p.ptAddPoints);
}

void CZRVDimEntity::MoveAsmMarkGrip(int index, const AcGeVector3d& offset) {
    AsmMarkParam& p = KindBlock<AsmMarkParam>();
    if (index == 0) {
        p.ptBase0 += offset;
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        p.ptBase3 += offset;
        for (int i = 0; i < p.ptAddPoints.length(); ++i) p.ptAddPoints[i] += offset;
        WriteAsmMarkList();
    } else if (index == 1) {
        const bool straight = IsStraightLeader(p.ptBase0, p.ptAddPoints, p.ptBase1);
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        if (straight) {
            GetMidPoint(p.ptAddPoints[0], p.ptBase0, p.ptBase1);
            WriteAsmMarkList();
        }
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (index == 2) {
        LayoutAsmMark(p.ptBase2 + offset);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (BendLeaderVertex(p.ptBase0, p.ptAddPoints, p.ptBase1, index - 3, offset)) {
        p.iAddPoints = p.ptAddPoints.length();
        WriteAsmMarkList();
    }
}

void CZRVDimEntity::TransformAsmMark(const AcGeMatrix3d& xform) {
    AsmMarkParam& p = KindBlock<AsmMarkParam>();
    p.ptBase0.transformBy(xform);
    p.ptBase1.transformBy(xform);
    p.ptBase2.transformBy(xform);
    p.ptBase3.transformBy(xform);
    for (int i = 0; i < p.ptAddPoints.length(); ++i) p.ptAddPoints[i].transformBy(xform);
    WriteAsmMarkList();
}
