// Drawing what a command step changed, and a drawing opened.
#include "gi/display_update.h"

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/tables/block_table_record.h"
#include "gi/recording_world_draw.h"

namespace gi {
namespace {

// Draws the entity when it is there, not erased and visible; the display shows what it
// draws, nothing here keeps it (the record is emptied but keeps its room for the next
// entity).
void drawEntity(RecordingWorldDraw& draw, AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    if (entity->visibility() == AcDb::kVisible) draw.drawDrawable(entity);
    entity->close();
    draw.clear();
}

}  // namespace

void drawChangedEntities(AcDbDatabase* database) {
    if (!database) return;
    RecordingWorldDraw draw;
    draw.setViewportDraws(false);
    for (AcDbStub* stub : database->hostTakeChangedForDisplay()) {
        if (AcDbStub::isLive(stub)) drawEntity(draw, AcDbObjectId(stub));
    }
}

void drawOpenedDrawing(AcDbDatabase* database) {
    if (!database) return;
    database->hostTakeChangedForDisplay();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    RecordingWorldDraw draw;
    draw.setViewportDraws(false);
    for (const AcDbObjectId& id : ids) drawEntity(draw, id);
}

}  // namespace gi
