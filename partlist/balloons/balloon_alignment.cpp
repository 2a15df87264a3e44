// Alignment and distribution of balloon heads.
#include "partlist/balloons/balloon_alignment.h"

#include <cmath>
#include <numeric>

#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "draftlib/fixed_line.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"

namespace {

// Moves the heads of selected balloons, either onto a line through a picked point or to evenly
// spaced places between two picked points. Both commands collect ids through SelectBalloons, copy
// a balloon's points into BalloonHeadPoints, let a geometry function change that copy and then
// write the points back to the entity. The geometry functions never open the drawing, so they can
// run on plain numbers. One horizontal flag selects the axis throughout. The leader start,
// ptBase0, is read but never written.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";

AcGePoint3d Midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

// The coordinate that a distribution is ordered and measured by: x when horizontal, y when
// vertical.
double Along(const AcGePoint3d& p, bool horizontal) { return horizontal ? p.x : p.y; }

// The balloons of a selection with the filter on the balloon kind, in selection order.
// False when the selection was cancelled or empty, or held no balloon (then said).
bool SelectBalloons(const wchar_t* prompt, AcDbObjectIdArray& balloons) {
    acutPrintf(L"%s", prompt);
    resbuf* filter = acutBuildList(1, kBalloonKind, 0);
    AcDbObjectIdArray selected;
    const int status = SelectIds(nullptr, filter, selected);
    // Released before the status test, so the list is freed on a cancelled selection too.
    acutRelRb(filter);
    if (status != RTNORM) return false;
    for (int i = 0; i < selected.length(); ++i) {
        CZRVDimEntity* entity = nullptr;
        // The typed open fails for an object of another class, so a plain line in the selection is
        // skipped here.
        if (acdbOpenObject(entity, selected[i], AcDb::kForRead) != Acad::eOk) continue;
        PropertyValueRecord name;
        // The EntityName property decides, not the filter: other annotation kinds share the class
        // CZRVDimEntity and would open without error.
        if (entity->FindProperty(L"EntityName", name) && name.textValue.CompareNoCase(kBalloonKind) == 0)
            balloons.append(selected[i]);
        entity->close();
    }
    if (balloons.isEmpty()) {
        acutPrintf(L"\n未选择到序号。");
        return false;
    }
    return true;
}

BalloonHeadPoints HeadPointsOf(const DoRevParam& block) {
    // The braces fill by position, so the order must stay that of the struct's fields: base0 to
    // base3, then headSize.
    return {block.ptBase0, block.ptBase1, block.ptBase2, block.ptBase3, block.dValueD};
}

int AlignCommand(const wchar_t* selectPrompt, bool horizontal) {
    AcDbObjectIdArray balloons;
    if (!SelectBalloons(selectPrompt, balloons)) return RTNORM;
    BeginLispCommand();
    ads_point pick;
    // Each further pick aligns the same balloons again from where the last pick left them, because
    // the blocks are read anew inside the loop.
    while (acedGetPoint(nullptr, L"\n请点取对齐点<回车结束>:", pick) == RTNORM) {
        const AcGePoint3d point(pick[0], pick[1], pick[2]);
        for (int i = 0; i < balloons.length(); ++i) {
            DoRevParam block;
            AcDbObjectIdArray links;
            if (!ReadDoRevOf(balloons[i], block, links)) continue;
            BalloonHeadPoints points = HeadPointsOf(block);
            // A refusal concerns this balloon only; the others still move to the picked line.
            if (!AlignBalloonHead(points, point, horizontal)) continue;
            CZRVDimEntity* entity = nullptr;
            if (acdbOpenObject(entity, balloons[i], AcDb::kForWrite) != Acad::eOk) continue;
            // The block is fetched again from the entity now open for write, so that only the
            // three points differ when the whole block is set.
            entity->GetDoRevParam(block);
            block.ptBase1 = points.base1;
            block.ptBase2 = points.base2;
            block.ptBase3 = points.base3;
            entity->SetDoRevParam(block);
            entity->close();
        }
    }
    EndLispCommand();
    return RTNORM;
}

int DistributeCommand(bool horizontal) {
    AcDbObjectIdArray balloons;
    if (!SelectBalloons(horizontal ? L"\n请选择要进行水平均布的序号:" : L"\n请选择要进行垂直均布的序号:", balloons))
        return RTNORM;
    std::vector<DistributedBox> boxes;
    AcDbObjectIdArray kept;
    for (int i = 0; i < balloons.length(); ++i) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, balloons[i], AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint3d first, second;
        entity->GetDoRevExtents(first, second);
        entity->close();
        const double extent = horizontal ? std::abs(second.x - first.x) : std::abs(second.y - first.y);
        // boxes and kept grow together, after the open has succeeded, so one index means the same
        // balloon in both. Indexing balloons instead would go wrong once an entity had been
        // skipped.
        boxes.push_back({Midpoint(first, second), extent});
        kept.append(balloons[i]);
    }
    if (boxes.size() < 3) return RTNORM;
    // Ortho holds the cursor level or upright from p1 for the second pick. Typed coordinates are
    // not held, hence the span test below.
    SetSysVarInt(L"ORTHOMODE", 1);
    ads_point p1, p2;
    if (acedGetPoint(nullptr, horizontal ? L"\n请点取水平均布的起点:" : L"\n请点取垂直均布的起点:", p1) != RTNORM)
        return RTNORM;
    if (acedGetPoint(p1, horizontal ? L"\n请点取水平均布的终点:" : L"\n请点取垂直均布的终点:", p2) != RTNORM)
        return RTNORM;
    const AcGePoint3d start(p1[0], p1[1], p1[2]), end(p2[0], p2[1], p2[2]);
    // Only the distance along the chosen axis counts: picks (0, 90) and (0, 120) are 120 - 90 = 30
    // apart, yet give a horizontal span of 0 and are refused.
    if (std::abs(Along(start, horizontal) - Along(end, horizontal)) < 1e-6) {
        acutPrintf(horizontal ? L"\n均布的水平距离应大于0。" : L"\n均布的垂直距离应大于0。");
        return RTNORM;
    }
    const Distribution distribution = DistributeBoxes(boxes, start, end, horizontal);
    BeginLispCommand();
    for (size_t k = 0; k < distribution.order.size(); ++k) {
        // Two kinds of index meet here: k is the place along the line and selects the target,
        // while i is the box's position in boxes and kept.
        const int i = distribution.order[k];
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, kept[i], AcDb::kForWrite) != Acad::eOk) continue;
        DoRevParam block;
        entity->GetDoRevParam(block);
        BalloonHeadPoints points = HeadPointsOf(block);
        MoveHeadToTarget(points, boxes[i].centre, distribution.targets[k]);
        entity->ReplacePointProperty(L"ptBase1", points.base1);
        entity->ReplacePointProperty(L"ptBase2", points.base2);
        // A bent leader keeps its ptBase3, so that property is written only when MoveHeadToTarget
        // changed it.
        if (points.base3 != block.ptBase3) entity->ReplacePointProperty(L"ptBase3", points.base3);
        // The block the drawing reads follows the list.
        entity->ReadDoRevList();
        entity->close();
    }
    EndLispCommand();
    return RTNORM;
}

}  // namespace

bool AlignBalloonHead(BalloonHeadPoints& points, const AcGePoint3d& pick, bool horizontal) {
    AcGeFixedLine picked, head;
    if (horizontal) {
        // The offsets of 10 only give the lines a direction; the crossing may lie beyond them.
        // Pick (100, 60) and base1 (30, 40) meet at (30, 60), outside both spans.
        picked.InitLine(pick, pick + AcGeVector3d(10, 0, 0));
        head.InitLine(points.base1, points.base1 + AcGeVector3d(0, 10, 0));
    } else {
        picked.InitLine(pick, pick + AcGeVector3d(0, 10, 0));
        head.InitLine(points.base1, points.base1 + AcGeVector3d(10, 0, 0));
    }
    AcGePoint3d x;
    if (!picked.IntersectWith(head, x, 0)) return false;
    // With headSize 10 the new point must be more than 2 from the leader start. The test precedes
    // any assignment, so a refusal leaves the points unchanged.
    if (points.base0.distanceTo(x) <= points.headSize / 5) return false;
    if (horizontal) {
        // The shift is taken before base1 is overwritten, then applied to base2, which keeps the
        // head's width and side. From base1 (30, 40) to (30, 60), base2 goes from (35, 40) to (35,
        // 60).
        const AcGeVector3d d = points.base1 - x;
        points.base1 = x;
        points.base2 = points.base2 - d;
    } else {
        const AcGeVector3d d = points.base2 - x;
        points.base2 = x;
        points.base1 = points.base1 - d;
    }
    points.base3 = Midpoint(points.base0, points.base1);
    return true;
}

Distribution DistributeBoxes(const std::vector<DistributedBox>& boxes, AcGePoint3d start, AcGePoint3d end,
                             bool horizontal) {
    Distribution result;
    const size_t n = boxes.size();
    // Callers get empty lists, so their loops do nothing. A single box would also make the divisor
    // n - 1 zero further down.
    if (n < 3) return result;
    // start and end are copies, so the swap stays local. Afterwards the first target is the lower
    // pick, whichever was picked first.
    if (Along(end, horizontal) < Along(start, horizontal)) std::swap(start, end);
    AcGeFixedLine line;
    line.InitLine(start, end);
    std::vector<AcGePoint3d> feet(n);
    size_t lowest = 0;
    for (size_t i = 0; i < n; ++i) {
        // Boxes are ordered by their projections on the line, so a centre lying off it does not
        // disturb the order.
        line.GetClosestPoint(feet[i], boxes[i].centre);
        if (Along(feet[i], horizontal) < Along(feet[lowest], horizontal)) lowest = i;
    }
    const AcGePoint3d reference = feet[lowest];
    result.order.resize(n);
    std::iota(result.order.begin(), result.order.end(), 0);
    // Exchange sort that restarts after each swap: equal distances keep selection order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < n; ++i) {
            // The comparison must stay strict: swapping equal distances would restart the loop
            // forever.
            if (reference.distanceTo(feet[result.order[i + 1]]) < reference.distanceTo(feet[result.order[i]])) {
                std::swap(result.order[i], result.order[i + 1]);
                swapped = true;
                break;
            }
        }
    }
    auto extent = [&](size_t k) { return boxes[result.order[k]].extent; };
    // The end boxes are centred on the picks, so only half of each lies inside the span. Extents
    // 10, 20, 10 over 100 leave 100 - 5 - 5 - 20 = 70, and two gaps of 35. A short span makes the
    // gap negative and the boxes overlap.
    double free = start.distanceTo(end) - extent(0) / 2 - extent(n - 1) / 2;
    for (size_t k = 1; k + 1 < n; ++k) free -= extent(k);
    const double gap = free / static_cast<double>(n - 1);
    AcGeVector3d u = feet[result.order[1]] - feet[result.order[0]];
    // Coinciding projections give a zero vector, which has no direction to normalize; the line
    // from start to end supplies one.
    if (u.length() < 1e-9) u = end - start;
    u.normalize();
    result.targets.resize(n);
    result.targets[0] = start;
    result.targets[n - 1] = end;
    // Centre to centre is half the previous box, the gap and half this one: 5 + 35 + 10 = 50 in
    // the example above. The last target is not accumulated, so it stays exactly on the end pick.
    for (size_t k = 1; k + 1 < n; ++k)
        result.targets[k] = result.targets[k - 1] + u * (extent(k - 1) / 2 + gap + extent(k) / 2);
    return result;
}

void MoveHeadToTarget(BalloonHeadPoints& points, const AcGePoint3d& centre, const AcGePoint3d& target) {
    AcGeFixedLine leader;
    leader.InitLine(points.base0, points.base1);
    // Measured before base1 moves, since the old leader line is what tells whether base3 lay on
    // it.
    const bool straight = leader.DistanceTo(points.base3) < 1e-6;
    // Subtracting centre - target moves the head by target - centre: centre (25, 22) and target
    // (35, 22) take base1 from (20, 20) to (30, 20).
    const AcGeVector3d d = centre - target;
    points.base1 = points.base1 - d;
    points.base2 = points.base2 - d;
    if (straight) points.base3 = Midpoint(points.base0, points.base1);
}

// The four commands return RTNORM on every path, a cancelled selection included, so the result
// does not tell whether anything moved.
int ZrvVHSPDQ() { return AlignCommand(L"\n请选择要进行水平对齐的序号:", true); }
int ZrvVHCZDQ() { return AlignCommand(L"\n请选择要进行垂直对齐的序号:", false); }
int ZrvVHSPJB() { return DistributeCommand(true); }
int ZrvVHCZJB() { return DistributeCommand(false); }
