// Nested picking (see nested_pick.h): each block entity is drawn under the accumulated
// block transforms and measured in world coordinates, so scaled, rotated and nested
// references are picked exactly as they are drawn.
#include "ads/selection/nested_pick.h"

#include <algorithm>
#include <limits>

#include "ads/selection/selection_scan.h"
#include "db/db_entity.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "db/entities/object_iterator.h"
#include "gi/entity_picking.h"
#include "gi/primitive_queries.h"
#include "gi/recording_world_draw.h"

namespace selection {
namespace {

double distanceDrawn(AcDbEntity* entity, const AcGeMatrix3d& transform, const AcGePoint3d& point) {
    gi::RecordingWorldDraw draw;
    draw.geometry().pushModelTransform(transform);
    draw.drawDrawable(entity);
    double nearest = std::numeric_limits<double>::infinity();
    for (const gi::RecordedPrimitive& p : draw.primitives()) nearest = std::min(nearest, gi::planDistance(p, point));
    return nearest;
}

class NestedSearch {
public:
    NestedSearch(const AcGePoint3d& point, double radius) : m_point(point), m_radius(radius) {}

    // The entities of the reference under the point; empty when none is.
    std::vector<NestedEntity> inside(const AcDbBlockReference* reference, const AcGeMatrix3d& outer,
                                     const std::vector<AcDbObjectId>& containers) const {
        std::vector<NestedEntity> found;
        AcDbObjectIterator* attributes = reference->attributeIterator();
        for (attributes->start(); !attributes->done(); attributes->step()) {
            AcDbEntity* attribute = nullptr;
            if (acdbOpenObject(attribute, attributes->objectId(), AcDb::kForRead) != Acad::eOk) continue;
            if (attribute->visibility() == AcDb::kVisible) {
                const double d = distanceDrawn(attribute, outer, m_point);
                if (d <= m_radius) found.push_back({attribute->objectId(), outer, containers, d});
            }
            attribute->close();
        }
        delete attributes;

        const AcGeMatrix3d transform = outer * reference->blockTransform();
        std::vector<AcDbObjectId> holders{reference->objectId()};
        holders.insert(holders.end(), containers.begin(), containers.end());
        std::vector<AcDbObjectId> ids = blockEntities(reference->blockTableRecord());
        std::reverse(ids.begin(), ids.end());  // the later drawn lies on top
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
            if (!AcDbAttributeDefinition::cast(entity) && entityCanBeSeen(entity)) {
                const double d = distanceDrawn(entity, transform, m_point);
                if (d <= m_radius) add(entity, transform, holders, d, found);
            }
            entity->close();
        }
        return found;
    }

    // The entity itself, or what lies under the point inside it when it is a reference.
    void add(AcDbEntity* entity, const AcGeMatrix3d& transform, const std::vector<AcDbObjectId>& containers,
             double distance, std::vector<NestedEntity>& out) const {
        if (const auto* reference = AcDbBlockReference::cast(entity)) {
            std::vector<NestedEntity> inner = inside(reference, transform, containers);
            if (!inner.empty()) {
                out.insert(out.end(), inner.begin(), inner.end());
                return;
            }
        }
        out.push_back({entity->objectId(), transform, containers, distance});
    }

private:
    AcGePoint3d m_point;
    double m_radius;
};

}  // namespace

std::vector<NestedEntity> nestedEntitiesNear(AcDbDatabase* db, const AcGePoint3d& point, double radius) {
    std::vector<NestedEntity> found;
    const NestedSearch search(point, radius);
    for (const gi::EntityHit& hit : gi::entitiesNear(db, point, radius)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, hit.id, AcDb::kForRead) != Acad::eOk) continue;
        search.add(entity, AcGeMatrix3d::kIdentity, {}, hit.distance, found);
        entity->close();
    }
    // Nearest first; the hits come newest first for equal distances and keep that order.
    std::stable_sort(found.begin(), found.end(),
                     [](const NestedEntity& a, const NestedEntity& b) { return a.distance < b.distance; });
    return found;
}

}  // namespace selection
