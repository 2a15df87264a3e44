// Plan-view picking of a drawing's entities (see entity_picking.h).
#include "gi/entity_picking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "gi/entity_draw_kinds.h"
#include "gi/plan_boxes.h"
#include "gi/primitive_queries.h"
#include "gi/recording_world_draw.h"

namespace gi {
namespace {

// The fewest primitives whose record a pick keeps for the next ones (what fewer draw costs
// little beside the walk over them).
constexpr size_t kLargeRecord = 256;

bool layerShown(AcDbObjectId layerId) {
    AcDbLayerTableRecord* layer = nullptr;
    if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
        return true;
    const bool shown = !layer->isOff() && !layer->isFrozen();
    layer->close();
    return shown;
}

}  // namespace

std::vector<RecordedPrimitive> recordEntity(AcDbEntity* entity, AcGiRegenType regenType) {
    RecordingWorldDraw draw(regenType);
    draw.drawDrawable(entity);
    return draw.takePrimitives();
}

std::vector<EntityHit> entitiesNear(AcDbDatabase* database, const AcGePoint3d& point, double aperture,
                                    AcDbObjectId blockId) {
    std::vector<EntityHit> hits;
    if (database == nullptr)
        return hits;
    if (blockId.isNull())
        blockId = database->currentSpaceId();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
        return hits;
    // An entity or primitive surely beyond the aperture (or the nearest so far) cannot
    // change the answer; the slack covers the rounding of the bounds.
    const auto beyond = [&point](double bound, double reach) {
        return bound > reach + 1e-9 * (1.0 + std::abs(point.x) + std::abs(point.y) + std::abs(reach));
    };
    KnownPlanBoxes known(database);
    // One record for every entity drawn: emptied after each, it keeps its room.
    RecordingWorldDraw draw;
    DrawKeepsNothing keepsNothing;
    const std::vector<AcDbObjectId> ids = block->hostEntityIds();
    PlanBoxesInOrder boxes = known.inOrder(blockId, ids);
    for (size_t place = 0; place < ids.size(); ++place) {
        const AcDbObjectId id = ids[place];
        if (id.stub()->isErased())  // the block lists live entries of its database only
            continue;
        const PlanBox* box = boxes.findOrMeasure(place);
        if (box && beyond(box->distanceTo(point), aperture))
            continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (entity->visibility() == AcDb::kVisible && layerShown(entity->layerId())) {
            const std::vector<RecordedPrimitive>* kept = boxes.keptRecord(place);
            if (kept == nullptr) {
                draw.drawDrawable(entity);
                boxes.note(place, draw.primitives());
                // A large drawing of an entity whose draw keeps nothing (a hatch's pattern
                // lines) serves the next picks while the entity stays as it is.
                if (draw.primitives().size() >= kLargeRecord && keepsNothing(entity))
                    kept = &boxes.keepRecord(place, draw.takePrimitives());
            }
            const std::vector<RecordedPrimitive>& primitives = kept ? *kept : draw.primitives();
            double nearest = std::numeric_limits<double>::infinity();
            for (const RecordedPrimitive& p : primitives) {
                if (beyond(planDistanceBound(p, point), std::min(nearest, aperture)))
                    continue;
                nearest = std::min(nearest, planDistance(p, point));
            }
            if (nearest <= aperture)
                hits.push_back({id, nearest});
            draw.clear();
        }
        entity->close();
    }
    block->close();
    // Nearest first; of equal distances the later drawn first.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const EntityHit& a, const EntityHit& b) { return a.distance < b.distance; });
    return hits;
}

AcDbObjectId pickEntity(AcDbDatabase* database, const AcGePoint3d& point, double aperture, AcDbObjectId blockId) {
    const std::vector<EntityHit> hits = entitiesNear(database, point, aperture, blockId);
    return hits.empty() ? AcDbObjectId::kNull : hits.front().id;
}

}  // namespace gi
