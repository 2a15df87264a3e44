// Drawing-side helpers of selection (see selection_scan.h).
#include "ads/selection/selection_scan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/proxy_entity.h"
#include "db/entlist/list_support.h"
#include "db/filers/dxf_group_filer.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/symbol_tables.h"
#include "ed/virtual_view.h"
#include "gi/entity_picking.h"
#include "gi/plan_boxes.h"

namespace selection {
namespace {

struct LayerState {
    bool off = false;
    bool frozen = false;
};

LayerState layerState(AcDbObjectId layerId) {
    LayerState state;
    AcDbLayerTableRecord* layer = nullptr;
    if (layerId.isNull() || acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return state;
    state.off = layer->isOff();
    state.frozen = layer->isFrozen();
    layer->close();
    return state;
}

template <class Keep>
std::vector<AcDbObjectId> newestFirst(const std::vector<AcDbObjectId>& ids, Keep keep) {
    std::vector<AcDbObjectId> kept;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, *it, AcDb::kForRead) != Acad::eOk) continue;
        if (keep(entity)) kept.push_back(*it);
        entity->close();
    }
    return kept;
}

}  // namespace

AcDbDatabase* selectionDatabase() { return listDatabase(); }

double pickBoxRadius() {
    return std::max(1, hostGetVarInt(L"PICKBOX", 3)) * hostCurrentView().unitsPerPixel();
}

double apertureRadius() {
    return std::max(1, hostGetVarInt(L"APERTURE", 10)) * 0.5 * hostCurrentView().unitsPerPixel();
}

AcGePoint3d userToWorld(const double point[3]) {
    resbuf from{}, to{};
    from.restype = to.restype = RTSHORT;
    from.resval.rint = 1;
    to.resval.rint = 0;
    ads_point world = {point[0], point[1], point[2]};
    acedTrans(point, &from, &to, 0, world);
    return AcGePoint3d(world[0], world[1], world[2]);
}

void worldToUser(const AcGePoint3d& point, double out[3]) {
    resbuf from{}, to{};
    from.restype = to.restype = RTSHORT;
    from.resval.rint = 0;
    to.resval.rint = 1;
    const ads_point world = {point.x, point.y, point.z};
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
    acedTrans(world, &from, &to, 0, out);
}

std::vector<AcGePoint2d> planRegion(const std::vector<AcGePoint3d>& userPoints) {
    std::vector<AcGePoint2d> region;
    for (const AcGePoint3d& p : userPoints) {
        const double user[3] = {p.x, p.y, p.z};
        const AcGePoint3d world = userToWorld(user);
        region.emplace_back(world.x, world.y);
    }
    return region;
}

std::vector<AcGePoint2d> windowRegion(const double corner1[3], const double corner2[3]) {
    const double z = corner1[2];
    return planRegion({AcGePoint3d(corner1[0], corner1[1], z), AcGePoint3d(corner2[0], corner1[1], z),
                       AcGePoint3d(corner2[0], corner2[1], z), AcGePoint3d(corner1[0], corner2[1], z)});
}

bool entityCanBeSeen(const AcDbEntity* entity) {
    if (!entity || entity->visibility() != AcDb::kVisible) return false;
    const LayerState state = layerState(entity->layerId());
    return !state.off && !state.frozen;
}

bool layerFrozen(AcDbObjectId layerId) { return layerState(layerId).frozen; }

std::vector<AcDbObjectId> blockEntities(AcDbObjectId blockId) {
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return ids;
    for (const AcDbObjectId& id : block->hostEntityIds())
        if (!id.isErased()) ids.push_back(id);
    block->close();
    return ids;
}

std::vector<AcDbObjectId> allDrawingEntities(AcDbDatabase* db) {
    std::vector<AcDbObjectId> ids;
    if (!db) return ids;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
    AcDbBlockTableIterator* it = nullptr;
    std::vector<AcDbObjectId> layouts;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbBlockTableRecord* record = nullptr;
            if (it->getRecord(record) != Acad::eOk) continue;
            if (record->isLayout()) layouts.push_back(record->objectId());
            record->close();
        }
        delete it;
    }
    table->close();
    for (const AcDbObjectId& layout : layouts) {
        const std::vector<AcDbObjectId> inLayout = blockEntities(layout);
        ids.insert(ids.end(), inLayout.begin(), inLayout.end());
    }
    // Handles grow as entities are made: the highest handle is the newest entity. Each
    // handle is read once; lists already in the order they were made are only turned round.
    std::vector<std::pair<uint64_t, AcDbObjectId>> keyed;
    keyed.reserve(ids.size());
    for (const AcDbObjectId& id : ids) keyed.emplace_back(id.handle().value(), id);
    const auto newer = [](const auto& a, const auto& b) { return b.first < a.first; };
    if (std::is_sorted(keyed.rbegin(), keyed.rend(), newer)) std::reverse(keyed.begin(), keyed.end());
    else std::stable_sort(keyed.begin(), keyed.end(), newer);
    for (size_t i = 0; i < keyed.size(); ++i) ids[i] = keyed[i].second;
    return ids;
}

std::vector<AcDbObjectId> currentSpaceThawedEntities(AcDbDatabase* db) {
    if (!db) return {};
    return newestFirst(blockEntities(db->currentSpaceId()),
                       [](AcDbEntity* e) { return !layerFrozen(e->layerId()); });
}

namespace {

// The plan box of the region's points, widened by a slack that covers the rounding of
// the kept boxes.
gi::PlanBox regionBox(const std::vector<AcGePoint2d>& region) {
    gi::PlanBox box;
    for (const AcGePoint2d& p : region) {
        box.minX = box.empty ? p.x : std::min(box.minX, p.x);
        box.maxX = box.empty ? p.x : std::max(box.maxX, p.x);
        box.minY = box.empty ? p.y : std::min(box.minY, p.y);
        box.maxY = box.empty ? p.y : std::max(box.maxY, p.y);
        box.empty = false;
    }
    const double slack = 1e-9 * (1.0 + std::max({std::abs(box.minX), std::abs(box.maxX), std::abs(box.minY),
                                                 std::abs(box.maxY)}));
    box.minX -= slack;
    box.minY -= slack;
    box.maxX += slack;
    box.maxY += slack;
    return box;
}

// False when no part of what the entity drew can meet the region's box.
bool mayMeet(const gi::PlanBox& entity, const gi::PlanBox& region) {
    if (entity.empty || region.empty) return false;
    if (entity.unbounded) return true;
    return entity.maxX >= region.minX && entity.minX <= region.maxX && entity.maxY >= region.minY &&
           entity.minY <= region.maxY;
}

}  // namespace

// An entity whose kept plan box (or the box of its extents, where they hold its drawing)
// lies clear of the region's box is passed over without being opened or drawn (no window, polygon or fence selects what lies outside its box);
// the others are drawn, and the boxes of what was drawn are kept for the next selection
// or pick. The boxes are walked in the block's order, without a look-up per entity.
std::vector<AcDbObjectId> entitiesInRegion(AcDbDatabase* db, const std::vector<AcGePoint2d>& region,
                                           RegionTest test) {
    if (!db) return {};
    const gi::PlanBox reach = regionBox(region);
    const AcDbObjectId spaceId = db->currentSpaceId();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, spaceId, AcDb::kForRead) != Acad::eOk) return {};
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    gi::KnownPlanBoxes known(db);
    gi::PlanBoxesInOrder boxes = known.inOrder(spaceId, ids);
    std::vector<AcDbObjectId> kept;
    for (size_t place = ids.size(); place-- > 0;) {
        // The block lists entries of its own database only: each is live.
        if (ids[place].stub()->isErased()) continue;
        const gi::PlanBox* box = boxes.findOrMeasure(place);
        if (box && !mayMeet(*box, reach)) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[place], AcDb::kForRead) != Acad::eOk) continue;
        if (entityCanBeSeen(entity)) {
            const std::vector<gi::RecordedPrimitive> primitives = gi::recordEntity(entity);
            if (!box) boxes.note(place, primitives);
            if (mayMeet(gi::planBoxOf(primitives), reach) && recordSelected(primitives, region, test))
                kept.push_back(ids[place]);
        }
        entity->close();
    }
    return kept;
}

AcDbObjectId lastSeenEntity(AcDbDatabase* db) {
    if (!db) return AcDbObjectId();
    const std::vector<AcDbObjectId> seen =
        newestFirst(blockEntities(db->currentSpaceId()), [](AcDbEntity* e) { return entityCanBeSeen(e); });
    return seen.empty() ? AcDbObjectId() : seen.front();
}

namespace {

// The list's test with the object's extended data after a -3 item, as a list with all of
// it appended would be tested: the object's own data is linked in for the test and taken
// out again, never copied (the object stays open meanwhile).
bool matchesWithExtendedData(const SelectionFilter& filter, resbuf* list, const AcDbObject* object) {
    resbuf* xdata = const_cast<resbuf*>(object->hostXDataChain());
    if (!xdata) return filter.matches(list);
    resbuf* tail = list;
    while (tail && tail->rbnext) tail = tail->rbnext;
    resbuf marker{};
    marker.restype = -3;
    marker.rbnext = xdata;
    if (tail) tail->rbnext = &marker;
    const bool passes = filter.matches(tail ? list : &marker);
    if (tail) tail->rbnext = nullptr;
    return passes;
}

// The filter's answer on a list made for it from the open object, the extended data
// added when the filter tests applications; the list is released.
bool matchesMadeList(const SelectionFilter& filter, resbuf* list, const AcDbObject* object) {
    const bool passes = filter.testsApplications() ? matchesWithExtendedData(filter, list, object)
                                                   : filter.matches(list);
    acutRelRb(list);
    return passes;
}

// The filter's answer on the beginning of the entity's data list: its name, type,
// handle, owner and the common entity groups (layer, linetype, colour, space ...),
// without the entity's own groups. None when the entity does not open or when a code the
// filter tests is not among those groups (it may still come in the entity's own groups,
// which only the whole list shows).
std::optional<bool> passesOnCommonGroups(AcDbObjectId id, const SelectionFilter& filter) {
    const std::vector<int>& codes = filter.testedCodes();
    const bool onlyCommonCodes = std::all_of(codes.begin(), codes.end(), [](int code) {
        return code == AcDb::kDxfEnd || code == AcDb::kDxfStart || hostIsCommonEntityGroupCode(code);
    });
    if (!onlyCommonCodes) return std::nullopt;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    DxfGroupFiler filer(entity->database(), true);
    filer.writeObjectId(AcDb::kDxfEnd, id);
    filer.writeString(AcDb::kDxfStart, dxfNameTextOf(entity));
    entity->AcDbEntity::dxfOutFields(&filer);
    for (int code : filter.testedCodes()) {
        const bool present = std::any_of(filer.groups().begin(), filer.groups().end(),
                                         [&](const DxfGroup& g) { return g.code == code; });
        if (!present) {
            entity->close();
            return std::nullopt;
        }
    }
    const bool passes = matchesMadeList(filter, filer.toResbufs(), entity);
    entity->close();
    return passes;
}

// The filter's answer on the entity's data list as far as its tests look at it: from its
// start up to the first group of each code the filter tests (a test looks at that group
// alone). None for what does not open, for a proxy (its list is its original groups) and
// for a filter that names codes of extended data elsewhere.
std::optional<bool> passesOnTestedGroups(AcDbObjectId id, const SelectionFilter& filter) {
    if (filter.testsExtendedDataCodes()) return std::nullopt;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    if (AcDbProxyEntity::cast(object)) {
        object->close();
        return std::nullopt;
    }
    DxfGroupFiler filer(object->database(), true);
    filer.keepUntilSeen(filter.testedCodes());
    writeObjectList(object, filer);
    const bool passes = matchesMadeList(filter, filer.toResbufs(), object);
    object->close();
    return passes;
}

bool passesOnWholeList(AcDbObjectId id, const SelectionFilter& filter) {
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return false;
    resbuf apps{};
    apps.restype = RTSTR;
    apps.resval.rstring = const_cast<ACHAR*>(L"*");
    resbuf* list = acdbEntGetX(name, &apps);
    const bool passes = list && filter.matches(list);
    acutRelRb(list);
    return passes;
}

// Whether an entity's type alone may pass the filter, learnt once for each class: the
// type is its class's. A proxy's list shows its original type, which its class does not
// give: it is left to the whole test (whether an object is a proxy is its class's too).
// The class is read from the resident object without opening it; one not resident is
// opened. Entities of one class tend to follow each other: the last class is kept aside.
class TypeGate {
public:
    explicit TypeGate(const SelectionFilter& filter) : m_filter(filter) {}

    bool mayPass(AcDbObjectId id) {
        if (!m_filter.testsTypeFirst()) return true;
        const AcDbObject* resident = id.isValid() ? id.stub()->object() : nullptr;
        if (resident) return mayPass(resident);
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return true;
        const bool passes = mayPass(object);
        object->close();
        return passes;
    }

private:
    bool mayPass(const AcDbObject* object) {
        const AcRxClass* type = object->isA();
        if (type == m_lastType) return m_lastPasses;
        const auto known = m_known.find(type);
        const bool passes = known != m_known.end() ? known->second
                            : AcDbProxyEntity::cast(object) ? true
                                                            : m_filter.typeMayPass(dxfNameTextOf(object));
        if (known == m_known.end()) m_known.emplace(type, passes);
        m_lastType = type;
        m_lastPasses = passes;
        return passes;
    }

    const SelectionFilter& m_filter;
    std::unordered_map<const AcRxClass*, bool> m_known;
    const AcRxClass* m_lastType = nullptr;
    bool m_lastPasses = true;
};

bool passesFilter(AcDbObjectId id, const SelectionFilter& filter, TypeGate& types) {
    if (filter.passesEverything()) return true;
    if (!types.mayPass(id)) return false;
    if (const std::optional<bool> passes = passesOnCommonGroups(id, filter)) return *passes;
    if (const std::optional<bool> passes = passesOnTestedGroups(id, filter)) return *passes;
    return passesOnWholeList(id, filter);
}

}  // namespace

bool passesFilter(AcDbObjectId id, const SelectionFilter& filter) {
    TypeGate types(filter);
    return passesFilter(id, filter, types);
}

std::vector<AcDbObjectId> filtered(const std::vector<AcDbObjectId>& ids, const SelectionFilter& filter) {
    TypeGate types(filter);
    std::vector<AcDbObjectId> kept;
    for (const AcDbObjectId& id : ids)
        if (passesFilter(id, filter, types)) kept.push_back(id);
    return kept;
}

}  // namespace selection
