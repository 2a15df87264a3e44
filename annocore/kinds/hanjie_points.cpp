// The weld symbol's points from the placement picks and its grips: the arrow tip moves the
// whole symbol; the junction moves the reference line with its start (re-centring the one
// bend of a straight leader); the direction point turns the line, snapping it level or
// upright within half a symbol height, always two heights long; a bend moves, dropping
// back onto a straight leader or growing a new bend halfway along each of its segments.
#include "annocore/entity/dim_entity.h"

#include <cmath>
#include <vector>

#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"

namespace {

using H = HanJieParam;
constexpr double kSame = 1e-6;

// Within 1.0 of the infinite line through a and b (0 when they coincide).
bool NearLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& point) {
    AcGeFixedLine line;
    line.InitLine(a, b);
    return line.DistanceTo(point) < 1.0;
}

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d mid;
    return GetMidPoint(mid, a, b);
}

// The leader's vertices after the bends other than the dragged one have been cleaned off
// the straight runs, and the dragged bend's index among them (0 when it is not found).
int CleanLeader(std::vector<AcGePoint3d>& v, const AcGePoint3d& dragged) {
    AcGePoint3d prev = v[0];
    int sel = 0;
    size_t j = 1;
    while (j + 1 < v.size()) {
        const AcGePoint3d cur = v[j], next = v[j + 1];
        if (cur.distanceTo(dragged) < kSame) {
            sel = static_cast<int>(j);
            prev = cur;
            ++j;
            continue;
        }
        if (next.distanceTo(cur) < kSame) sel = static_cast<int>(j);
        if (NearLine(prev, next, cur)) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            prev = cur;
            ++j;
        }
    }
    return sel;
}

}  // namespace

void CZRVDimEntity::SetHanJiePoints(const AcGePoint3d& tip, const AcGePoint3d& bend, const AcGePoint3d& junction,
                                    const AcGePoint3d& direction) {
    H& p = KindBlock<HanJieParam>();
    ptPosition = tip;
    p.ptBase0 = tip;
    p.ptBase3 = bend;
    p.ptBase1 = junction;
    p.ptBase2 = direction;
    ReplaceBasePointProperties(p);
}

void CZRVDimEntity::HanJieBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<HanJieParam>(), points); }

void CZRVDimEntity::HanJieGripPoints(AcGePoint3dArray& points) const {
    const H& p = KindBlock<HanJieParam>();
    points.append(p.ptBase0);
    points.append(p.ptBase1);
    points.append(p.ptBase2);
    points.append(p.ptAddPoints);
}

void CZRVDimEntity::MoveHanJieGrip(int index, const AcGeVector3d& offset) {
    H& p = KindBlock<HanJieParam>();
    const int bends = p.ptAddPoints.length();
    if (index == 0) {
        ptPosition += offset;
        for (AcGePoint3d* point : {&p.ptBase0, &p.ptBase1, &p.ptBase2, &p.ptBase3, &p.ptFaceStart, &p.ptFaceEnd,
                                   &p.ptFaceCenter})
            *point += offset;
        for (int i = 0; i < bends; ++i) p.ptAddPoints[i] += offset;
        WriteHanJieList();
    } else if (index == 1) {
        const bool recentre = bends == 1 && NearLine(p.ptBase0, p.ptBase1, p.ptAddPoints[0]);
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        if (recentre) {
            p.ptAddPoints[0] = Mid(p.ptBase0, p.ptBase1);
            WriteHanJieList();
        }
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (index == 2) {
        AcGePoint3d to = p.ptBase2 + offset;
        const double snap = p.dHeight / 2;
        if (std::fabs(to.y - p.ptBase1.y) < snap) to.y = p.ptBase1.y;
        else if (std::fabs(to.x - p.ptBase1.x) < snap) to.x = p.ptBase1.x;
        AcGeVector3d along;
        GetUnitVector3d(along, p.ptBase1, to);
        p.ptBase2 = p.ptBase1 + along * (2 * p.dHeight);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (index >= 3 && index - 3 < bends) {
        std::vector<AcGePoint3d> v;
        v.push_back(p.ptBase0);
        for (int i = 0; i < bends; ++i) v.push_back(p.ptAddPoints[i]);
        v.push_back(p.ptBase1);
        const int sel = CleanLeader(v, p.ptAddPoints[index - 3]);
        if (sel == 0 || sel >= static_cast<int>(v.size()) - 1) return;
        const AcGePoint3d moved = v[sel] + offset, before = v[sel - 1], after = v[sel + 1];
        if (NearLine(before, after, moved)) {
            v[sel] = Mid(before, after);
        } else {
            v[sel] = moved;
            v.insert(v.begin() + sel + 1, Mid(moved, after));
            v.insert(v.begin() + sel, Mid(moved, before));
        }
        p.ptAddPoints.removeAll();
        for (size_t i = 1; i + 1 < v.size(); ++i) p.ptAddPoints.append(v[i]);
        p.iAddPoints = p.ptAddPoints.length();
        WriteHanJieList();
    }
}
