// Drawing what a command step changed.
#include "gi/display_update.h"

#include "db/db_database.h"
#include "db/db_entity.h"
#include "gi/recording_world_draw.h"

namespace gi {

void drawChangedEntities(AcDbDatabase* database) {
    if (!database) return;
    RecordingWorldDraw draw;
    for (AcDbStub* stub : database->hostTakeChangedForDisplay()) {
        if (!AcDbStub::isLive(stub) || stub->isErased()) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, AcDbObjectId(stub), AcDb::kForRead) != Acad::eOk) continue;
        if (entity->visibility() == AcDb::kVisible) draw.drawDrawable(entity);
        entity->close();
        draw.takePrimitives();  // the display shows them; nothing here keeps them
    }
}

}  // namespace gi
