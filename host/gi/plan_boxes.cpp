// Plan-view boxes of drawn entities, kept in step with the change log (see plan_boxes.h).
#include "gi/plan_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "gi/entity_draw_kinds.h"
#include "gi/text_metrics.h"

namespace gi {
namespace {

void addPoint(PlanBox& box, double x, double y) {
    if (box.empty) {
        box.minX = box.maxX = x;
        box.minY = box.maxY = y;
        box.empty = false;
        return;
    }
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
}

void addDisc(PlanBox& box, const AcGePoint3d& centre, double radius) {
    addPoint(box, centre.x - radius, centre.y - radius);
    addPoint(box, centre.x + radius, centre.y + radius);
}

double planLength(const AcGeVector3d& v) { return std::hypot(v.x, v.y); }

}  // namespace

// A box with the state stamp its entity drew it at (not known until noted), and the one
// noted before it, which serves again when an undo puts that state back.
struct StampedPlanBox {
    PlanBox box;
    uint64_t stamp = 0;
    bool known = false;
};

struct KeptPlanBox {
    StampedPlanBox last, before;
};

// One block's list of entities as last walked in order, with the place of each entity's
// box: a walk over the same list (or the list grown at its end) finds them without a
// look-up.
struct BoxesInOrder {
    std::vector<AcDbObjectId> ids;
    std::vector<KeptPlanBox*> kept;
};

// What of a layer its entities draw with; a layer written again with the same look (made
// current, set to what it was) changes no drawing.
struct LayerLook {
    bool off = false, frozen = false, plottable = true;
    AcCmColor color;
    AcDbObjectId linetype;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;

    explicit LayerLook(const AcDbLayerTableRecord& layer)
        : off(layer.isOff()), frozen(layer.isFrozen()), plottable(layer.isPlottable()), color(layer.color()),
          linetype(layer.linetypeObjectId()), lineWeight(layer.lineWeight()) {}
    bool operator==(const LayerLook& o) const {
        return off == o.off && frozen == o.frozen && plottable == o.plottable && color == o.color &&
               linetype == o.linetype && lineWeight == o.lineWeight;
    }
};

// The record of the last large entity a pick drew, while its box stands (or, of an
// entity that draws from its own data alone, while it is at the same state): the next
// pick at the same state walks it instead of drawing the entity again.
struct KeptRecord {
    const KeptPlanBox* box = nullptr;
    uint64_t stamp = 0;
    bool ofItsOwnDataAlone = false;  // outlives the boxes' forgetting
    std::vector<RecordedPrimitive> primitives;

    void drop() {
        box = nullptr;
        primitives = {};
    }
};

struct DatabasePlanBoxes {
    const AcDbDatabase* database = nullptr;
    bool started = false;
    uint64_t logEnd = 0;
    // The current text and dimension styles, which texts and dimensions without a style of
    // their own draw with; they are no objects of the log.
    AcDbObjectId textStyle, dimStyle;
    // Every entity's box (the nodes stay where they are while the table grows, so that the
    // walks in order can point at them).
    std::unordered_map<AcDbObjectId, KeptPlanBox> boxes;
    std::unordered_map<AcDbObjectId, BoxesInOrder> inOrder;
    // The look of each layer the boxes were drawn with (a layer not here was not seen).
    std::unordered_map<AcDbObjectId, LayerLook> layers;
    KeptRecord record;

    // Every box unknown; the entries stay where they are, for a walk in order that may be
    // under way.
    void forget() {
        for (auto& [id, kept] : boxes)
            kept.last.known = kept.before.known = false;
        layers.clear();
        if (!record.ofItsOwnDataAlone)
            record.drop();
    }
    void clear() {
        boxes.clear();
        inOrder.clear();
        layers.clear();
        record.drop();
    }
};

namespace {

// The boxes of one database, the last one asked about (picks work on the working drawing;
// another database asked about takes its place). The table lives as long as the process:
// databases destroyed after static destruction has begun (documents closed at exit) still
// ask it to forget them.
DatabasePlanBoxes& keptBoxes() {
    static DatabasePlanBoxes& boxes = *new DatabasePlanBoxes;
    return boxes;
}

// What a logged change of the object may change in drawings.
enum class Reach {
    ItsOwnDrawing,  // an entity of a layout
    NoDrawing,      // a layout's record (its list of entities), the named coordinate systems
                    // (commands save and restore the current one), the named views, the registered
                    // applications (names nothing is drawn from)
    AnyDrawing,     // anything else, and whatever cannot be told (an object open for write)
};

// The look of every layer of the database.
void noteLayers(AcDbDatabase* database, std::unordered_map<AcDbObjectId, LayerLook>& layers) {
    layers.clear();
    AcDbLayerTable* table = nullptr;
    if (database->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbLayerTableIterator* it = nullptr;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbLayerTableRecord* layer = nullptr;
            if (it->getRecord(layer, AcDb::kForRead) != Acad::eOk)
                continue;
            layers.emplace(layer->objectId(), LayerLook(*layer));
            layer->close();
        }
        delete it;
    }
    table->close();
}

// What an object is, as far as its reach goes; told by its class once for a run of
// objects of one class (the log names long runs of one kind).
enum class Sort { Entity, Layer, SymbolTable, BlockRecord, DrawnFromNowhere, Other };

struct SortOfLastClass {
    const AcRxClass* kind = nullptr;
    Sort sort = Sort::Other;

    Sort of(const AcDbObject* object) {
        if (object->isA() == kind)
            return sort;
        kind = object->isA();
        if (AcDbEntity::cast(object) != nullptr)
            sort = Sort::Entity;
        else if (AcDbLayerTableRecord::cast(object) != nullptr)
            sort = Sort::Layer;
        else if (AcDbSymbolTable::cast(object) != nullptr)
            sort = Sort::SymbolTable;
        else if (AcDbBlockTableRecord::cast(object) != nullptr)
            sort = Sort::BlockRecord;
        else if (AcDbUCSTableRecord::cast(object) != nullptr || AcDbViewTableRecord::cast(object) != nullptr ||
                 AcDbRegAppTableRecord::cast(object) != nullptr)
            sort = Sort::DrawnFromNowhere;
        else
            sort = Sort::Other;
        return sort;
    }
};

// Read from the object as it stands in memory: the log names thousands of objects after
// one command, and opening each (and its owner) would cost more than what is kept.
// A layer not seen before has nothing drawn with it yet: its look is noted from now on.
// A symbol table is the list of its records, which entities draw from by their ids.
Reach reachOf(AcDbDatabase* database, AcDbObjectId id, std::unordered_map<AcDbObjectId, LayerLook>& layers,
              SortOfLastClass& sorts) {
    const AcDbObject* object = id.stub()->object();
    if (object == nullptr || object->isWriteEnabled())
        return Reach::AnyDrawing;
    switch (sorts.of(object)) {
    case Sort::Entity: {
        const AcDbObjectId owner = object->ownerId();
        if (owner == database->modelSpaceId())
            return Reach::ItsOwnDrawing;
        if (owner.isNull() || !AcDbStub::isLive(owner.stub()))
            return Reach::AnyDrawing;
        const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(owner.stub()->object());
        return block != nullptr && block->isLayout() ? Reach::ItsOwnDrawing : Reach::AnyDrawing;
    }
    case Sort::Layer: {
        const auto* layer = static_cast<const AcDbLayerTableRecord*>(object);
        const auto [seen, isNew] = layers.emplace(id, LayerLook(*layer));
        return isNew || seen->second == LayerLook(*layer) ? Reach::NoDrawing : Reach::AnyDrawing;
    }
    case Sort::SymbolTable:
    case Sort::DrawnFromNowhere:
        return Reach::NoDrawing;
    case Sort::BlockRecord:
        return static_cast<const AcDbBlockTableRecord*>(object)->isLayout() ? Reach::NoDrawing : Reach::AnyDrawing;
    case Sort::Other:
        break;
    }
    return Reach::AnyDrawing;
}

// The database's boxes with what its change log says since they were last brought up to
// date taken into account; when the log no longer reaches back (it restarts after many
// changes), every box is drawn again when next asked for. Nothing here walks the objects
// of the drawing: that would cost each command's display update the whole drawing. A
// changed entity of a layout keeps its box: the box holds the stamp it was drawn at,
// which the change replaced.
DatabasePlanBoxes& upToDate(AcDbDatabase* database) {
    DatabasePlanBoxes& kept = keptBoxes();
    std::vector<AcDbObjectId> changed;
    if (kept.database != database) {
        kept.clear();
    } else if (!kept.started || kept.textStyle != database->textstyle() || kept.dimStyle != database->dimstyle()) {
        kept.forget();
    } else if (!database->hostChangesSince(kept.logEnd, changed)) {
        kept.forget();
    } else {
        SortOfLastClass sorts;
        for (const AcDbObjectId& id : changed) {
            // An object gone from the database (an addition undone) that had a box was an
            // entity that was picked; anything else gone may have been drawn from.
            const Reach reach = !AcDbStub::isLive(id.stub())
                                    ? (kept.boxes.count(id) != 0 ? Reach::ItsOwnDrawing : Reach::AnyDrawing)
                                    : reachOf(database, id, kept.layers, sorts);
            if (reach == Reach::AnyDrawing) {
                kept.forget();
                break;
            }
        }
    }
    if (kept.layers.empty())
        noteLayers(database, kept.layers);
    kept.database = database;
    kept.textStyle = database->textstyle();
    kept.dimStyle = database->dimstyle();
    kept.started = true;
    kept.logEnd = database->hostChangeLogEnd();
    return kept;
}

// The box drawn at the state the entity has now, if one was.
const PlanBox* current(const KeptPlanBox& kept, AcDbObjectId id) {
    if (!kept.last.known && !kept.before.known)
        return nullptr;
    const AcDbObject* object = id.stub()->object();
    if (object == nullptr)
        return nullptr;
    for (const StampedPlanBox* box : {&kept.last, &kept.before})
        if (box->known && box->stamp == object->hostStateStamp())
            return &box->box;
    return nullptr;
}

void keep(KeptPlanBox& kept, const AcDbObject& object, const PlanBox& box) {
    if (kept.last.known && kept.last.stamp != object.hostStateStamp())
        kept.before = kept.last;
    kept.last = {box, object.hostStateStamp(), true};
}

// An entity whose draw keeps nothing draws the same while it stays as it is: the box it
// has at its state (drawn, or of its extents, which hold its drawing) stands for this
// draw too, and the primitives of a large one (a hatch's pattern lines) are not walked
// again for each pick. Another entity may draw otherwise once it has drawn.
void keep(KeptPlanBox& kept, AcDbObjectId id, const std::vector<RecordedPrimitive>& primitives) {
    const AcDbObject* object = id.stub()->object();
    if (object == nullptr)
        return;
    constexpr size_t kWorthTelling = 64;  // fewer are walked sooner than the kind is told
    if (kept.last.known && kept.last.stamp == object->hostStateStamp() && primitives.size() >= kWorthTelling &&
        DrawKeepsNothing()(object))
        return;
    keep(kept, *object, planBoxOf(primitives));
}

// The box drawn at the state the entity has now; else, when its kind has extents that
// hold its drawing, the box of those, kept as if drawn.
const PlanBox* currentOrMeasured(KeptPlanBox& kept, AcDbObjectId id) {
    if (const PlanBox* box = current(kept, id))
        return box;
    const AcDbObject* object = id.stub()->object();
    PlanBox measured;
    if (!planBoxWithoutDrawing(object, measured))
        return nullptr;
    keep(kept, *object, measured);
    return &kept.last.box;
}

}  // namespace

double PlanBox::distanceTo(const AcGePoint3d& point) const {
    if (empty)
        return std::numeric_limits<double>::infinity();
    if (unbounded)
        return 0.0;
    const double dx = std::max(std::max(minX - point.x, 0.0), point.x - maxX);
    const double dy = std::max(std::max(minY - point.y, 0.0), point.y - maxY);
    return std::hypot(dx, dy);
}

PlanBox planBoxOf(const std::vector<RecordedPrimitive>& primitives) {
    PlanBox box;
    for (const RecordedPrimitive& p : primitives) {
        switch (p.kind) {
        case PrimitiveKind::Polyline:
        case PrimitiveKind::Polygon:
        case PrimitiveKind::Shell:
            for (const AcGePoint3d& pt : p.points)
                addPoint(box, pt.x, pt.y);
            break;
        case PrimitiveKind::Arc:
            addDisc(box, p.origin, planLength(p.xAxis) + planLength(p.yAxis));
            break;
        case PrimitiveKind::Text: {
            const double width = static_cast<double>(p.text.size()) * kWideAdvance * std::abs(p.height * p.widthFactor);
            addDisc(box, p.origin, width * planLength(p.xAxis) + std::abs(p.height) * planLength(p.yAxis));
            break;
        }
        case PrimitiveKind::Xline:
        case PrimitiveKind::Ray:
            box.unbounded = true;
            box.empty = false;
            break;
        }
    }
    return box;
}

void forgetPlanBoxesOf(const AcDbDatabase* database) {
    DatabasePlanBoxes& kept = keptBoxes();
    if (kept.database != database)
        return;
    kept.clear();
    kept.database = nullptr;
    kept.started = false;
}

size_t keptPlanBoxCount() { return keptBoxes().boxes.size(); }

KnownPlanBoxes::KnownPlanBoxes(AcDbDatabase* database) {
    if (database != nullptr)
        m_kept = &upToDate(database);
}

const PlanBox* KnownPlanBoxes::find(AcDbObjectId id) const {
    if (m_kept == nullptr || id.isNull())
        return nullptr;
    const auto found = m_kept->boxes.find(id);
    return found == m_kept->boxes.end() ? nullptr : current(found->second, id);
}

void KnownPlanBoxes::note(AcDbObjectId id, const std::vector<RecordedPrimitive>& primitives) {
    if (m_kept != nullptr && !id.isNull())
        keep(m_kept->boxes[id], id, primitives);
}

// The walk's places are those of the list last walked while the list is the same or
// grew at its end; otherwise each entity's box is looked up once to make them again.
PlanBoxesInOrder KnownPlanBoxes::inOrder(AcDbObjectId blockId, const std::vector<AcDbObjectId>& ids) {
    PlanBoxesInOrder walk;
    if (m_kept == nullptr)
        return walk;
    BoxesInOrder& order = m_kept->inOrder[blockId];
    const size_t same = order.ids.size() <= ids.size() &&
                                std::equal(order.ids.begin(), order.ids.end(), ids.begin())
                            ? order.ids.size()
                            : 0;
    order.ids.resize(same);
    order.kept.resize(same);
    for (size_t i = same; i < ids.size(); ++i) {
        order.ids.push_back(ids[i]);
        order.kept.push_back(&m_kept->boxes[ids[i]]);
    }
    walk.m_ids = &order.ids;
    walk.m_kept = order.kept.data();
    walk.m_record = &m_kept->record;
    return walk;
}

const PlanBox* PlanBoxesInOrder::find(size_t place) const {
    return m_kept == nullptr ? nullptr : current(*m_kept[place], (*m_ids)[place]);
}

const PlanBox* PlanBoxesInOrder::findOrMeasure(size_t place) {
    return m_kept == nullptr ? nullptr : currentOrMeasured(*m_kept[place], (*m_ids)[place]);
}

void PlanBoxesInOrder::note(size_t place, const std::vector<RecordedPrimitive>& primitives) {
    if (m_kept != nullptr)
        keep(*m_kept[place], (*m_ids)[place], primitives);
}

const std::vector<RecordedPrimitive>* PlanBoxesInOrder::keptRecord(size_t place) const {
    if (m_kept == nullptr || m_record->box != m_kept[place])
        return nullptr;
    // A state stamp is never given twice (an undo gives the state it puts back its stamp).
    const AcDbObject* object = (*m_ids)[place].stub()->object();
    if (object == nullptr || object->hostStateStamp() != m_record->stamp)
        return nullptr;
    const StampedPlanBox& box = m_kept[place]->last;
    if (!m_record->ofItsOwnDataAlone && (!box.known || box.stamp != m_record->stamp))
        return nullptr;
    return &m_record->primitives;
}

const std::vector<RecordedPrimitive>& PlanBoxesInOrder::keepRecord(size_t place,
                                                                    std::vector<RecordedPrimitive>&& primitives) {
    if (m_kept == nullptr) {
        m_untracked = std::move(primitives);
        return m_untracked;
    }
    const AcDbObject* object = (*m_ids)[place].stub()->object();
    m_record->primitives = std::move(primitives);
    m_record->box = object != nullptr ? m_kept[place] : nullptr;
    m_record->stamp = object != nullptr ? object->hostStateStamp() : 0;
    m_record->ofItsOwnDataAlone = drawsFromItsOwnDataAlone(object);
    return m_record->primitives;
}

}  // namespace gi
