// Fillet, corner and parallel tests of two lines.
#include "annocore/frame/two_line_edits.h"

#include <cmath>

#include "annocore/frame/entity_creation.h"
#include "annocore/frame/line_ends.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "annocore/frame/polyline_vertices.h"
#include "db/entities/arc.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"

namespace {

// Edits and compares two lines by their end points. FilletLines copies the ends out, lets
// findCorner tell which ends meet, asks FilletCentre for the arc centre, and then moves the
// meeting ends to the tangent points and adds the arc. CornerLines works from the intersection of
// the extended lines instead, so its lines need not touch beforehand. Both hold the two lines open
// for write together and close whichever they opened before returning. The parallel tests change
// nothing and compare distances rather than angles.
constexpr double kCoincident = 1e-5;
// A difference of two distances in drawing units, not an angle, so a longer first line shows the
// same tilt more strongly.
constexpr double kParallel = 1e-10;

// Which ends of two lines meet, and so which end of each moves.
struct Corner {
    // True when the start point lies at the corner, false when the end point does; the opposite
    // end is the far end and stays put.
    bool moveStart1;
    bool moveStart2;
};

// Tries the four pairings of ends in order and takes the first that fits; corner is written only
// on success.
bool findCorner(const AcGePoint3d& s1, const AcGePoint3d& e1, const AcGePoint3d& s2, const AcGePoint3d& e2,
                Corner& corner) {
    struct Case {
        const AcGePoint3d &a, &b, &other1, &other2;
        Corner corner;
    } cases[] = {
        {s1, s2, e1, e2, {true, true}},
        {s1, e2, e1, s2, {true, false}},
        {e1, s2, s1, e2, {false, true}},
        {e1, e2, s1, s2, {false, false}},
    };
    for (const Case& c : cases) {
        // The second test refuses two lines lying on the same two points: their far ends coincide
        // as well, so there is no corner between them.
        if (PointDistance(c.a, c.b) < kCoincident && PointDistance(c.other1, c.other2) > 0) {
            corner = c.corner;
            return true;
        }
    }
    return false;
}

void moveEnd(AcDbLine* line, bool start, const AcGePoint3d& to) {
    if (start) {
        line->setStartPoint(to);
    } else {
        line->setEndPoint(to);
    }
}

bool idOf(const ads_name name, AcDbObjectId& id) { return acdbGetObjectId(id, name) == Acad::eOk; }

}  // namespace

// The centre lies on the bisector of the corner, at radius / sin(half angle). Legs along +x and +y
// with radius 2 give half = 45 degrees and d = 2.83, hence (2, 2) from the corner. centre is
// written only when 1 is returned.
int FilletCentre(const AcGePoint3d& far1, const AcGePoint3d& corner, const AcGePoint3d& far2, double radius,
                 AcGePoint3d& centre) {
    const double half = IncludedAngle(corner, far2, far1) / 2;
    // Legs folded onto each other have no angle between them, and the division by the sine below
    // would be by zero.
    if (half == 0) return 0;
    const double d = radius / std::sin(half);
    // Half the angle is added counter-clockwise, so it must start from the leg that has the other
    // one on its left; from the wrong leg the centre would fall outside the corner.
    const AcGePoint3d& reference = IsLeftTurn(corner, far1, far2) == 1 ? far1 : far2;
    AcGePoint3d c;
    PolarPoint(corner, AngleOfForward(corner, reference) + half, d, c);
    AcGePoint3d foot1;
    PerpendicularFoot(corner, far1, c, foot1);
    // The tangent point must lie on the leg itself: radius 12 at a right corner needs 12 units of
    // each leg, so a leg of 10 is refused.
    if (PointDistance(foot1, corner) > PointDistance(far1, corner)) return 0;
    AcGePoint3d foot2;
    PerpendicularFoot(corner, far2, c, foot2);
    if (PointDistance(foot2, corner) > PointDistance(far2, corner)) return 0;
    centre = c;
    return 1;
}

void FilletLines(const ads_name name1, const ads_name name2, double size) {
    AcDbObjectId id1;
    AcDbObjectId id2;
    AcGePoint3d s1, e1, s2, e2;
    if (!idOf(name1, id1) || !idOf(name2, id2)) return;
    if (!GetLineEnds(id1, s1, e1) || !GetLineEnds(id2, s2, e2)) return;
    AcDbLine* line1 = nullptr;
    AcDbLine* line2 = nullptr;
    if (acdbOpenObject(line1, id1, AcDb::kForWrite) != Acad::eOk) return;
    if (acdbOpenObject(line2, id2, AcDb::kForWrite) != Acad::eOk) {
        line1->close();
        return;
    }
    Corner corner{};
    const double radius = size / 2;
    if (PointDistance(s1, e1) > 0 && PointDistance(s2, e2) > 0 && findCorner(s1, e1, s2, e2, corner)) {
        // These refer to the local copies of the ends, so moving the lines further down does not
        // shift them.
        const AcGePoint3d& at = corner.moveStart1 ? s1 : e1;
        const AcGePoint3d& far1 = corner.moveStart1 ? e1 : s1;
        const AcGePoint3d& far2 = corner.moveStart2 ? e2 : s2;
        AcGePoint3d centre;
        // Both start at the corner so that a refused centre leaves them equal, and the distance
        // test below then skips the edit.
        AcGePoint3d tangent1 = at;
        AcGePoint3d tangent2 = at;
        if (FilletCentre(far1, at, far2, radius, centre)) {
            PerpendicularFoot(at, far1, centre, tangent1);
            PerpendicularFoot(at, far2, centre, tangent2);
        }
        // Lines that run straight on have both tangent points at the corner: the arc
        // would have no length (and read as a whole circle), so nothing changes.
        if (PointDistance(tangent1, tangent2) >= kCoincident) {
            // The arc runs counter-clockwise inside the corner.
            const bool left = IsLeftTurn(at, far1, far2) == 1;
            // With far ends (10, 0) and (0, 10) and radius 2, the centre (2, 2) sees tangent2 (0,
            // 2) at 180 degrees and tangent1 (2, 0) at 270, so the arc must start at tangent2 to
            // cover the quarter facing the corner.
            const AcGePoint3d& from = left ? tangent2 : tangent1;
            const AcGePoint3d& to = left ? tangent1 : tangent2;
            moveEnd(line1, corner.moveStart1, tangent1);
            moveEnd(line2, corner.moveStart2, tangent2);
            auto* arc = new AcDbArc(centre, radius, AngleOfForward(centre, from), AngleOfForward(centre, to));
            arc->setPropertiesFrom(line1);
            AddEntityAndClose(arc);
        }
    }
    line1->close();
    line2->close();
}

int CornerLines(const ads_name name1, const ads_name name2) {
    AcDbObjectId id1;
    AcDbObjectId id2;
    if (!idOf(name1, id1) || !idOf(name2, id2)) return 0;
    AcDbEntity* entity1 = nullptr;
    AcDbEntity* entity2 = nullptr;
    if (acdbOpenObject(entity1, id1, AcDb::kForWrite) != Acad::eOk) return 0;
    if (acdbOpenObject(entity2, id2, AcDb::kForWrite) != Acad::eOk) {
        entity1->close();
        return 0;
    }
    // The cast gives null for other entities, which leaves the result at 0 while both are still
    // closed below.
    auto* line1 = AcDbLine::cast(entity1);
    auto* line2 = AcDbLine::cast(entity2);
    int result = 0;
    AcGePoint3dArray points;
    if (line1 && line2 && line1->intersectWith(line2, AcDb::kExtendBoth, points, 0, 0) == Acad::eOk &&
        !points.isEmpty()) {
        const AcGePoint3d p = points[0];
        for (AcDbLine* line : {line1, line2}) {
            // At equal distances the end point moves. For a line from (0, 0) to (5, 0) meeting at
            // (10, 0), the distances are 5 and 10, so the end is moved.
            const bool startIsNearer = PointDistance(p, line->endPoint()) > PointDistance(p, line->startPoint());
            moveEnd(line, startIsNearer, p);
        }
        result = 1;
    }
    entity1->close();
    entity2->close();
    return result;
}

int AreLinesParallel(AcDbObjectId id1, AcDbObjectId id2) {
    if (!IsEntityOfClassAnno(id1, L"AcDbLine") || !IsEntityOfClassAnno(id2, L"AcDbLine")) return 0;
    AcGePoint3d s1, e1, s2, e2;
    if (!GetLineEnds(id1, s1, e1) || !GetLineEnds(id2, s2, e2)) return 0;
    // Both ends of a line without length are equally far from the other line, so it would
    // otherwise pass as parallel.
    if (PointDistance(s1, e1) == 0 || PointDistance(s2, e2) == 0) return 0;
    const double d1 = DistanceToLine(s2, e2, s1);
    const double d2 = DistanceToLine(s2, e2, e1);
    return std::fabs(d1 - d2) < kParallel ? 1 : 0;
}

int AreLinesParallelByName(const ads_name name1, const ads_name name2) {
    AcDbObjectId id1;
    AcDbObjectId id2;
    if (!idOf(name1, id1) || !idOf(name2, id2)) return 0;
    return AreLinesParallel(id1, id2);
}
