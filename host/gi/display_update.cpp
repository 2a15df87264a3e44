// Drawing what a command step changed, and a drawing opened; the draws owed by entities
// drawn when needed.
#include "gi/display_update.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/tables/block_table_record.h"
#include "gi/entity_draw_kinds.h"
#include "gi/plan_boxes.h"
#include "gi/recording_world_draw.h"
#include "gi/stub_set.h"

namespace gi {
namespace {

struct DrawnWhenNeeded {
    struct Class {
        const AcRxClass* kind;
        DrawChangesNothing changesNothing;
    };
    std::vector<Class> classes;
    // The entries whose display draw is owed (of any open database; an entry of a database
    // closed since is told by AcDbStub::isLive).
    StubSet owed;
    // The record owed draws are made in, kept for the next (a draw that owes another
    // draw meanwhile makes its own).
    RecordingWorldDraw owedDraw;
    bool owedDrawInUse = false;

    DrawnWhenNeeded() { owedDraw.setViewportDraws(false); }
};

DrawnWhenNeeded& drawnWhenNeeded() {
    // Never destroyed: modules unregister their classes when they unload, which may be
    // from an exit handler that runs after the statics made since it was registered.
    static auto* state = new DrawnWhenNeeded;
    return *state;
}

const DrawnWhenNeeded::Class* classDrawnWhenNeeded(const AcDbObject* object) {
    for (const DrawnWhenNeeded::Class& c : drawnWhenNeeded().classes)
        if (object->isKindOf(c.kind)) return &c;
    return nullptr;
}

// Draws the entity when it is there, not erased and visible, and keeps its plan box when
// the world draw gave its whole picture; the display shows what it draws, nothing here
// keeps it (the record is emptied but keeps its room for the next entity).
void drawEntity(RecordingWorldDraw& draw, KnownPlanBoxes* boxes, AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    if (entity->visibility() == AcDb::kVisible && draw.drawDrawable(entity) && boxes) boxes->note(id, draw.primitives());
    entity->close();
    draw.clear();
}

// Draws each entity of the list whose draw may keep something, or owes the draw of one
// drawn when needed; one whose draw keeps nothing is left to whatever needs its graphics,
// and other objects are passed over.
void display(AcDbDatabase* database, const std::vector<AcDbObjectId>& ids) {
    DrawnWhenNeeded& later = drawnWhenNeeded();
    DrawKeepsNothing keepsNothing;
    RecordingWorldDraw draw;
    draw.setViewportDraws(false);
    std::optional<KnownPlanBoxes> boxes;
    for (const AcDbObjectId& id : ids) {
        AcDbStub* stub = id.stub();
        const AcDbObject* object = stub->object();
        if (keepsNothing(object) || (object && !AcDbEntity::cast(object))) continue;
        if (object && !later.classes.empty() && classDrawnWhenNeeded(object)) {
            later.owed.insert(stub);
            continue;
        }
        if (!boxes) boxes.emplace(database);
        drawEntity(draw, &*boxes, id);
    }
}

}  // namespace

// The plan boxes are brought up to date with the change log at each update, drawn or
// not: they keep their place in it while the log is long (boxes that read it far behind
// are all drawn again).
void drawChangedEntities(AcDbDatabase* database) {
    if (!database) return;
    std::vector<AcDbObjectId> ids;
    for (AcDbStub* stub : database->hostTakeChangedForDisplay())
        if (AcDbStub::isLive(stub)) ids.emplace_back(stub);
    KnownPlanBoxes{database};
    display(database, ids);
}

void drawOpenedDrawing(AcDbDatabase* database) {
    if (!database) return;
    database->hostTakeChangedForDisplay();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    display(database, ids);
}

void drawWhenNeeded(const AcRxClass* entityClass, bool whenNeeded, DrawChangesNothing changesNothing) {
    DrawnWhenNeeded& later = drawnWhenNeeded();
    later.classes.erase(std::remove_if(later.classes.begin(), later.classes.end(),
                                       [entityClass](const DrawnWhenNeeded::Class& c) { return c.kind == entityClass; }),
                        later.classes.end());
    if (whenNeeded) {
        later.classes.push_back({entityClass, changesNothing});
        return;
    }
    // What entities of the class are owed is drawn now, while the class is there.
    std::vector<AcDbObjectId> owedNow;
    later.owed.eraseIf([&owedNow, entityClass](AcDbStub* stub) {
        if (!AcDbStub::isLive(stub) || !stub->object()) return true;
        if (!stub->object()->isKindOf(entityClass)) return false;
        if (!stub->isErased()) owedNow.emplace_back(stub);
        return true;
    });
    RecordingWorldDraw draw;
    draw.setViewportDraws(false);
    for (const AcDbObjectId& id : owedNow) drawEntity(draw, nullptr, id);
}

void drawOwedDisplay(AcDbObject* object) {
    StubSet& owed = drawnWhenNeeded().owed;
    if (owed.empty() || !object) return;
    AcDbStub* stub = object->objectId().stub();
    if (!owed.erase(stub) || !AcDbStub::isLive(stub) || stub->isErased()) return;
    const DrawnWhenNeeded::Class* drawnClass = classDrawnWhenNeeded(object);
    if (drawnClass && drawnClass->changesNothing && drawnClass->changesNothing(object)) return;
    DrawnWhenNeeded& later = drawnWhenNeeded();
    if (later.owedDrawInUse) {
        RecordingWorldDraw draw;
        draw.setViewportDraws(false);
        drawEntity(draw, nullptr, AcDbObjectId(stub));
        return;
    }
    later.owedDrawInUse = true;
    drawEntity(later.owedDraw, nullptr, AcDbObjectId(stub));
    later.owedDrawInUse = false;
}

}  // namespace gi
