// Proxy-graphics capture of module classes before a save (see proxy_graphics.h).
#include "db/files/proxy_graphics.h"

#include <string>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/undo/undo_controller.h"
#include "gi/entity_picking.h"
#include "rx/rx_class.h"

bool hostIsCustomClass(const AcRxClass* cls) {
    if (!cls) return false;
    std::wstring app = cls->appName() ? cls->appName() : L"";
    return !app.empty() && app != L"AcDb" && app != L"AcDbEntity" && app != L"ObjectDBX Classes";
}

void hostSaveProxyGraphics(AcDbDatabase* db) {
    AcDbObjectIdArray ids;
    db->getAllObjectIds(ids);
    db->undoController().suspend();
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i].isErased()) continue;
        auto* entity = AcDbEntity::cast(ids[i].stub()->object());
        if (!entity || !hostIsCustomClass(entity->isA())) continue;
        gi::recordEntity(entity, kAcGiSaveWorldDrawForProxy);
    }
    db->undoController().resume();
}
