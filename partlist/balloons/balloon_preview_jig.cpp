// The leader-balloon drag: samples that toggle the heads' side on Enter and report only
// a moved cursor as a change.
#include "partlist/balloons/balloon_preview_jig.h"

#include "partlist/balloons/balloon_preview.h"

namespace {

constexpr int kInputControls =
    AcEdJig::kAccept3dCoordinates | AcEdJig::kDontUpdateLastPoint | AcEdJig::kNullResponseAccepted;

// The point sampled last, kept for the life of the module: a drag that starts where the
// last one was sampled shows no change until the cursor moves.
AcGePoint3d& LastSampledPoint() {
    static AcGePoint3d point = AcGePoint3d::kOrigin;
    return point;
}

void ToggleHeadSide() {
    AcGeVector3d& direction = GetBalloonPreviewSettings().vDirection;
    direction = direction.isEqualTo(AcGeVector3d::kXAxis) ? -AcGeVector3d::kXAxis : AcGeVector3d::kXAxis;
}

}  // namespace

CDoRevEntJig::CDoRevEntJig(const AcGePoint3d& base) : basePoint(base) {}

CDoRevEntJig::~CDoRevEntJig() { delete preview; }

AcEdJig::DragStatus CDoRevEntJig::sampler() {
    setUserInputControls(static_cast<UserInputControls>(kInputControls));
    DragStatus acquired = acquirePoint(currentPoint);
    while (acquired == kNull) {
        ToggleHeadSide();
        update();
        acquired = acquirePoint(currentPoint);
    }
    if (!currentPoint.isEqualTo(LastSampledPoint())) {
        LastSampledPoint() = currentPoint;
        return acquired;
    }
    return acquired == kNormal ? kNoChange : acquired;
}

Adesk::Boolean CDoRevEntJig::update() {
    if (preview) preview->leaderEnd = currentPoint;
    return Adesk::kTrue;
}

AcDbEntity* CDoRevEntJig::entity() const { return preview; }

void RunBalloonPlacementJig(CDoRevEntJig& jig) {
    delete jig.preview;
    jig.preview = new CDoRevEnt(jig.basePoint, jig.basePoint);
    jig.setDispPrompt(L"\n请点取序号标注位置,回车改变方向,ESC退出::");
    const AcEdJig::DragStatus ended = jig.drag();
    delete jig.preview;
    jig.preview = nullptr;
    jig.status = ended == AcEdJig::kNormal ? 5100 : -5002;
}
