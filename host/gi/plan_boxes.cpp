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
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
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

struct DatabasePlanBoxes {
    const AcDbDatabase* database = nullptr;
    bool started = false;
    uint64_t logEnd = 0;
    // The current text and dimension styles, which texts and dimensions without a style of
    // their own draw with; they are no objects of the log.
    AcDbObjectId textStyle, dimStyle;
    std::unordered_map<AcDbObjectId, PlanBox> boxes;
};

namespace {

// The boxes of one database, the last one asked about (picks work on the working drawing;
// another database asked about takes its place).
DatabasePlanBoxes& keptBoxes() {
    static DatabasePlanBoxes boxes;
    return boxes;
}

// What a logged change of the object may change in drawings.
enum class Reach {
    ItsOwnDrawing,  // an entity of a layout
    NoDrawing,      // a layout's record (its list of entities), the named coordinate systems
                    // (commands save and restore the current one), the registered
                    // applications (names nothing is drawn from)
    AnyDrawing,     // anything else, and whatever cannot be told (an object open for write)
};

Reach reachOf(AcDbDatabase* database, AcDbObjectId id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk)
        return Reach::AnyDrawing;
    const bool entity = AcDbEntity::cast(object) != nullptr;
    const AcDbBlockTableRecord* space = AcDbBlockTableRecord::cast(object);
    const bool drawnFromNowhere = AcDbUCSTableRecord::cast(object) != nullptr || AcDbUCSTable::cast(object) != nullptr ||
                                  AcDbRegAppTableRecord::cast(object) != nullptr ||
                                  AcDbRegAppTable::cast(object) != nullptr || (space && space->isLayout());
    const AcDbObjectId owner = object->ownerId();
    object->close();
    if (drawnFromNowhere)
        return Reach::NoDrawing;
    if (!entity || owner.isNull())
        return Reach::AnyDrawing;
    if (owner == database->modelSpaceId())
        return Reach::ItsOwnDrawing;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, owner, AcDb::kForRead, true) != Acad::eOk)
        return Reach::AnyDrawing;
    const bool layout = block->isLayout();
    block->close();
    return layout ? Reach::ItsOwnDrawing : Reach::AnyDrawing;
}

// The database's boxes with what its change log says since they were last brought up to
// date taken into account.
DatabasePlanBoxes& upToDate(AcDbDatabase* database) {
    DatabasePlanBoxes& kept = keptBoxes();
    std::vector<AcDbObjectId> changed;
    if (kept.database != database || !kept.started || kept.textStyle != database->textstyle() ||
        kept.dimStyle != database->dimstyle() || !database->hostChangesSince(kept.logEnd, changed)) {
        kept.boxes.clear();
    } else {
        for (const AcDbObjectId& id : changed) {
            if (kept.boxes.empty())
                break;
            // An object gone from the database (an addition undone) that had a box was an
            // entity that was picked; anything else gone may have been drawn from.
            const Reach reach = !AcDbStub::isLive(id.stub())
                                    ? (kept.boxes.count(id) != 0 ? Reach::ItsOwnDrawing : Reach::AnyDrawing)
                                    : reachOf(database, id);
            if (reach == Reach::ItsOwnDrawing)
                kept.boxes.erase(id);
            else if (reach == Reach::AnyDrawing)
                kept.boxes.clear();
        }
    }
    kept.database = database;
    kept.textStyle = database->textstyle();
    kept.dimStyle = database->dimstyle();
    kept.started = true;
    kept.logEnd = database->hostChangeLogEnd();
    return kept;
}

}  // namespace

double PlanBox::distanceTo(const AcGePoint3d& point) const {
    if (empty)
        return std::numeric_limits<double>::infinity();
    if (unbounded)
        return 0.0;
    const double dx = std::max({minX - point.x, 0.0, point.x - maxX});
    const double dy = std::max({minY - point.y, 0.0, point.y - maxY});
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

KnownPlanBoxes::KnownPlanBoxes(AcDbDatabase* database) {
    if (database != nullptr)
        m_kept = &upToDate(database);
}

const PlanBox* KnownPlanBoxes::find(AcDbObjectId id) const {
    if (m_kept == nullptr)
        return nullptr;
    const auto found = m_kept->boxes.find(id);
    return found == m_kept->boxes.end() ? nullptr : &found->second;
}

void KnownPlanBoxes::note(AcDbObjectId id, const std::vector<RecordedPrimitive>& primitives) {
    if (m_kept != nullptr && !id.isNull())
        m_kept->boxes[id] = planBoxOf(primitives);
}

}  // namespace gi
