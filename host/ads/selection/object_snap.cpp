// acedOsnap (see object_snap.h): the entities under the aperture are gathered once (the
// entities inside block references as transformed copies), each mode adds its snap
// points, and the nearest point wins.
#include "ads/selection/object_snap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ads/selection/nested_pick.h"
#include "ads/selection/selection_scan.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "ge/circle_math.h"
#include "gi/entity_picking.h"
#include "rx/rx_class.h"

namespace selection {
namespace {

// An entity under the aperture as it lies in the world: the entity itself (open for read)
// or a transformed copy of an entity of a block.
class SnapSubject {
public:
    SnapSubject(AcDbEntity* entity, bool owned) : m_entity(entity), m_owned(owned) {}
    // A transformed copy belongs to this object and is deleted, while an entity opened from the
    // database is only closed. The owned flag has to match how the pointer was obtained, or a
    // database object would be deleted or a copy leaked.
    ~SnapSubject() {
        if (m_owned) delete m_entity;
        else m_entity->close();
    }
    // Two holders of one pointer would close or delete it twice, so subjects travel only inside
    // unique_ptr.
    SnapSubject(const SnapSubject&) = delete;
    SnapSubject& operator=(const SnapSubject&) = delete;
    AcDbEntity* entity() const { return m_entity; }

private:
    AcDbEntity* m_entity;
    bool m_owned;
};

using Subjects = std::vector<std::unique_ptr<SnapSubject>>;

// Returns null when the entity cannot be opened or its copy cannot be made; callers then leave it
// out and carry on with the others.
std::unique_ptr<SnapSubject> openSubject(AcDbObjectId id, const AcGeMatrix3d& toWorld) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    // With nothing to transform, the entity itself is used and stays open for read until the
    // subject is destroyed.
    if (toWorld.isIdentity()) return std::make_unique<SnapSubject>(entity, false);
    AcDbEntity* copy = nullptr;
    const Acad::ErrorStatus es = entity->getTransformedCopy(toWorld, copy);
    // Closed before the status is examined, so the failure path does not leave the original open.
    entity->close();
    if (es != Acad::eOk || !copy) return nullptr;
    return std::make_unique<SnapSubject>(copy, true);
}

// The nested entities under the aperture, then the block references that hold them
// (for their insertion points).
Subjects gatherSubjects(AcDbDatabase* db, const AcGePoint3d& point, double radius) {
    // The order of this list matters: an index in it becomes the group of a candidate, and QUI
    // prefers the lowest one. Nested entities therefore come before the references that hold them.
    Subjects subjects;
    std::vector<AcDbObjectId> taken;
    for (const NestedEntity& nested : nestedEntitiesNear(db, point, radius)) {
        if (auto s = openSubject(nested.id, nested.toWorld)) subjects.push_back(std::move(s));
        // Recorded even when opening failed, so the second loop does not try the same id again.
        taken.push_back(nested.id);
    }
    for (const gi::EntityHit& hit : gi::entitiesNear(db, point, radius)) {
        if (!hit.id.objectClass() || !hit.id.objectClass()->isDerivedFrom(AcDbBlockReference::desc())) continue;
        // A reference the first loop already returned would otherwise appear twice and be
        // intersected with itself.
        if (std::find(taken.begin(), taken.end(), hit.id) != taken.end()) continue;
        if (auto s = openSubject(hit.id, AcGeMatrix3d::kIdentity)) subjects.push_back(std::move(s));
    }
    return subjects;
}

AcDb::OsnapMode entityMode(SnapMode mode) {
    switch (mode) {
    case SnapMode::End: return AcDb::kOsModeEnd;
    case SnapMode::Mid: return AcDb::kOsModeMid;
    case SnapMode::Cen: return AcDb::kOsModeCen;
    case SnapMode::Node: return AcDb::kOsModeNode;
    case SnapMode::Quad: return AcDb::kOsModeQuad;
    case SnapMode::Ins: return AcDb::kOsModeIns;
    case SnapMode::Perp: return AcDb::kOsModePerp;
    case SnapMode::Tan: return AcDb::kOsModeTan;
    case SnapMode::Near: return AcDb::kOsModeNear;
    case SnapMode::Int:
    case SnapMode::App: return AcDb::kOsModeIntersec;
    default: return AcDb::kOsModeNear;
    }
}

// Both angles are measured from the start of the arc, so an arc running through angle zero needs
// no special case: from 350 to 10 degrees the sweep folds to 20, and an angle of 5 folds to 15,
// which is on it. The small tolerance keeps a point at the very end from being lost to rounding.
bool angleOnArc(double angle, double start, double end) {
    const double sweep = ge_circle::foldAngle(end - start);
    return ge_circle::foldAngle(angle - start) <= sweep + 1e-12;
}

// Tangent points of circles and arcs lying in the plan (normal +Z).
std::vector<AcGePoint3d> ownTangents(const AcDbEntity* entity, const AcGePoint3d& from) {
    if (const auto* circle = AcDbCircle::cast(entity)) {
        // tangentPoints works in x and y alone, which describes the circle truly only when it lies
        // flat in the plan; a tilted or downward-facing one gives no points here.
        if (circle->normal().z < 1.0 - 1e-9) return {};
        return tangentPoints(circle->center(), circle->radius(), from);
    }
    if (const auto* arc = AcDbArc::cast(entity)) {
        if (arc->normal().z < 1.0 - 1e-9) return {};
        std::vector<AcGePoint3d> onArc;
        const AcGePoint3d c = arc->center();
        // The tangents are those of the full circle, so each is kept only if its direction from
        // the centre falls within the sweep of the arc. One, both or neither may remain.
        for (const AcGePoint3d& p : tangentPoints(c, arc->radius(), from))
            if (angleOnArc(std::atan2(p.y - c.y, p.x - c.x), arc->startAngle(), arc->endAngle())) onArc.push_back(p);
        return onArc;
    }
    return {};
}

std::vector<AcGePoint3d> entitySnaps(const AcDbEntity* entity, SnapMode mode, const AcGePoint3d& pick,
                                     const AcGePoint3d& last) {
    AcGePoint3dArray points;
    AcDbIntArray geomIds;
    // An entity that has nothing to offer for the mode leaves the array empty and so adds no
    // candidates.
    entity->getOsnapPoints(entityMode(mode), 0, pick, last, AcGeMatrix3d::kIdentity, points, geomIds);
    std::vector<AcGePoint3d> snaps;
    for (int i = 0; i < points.length(); ++i) snaps.push_back(points[i]);
    // The entity's own answer comes first; the construction is used only when there is none. It
    // starts from LASTPOINT, where the tangent line begins, and not from the pick.
    if (mode == SnapMode::Tan && snaps.empty()) snaps = ownTangents(entity, last);
    return snaps;
}

// With extended set, both entities are prolonged: lines from (10, 80) to (20, 80) and from (20.3,
// 80.2) to (20.3, 90) then meet at (20.3, 80), though they do not touch as drawn.
std::vector<AcGePoint3d> intersections(const AcDbEntity* a, const AcDbEntity* b, bool extended) {
    AcGePoint3dArray points;
    a->intersectWith(b, extended ? AcDb::kExtendBoth : AcDb::kOnBothOperands, points);
    std::vector<AcGePoint3d> found;
    for (int i = 0; i < points.length(); ++i) found.push_back(points[i]);
    return found;
}

// Leaves z out, so points at different elevations are judged by where they lie in plan.
double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Points the lines of the current space give under the aperture: on their extensions
// (EXT) or on the parallels through the last point (PAR).
std::vector<AcGePoint3d> lineConstructions(AcDbDatabase* db, SnapMode mode, const AcGePoint3d& pick,
                                           const AcGePoint3d& last, double radius) {
    std::vector<AcGePoint3d> found;
    if (!db) return found;
    // All of the current space is walked instead of the aperture, because the line that gives the
    // point may lie far from it. Opening as AcDbLine fails for other entity types, which skips
    // them.
    for (const AcDbObjectId& id : blockEntities(db->currentSpaceId())) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) continue;
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        // A line without length in plan has no direction to extend or run parallel to. The check
        // also keeps the division for t below from being by zero.
        const bool usable = entityCanBeSeen(line) && planDistance(a, b) > 0.0;
        line->close();
        if (!usable) continue;
        if (mode == SnapMode::Ext) {
            const AcGePoint3d foot = footOnLine(pick, a, b);
            // t is 0 at a and 1 at b. For the line from (10, 10) to (30, 10) and a pick at (40,
            // 10.2) the foot is (40, 10) and t = 600 / 400 = 1.5, so it lies beyond the end and
            // counts. Feet on the line itself are left to the other modes.
            const double t = (foot - a).dotProduct(b - a) / (b - a).dotProduct(b - a);
            if ((t < 0.0 || t > 1.0) && planDistance(foot, pick) <= radius) found.push_back(foot);
        } else {
            // The line's direction is moved to LASTPOINT, so only direction matters, not where the
            // line lies. With LASTPOINT (0, 30) and a horizontal line, a pick at (50, 30.2) gives
            // (50, 30).
            const AcGePoint3d foot = footOnLine(pick, last, last + (b - a));
            if (planDistance(foot, pick) <= radius) found.push_back(foot);
        }
    }
    return found;
}

// A snap point with its rank for QUI; without QUI the group plays no part in the choice.
struct Candidate {
    size_t group;  // the subject that gave it; constructions after all subjects
    AcGePoint3d point;
};

}  // namespace

}  // namespace selection

// Candidates from all modes are pooled first and one is chosen at the end, so the order of the
// words matters only for ties. The result is written on success alone.
int acedOsnap(const ads_point point, const ACHAR* mode, ads_point result) {
    using namespace selection;
    if (!point || !mode || !result) return RTERROR;
    const std::optional<std::vector<SnapMode>> modes = parseSnapModes(mode);
    if (!modes) return RTERROR;
    const bool quick = std::find(modes->begin(), modes->end(), SnapMode::Quick) != modes->end();

    AcDbDatabase* db = selectionDatabase();
    // Picking and measuring happen in world coordinates; only the winner is converted back to user
    // coordinates.
    const AcGePoint3d pick = userToWorld(point);
    double lastUser[3] = {0, 0, 0};
    hostGetVarPoint(L"LASTPOINT", lastUser);
    const AcGePoint3d last = userToWorld(lastUser);
    const double radius = apertureRadius();
    // The subjects live until the function returns, so database entities among them stay open for
    // read throughout.
    const Subjects subjects = gatherSubjects(db, pick, radius);

    std::vector<Candidate> candidates;
    for (SnapMode m : *modes) {
        switch (m) {
        // These add no points of their own, so a list of only QUI or NON ends in RTERROR.
        case SnapMode::Quick:
        case SnapMode::None: break;
        case SnapMode::Int:
        case SnapMode::App:
            // Each pair is visited once, and its points rank with the earlier entity of the two.
            for (size_t i = 0; i < subjects.size(); ++i)
                for (size_t j = i + 1; j < subjects.size(); ++j)
                    for (const AcGePoint3d& p :
                         intersections(subjects[i]->entity(), subjects[j]->entity(), m == SnapMode::App))
                        candidates.push_back({i, p});
            break;
        case SnapMode::Ext:
        case SnapMode::Par:
            // The group lies one past the last subject, so under QUI a construction wins only if
            // no entity gave a point.
            for (const AcGePoint3d& p : lineConstructions(db, m, pick, last, radius))
                candidates.push_back({subjects.size(), p});
            break;
        default:
            // The entity must be under the aperture, but its snap points need not be: the far end
            // of a long line is a valid candidate.
            for (size_t i = 0; i < subjects.size(); ++i)
                for (const AcGePoint3d& p : entitySnaps(subjects[i]->entity(), m, pick, last))
                    candidates.push_back({i, p});
            break;
        }
    }
    // Must precede the use of front() and of best, both of which need at least one candidate.
    if (candidates.empty()) return RTERROR;
    if (quick) {
        // Candidates are in order of mode, not of group, so the lowest group has to be searched
        // for. The nearest point within that group is then chosen below.
        size_t first = candidates.front().group;
        for (const Candidate& c : candidates) first = std::min(first, c.group);
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const Candidate& c) { return c.group != first; }),
                         candidates.end());
    }
    const Candidate* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Candidate& c : candidates) {
        // The elevation only breaks ties: of two points at the same place in plan, 0 and 100 units
        // from the pick in z, the second is charged an extra 1e-7 and loses.
        const double d = planDistance(c.point, pick) + 1e-9 * std::fabs(c.point.z - pick.z);
        // Being strict, the comparison keeps the earlier candidate when two are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = &c;
        }
    }
    worldToUser(best->point, result);
    return RTNORM;
}
