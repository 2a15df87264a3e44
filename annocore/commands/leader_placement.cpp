// Leader placement from LISP: defaults from the settings file, then the shelf placed to
// the side the knee (or the side point) lies on, with one vertex halfway up the leader.
#include "annocore/commands/leader_placement.h"

#include "ads/prompts.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "annocore/frame/space_append.h"
#include "db/entlist/entity_lists.h"

namespace {

// The leader with a filled arrowhead, when the settings do not name a leader type.
constexpr int kArrowLeader = 2;

}  // namespace

// Start values go in first, already scaled, and a key replaces one only if it can be read; lengths
// read are scaled in turn. At scale 2, L1=3 gives 6, while ArrowSize=abc leaves the start value of
// 4.
YinXianParam LeaderDefaults(double scale) {
    YinXianParam p;
    p.iType = 0;
    p.iLinType = kArrowLeader;
    p.dTxtHeight = 3.5 * scale;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = scale;
    p.dLength2 = scale;
    p.dArrowSize = 2 * scale;
    p.dDrawingScale = scale;
    p.iFaceType = -1;

    const PlacementSettings settings(L"YinXian");
    int type = 0;
    // Any number but 0 counts as 1, so Type=2 gives 1; without the key the type stays 0.
    if (settings.Integer(L"Type", type)) p.iType = type != 0 ? 1 : 0;
    settings.Integer(L"LinType", p.iLinType);
    settings.TextOrEmpty(L"Dim1", p.sDim1);
    settings.TextOrEmpty(L"Dim2", p.sDim2);
    settings.Real(L"L1", p.dLength1, scale);
    settings.Real(L"L2", p.dLength2, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    settings.Integer(L"TextColor", p.iTxtColor);
    settings.Integer(L"LineColor", p.iLineColor);
    return p;
}

namespace {

int DragLeader(bool withTexts, const wchar_t* startPrompt, const wchar_t* positionPrompt) {
    YinXianParam p = LeaderDefaults(KindDrawingScale(true));
    // Done after the settings are read, because Dim1 and Dim2 would otherwise put their texts into
    // the leader that should have none.
    if (!withTexts) {
        p.sDim1.Empty();
        p.sDim2.Empty();
    }
    ads_point start;
    // Ends before a jig exists, so a missing start point leaves nothing to undo.
    if (acedGetPoint(nullptr, startPrompt, start) != RTNORM) return RTNONE;
    p.ptBase0.set(start[0], start[1], start[2]);
    // Without texts the knee starts 20 units above, until the first sample.
    if (!withTexts) p.ptBase1 = p.ptBase0 + AcGeVector3d(0, 20, 0);
    CZRVDimEntityJig jig(p);
    return DragWithOnePrompt(jig, positionPrompt);
}

}  // namespace

int DragYXBZ() { return DragLeader(true, L"\n请点取标注引出位置<回车退出>:", L"\n请点取标注位置<回车退出>:"); }

int DragYXBZNoTxt() { return DragLeader(false, L"\n请点取引出起点<回车退出>:", L"\n请点取引出终点<回车退出>:"); }

int zrv_CreateYinXian() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument start = ReadPointArgument(args);
    const PointArgument knee = ReadPointArgument(start.next);
    // A point of three coordinates does not arrive as RTPOINT and is refused here, like a missing
    // or non-point argument.
    if (start.type != RTPOINT || knee.type != RTPOINT) return NothingCreated();
    // Optional: if it is no 2D point, no error follows and the shelf side is taken from the knee
    // instead.
    const PointArgument side = ReadPointArgument(knee.next);

    YinXianParam p = LeaderDefaults(KindDrawingScale(false));
    // Checked before the entity is allocated, so this way out has nothing to release.
    if (p.sDim1.IsEmpty() && p.sDim2.IsEmpty()) return NothingCreated();
    p.ptBase0 = start.PlanePoint();
    p.ptBase1 = knee.PlanePoint();
    // Two gaps and two text heights: 2 * 1 + 2 * 3.5 = 9 with the start values at scale 1.
    const double shelf = 2 * p.dLength1 + 2 * p.dTxtHeight;
    // For an arrow at (10,0) and a knee at (0,10) the shelf runs left, to (-9,10). The comparison
    // is strict, so a knee straight above the arrow, or a side point level with the knee in x,
    // also gives a left shelf.
    const bool right = side.type == RTPOINT ? side.point.x > p.ptBase1.x : p.ptBase1.x > p.ptBase0.x;
    p.ptBase2 = p.ptBase1 + AcGeVector3d(right ? shelf : -shelf, 0, 0);
    // The midpoint of the leader, (5,5) in the same example. It is stored here and again as the
    // only entry of ptAddPoints, and iAddPoints has to match the length of that array.
    p.ptBase3 = p.ptBase0 + (p.ptBase1 - p.ptBase0) / 2;
    p.ptAddPoints.append(p.ptBase3);
    p.iAddPoints = 1;

    auto* leader = new CZRVDimEntity();
    leader->SetYinXianParam(p);
    // The new entity is handed over here; nothing in this function uses or frees it afterwards.
    return AppendCreatedAnnotation(leader);
}
