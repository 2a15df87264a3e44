// Bending a leader at a dragged vertex (leader_vertex_bend.h).
#include "annocore/entity/leader_vertex_bend.h"

#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

// Points closer than this to a straight line count as lying on it.
constexpr double kOnLine = 1.0;

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d m;
    return GetMidPoint(m, a, b);
}

}  // namespace

double DistanceFromLeaderLine(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end) {
    AcGeFixedLine line;
    line.InitLine(start, end);
    return line.DistanceTo(point);
}

bool IsStraightLeader(const AcGePoint3d& start, const AcGePoint3dArray& vertices, const AcGePoint3d& end) {
    // The length test comes first so that vertices[0] exists; MoveYinXianGrip relies on it too
    // when it overwrites ptAddPoints[0].
    return vertices.length() == 1 && DistanceFromLeaderLine(vertices[0], start, end) < kOnLine;
}

bool BendLeaderVertex(const AcGePoint3d& start, AcGePoint3dArray& vertices, const AcGePoint3d& end, int index,
                      const AcGeVector3d& offset) {
    if (index < 0 || index >= vertices.length()) return false;
    // Kept by value because removals shift the indexes, so the loop finds the vertex again by its
    // position.
    const AcGePoint3d dragged = vertices[index];
    // The two ends join the path so that the first and last vertices have neighbours too; the loop
    // leaves the ends themselves alone.
    AcGePoint3dArray path;
    path.append(start);
    path.append(vertices);
    path.append(end);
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
        } else if (DistanceFromLeaderLine(current, previous, path[j + 1]) < kOnLine) {
            // After a removal j stays put, since the next point has moved into its slot, and
            // previous remains the last point kept.
            path.removeAt(j);
        } else {
            previous = current;
            ++j;
        }
    }
    if (found <= 0 || found >= path.length() - 1) return false;
    const AcGePoint3d moved = path[found] + offset;
    const AcGePoint3d before = path[found - 1];
    const AcGePoint3d after = path[found + 1];
    if (DistanceFromLeaderLine(moved, before, after) >= kOnLine) {
        path[found] = moved;
        // Inserting behind the vertex first keeps found valid for the second insertion, which then
        // pushes the moved vertex to found + 1.
        path.insertAt(found + 1, Mid(moved, after));
        path.insertAt(found, Mid(moved, before));
    } else {
        path[found] = Mid(before, after);
    }
    // The caller's array changes only from here on, after the last failing return, so a false
    // result leaves it as it was.
    vertices.removeAll();
    for (int j = 1; j < path.length() - 1; ++j) vertices.append(path[j]);
    return true;
}
