// The leader's grips and their moves: the whole leader (grip 0), the shelf start (1), the shelf
// handle (2) and its bend vertices (3 on). A vertex dragged off the line through its
// neighbours gains a vertex in the middle of each of its two segments; one dragged back
// close to that line falls onto it.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

// Points closer than this to a straight line count as lying on it.
constexpr double kOnLine = 1.0;

double DistanceFromLine(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end) {
    AcGeFixedLine line;
    line.InitLine(start, end);
    return line.DistanceTo(point);
}

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d m;
    return GetMidPoint(m, a, b);
}

}  // namespace

void CZRVDimEntity::YinXianGripPoints(AcGePoint3dArray& points) const {
    const YinXianParam& p = m_yinXian;
    points.append(p.ptBase0);
    points.append(p.ptBase1);
    points.append(p.ptBase2);
    points.append(p.ptAddPoints);
}

void CZRVDimEntity::MoveYinXianGrip(int index, const AcGeVector3d& offset) {
    YinXianParam& p = m_yinXian;
    if (index == 0) {
        ptPosition += offset;
        p.ptBase0 += offset;
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        p.ptBase3 += offset;
        ReplacePointProperty(L"ptBase0", p.ptBase0);
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        for (int i = 0; i < p.ptAddPoints.length(); ++i) p.ptAddPoints[i] += offset;
        WriteYinXianList();
        p.ptFaceCenter += offset;
        p.ptFaceEnd += offset;
        p.ptFaceStart += offset;
        ReplacePointProperty(L"ptFaceCenter", p.ptFaceCenter);
        ReplacePointProperty(L"ptFaceEnd", p.ptFaceEnd);
        ReplacePointProperty(L"ptFaceStart", p.ptFaceStart);
    } else if (index == 1) {
        const bool straight =
            p.ptAddPoints.length() == 1 && DistanceFromLine(p.ptAddPoints[0], p.ptBase0, p.ptBase1) < kOnLine;
        p.ptBase1 += offset;
        p.ptBase2 += offset;
        ReplacePointProperty(L"ptBase1", p.ptBase1);
        ReplacePointProperty(L"ptBase2", p.ptBase2);
        if (straight) {
            p.ptAddPoints[0] = Mid(p.ptBase0, p.ptBase1);
            WriteYinXianList();
        }
    } else if (index == 2) {
        const AcGePoint3d& b = p.ptBase1;
        AcGePoint3d handle = p.ptBase2 + offset;
        if (std::fabs(handle.x - b.x) < p.dTxtHeight / 2) handle.x = b.x;
        else if (std::fabs(handle.y - b.y) < p.dTxtHeight / 2) handle.y = b.y;
        const double length = 1.732 * p.dTxtHeight + 2.0 * p.dLength1;
        if (handle.distanceTo(b) < 1e-6) {
            p.ptBase2 = b + AcGeVector3d(b.x > p.ptBase0.x ? length : -length, 0, 0);
        } else {
            AcGeVector3d direction;
            GetUnitVector3d(direction, b, handle);
            p.ptBase2 = b + direction * length;
        }
        ReplacePointProperty(L"ptBase2", p.ptBase2);
    } else if (index >= 3 && index - 3 < p.ptAddPoints.length()) {
        const AcGePoint3d dragged = p.ptAddPoints[index - 3];
        AcGePoint3dArray path;
        path.append(p.ptBase0);
        path.append(p.ptAddPoints);
        path.append(p.ptBase1);
        // Tidy pass: interior points lying on the line through their neighbours go, except
        // the dragged vertex, which is only marked.
        AcGePoint3d previous = path[0];
        int found = 0;
        for (int j = 1; j < path.length() - 1;) {
            const AcGePoint3d current = path[j];
            if (current.distanceTo(dragged) <= 1e-6) {
                found = j;
                previous = current;
                ++j;
            } else if (DistanceFromLine(current, previous, path[j + 1]) < kOnLine) {
                path.removeAt(j);
            } else {
                previous = current;
                ++j;
            }
        }
        if (found <= 0 || found >= path.length() - 1) return;
        const AcGePoint3d moved = path[found] + offset;
        const AcGePoint3d before = path[found - 1];
        const AcGePoint3d after = path[found + 1];
        if (DistanceFromLine(moved, before, after) >= kOnLine) {
            path[found] = moved;
            path.insertAt(found + 1, Mid(moved, after));
            path.insertAt(found, Mid(moved, before));
        } else {
            path[found] = Mid(before, after);
        }
        p.ptAddPoints.removeAll();
        for (int j = 1; j < path.length() - 1; ++j) p.ptAddPoints.append(path[j]);
        p.iAddPoints = p.ptAddPoints.length();
        WriteYinXianList();
    }
}
