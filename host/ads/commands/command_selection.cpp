// Selections of built-in commands and the selection-set reader seam.
#include "ads/commands/command_selection.h"

#include <algorithm>

#include "ads/commands/selection_set_reader.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_handle.h"
#include "db/tables/block_table_record.h"
#include "ed/document.h"
#include "gi/entity_picking.h"

namespace {

// Turns pick positions, pick handles and selection sets into entity ids for commands, and holds
// each document's last non-empty selection for reuse. The hit test takes its tolerance from the
// view variables, so the reach of a pick follows the zoom. Selection sets go through a replaceable
// function, and until one is installed no set can be read.
struct PreviousSelection {
    std::vector<AcDbObjectId> ids;
};

SelectionSetReader& reader() {
    static SelectionSetReader r;
    return r;
}

}  // namespace

void hostSetSelectionSetReader(SelectionSetReader r) { reader() = std::move(r); }

bool hostReadSelectionSet(const ads_name set, std::vector<AcDbObjectId>& members) {
    return reader() && reader()(set, members);
}

std::vector<AcDbObjectId> currentSpaceEntities(AcDbDatabase* db) {
    std::vector<AcDbObjectId> ids;
    if (!db) return ids;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
    for (const AcDbObjectId& id : space->hostEntityIds())
        if (!id.isErased()) ids.push_back(id);
    space->close();
    return ids;
}

AcDbObjectId pickEntityAt(AcDbDatabase* db, const AcGePoint3d& point) {
    if (!db) return AcDbObjectId();
    double screen[3] = {1280, 800, 0};
    hostGetVarPoint(L"SCREENSIZE", screen);
    // World units per pixel, from the view height over the screen height in pixels. With the
    // fallbacks, 297 / 800 is about 0.371, so a PICKBOX of 3 reaches about 1.11 units.
    const double pixel = hostGetVarReal(L"VIEWSIZE", 297.0) / (screen[1] > 0 ? screen[1] : 800.0);
    const double aperture = std::max(1, hostGetVarInt(L"PICKBOX", 3)) * pixel;
    return gi::pickEntity(db, point, aperture);
}

AcDbObjectId resolveUserPick(AcDbDatabase* db, const InputEntry& pick) {
    if (pick.kind == InputEntry::Kind::PickHandle) {
        AcDbObjectId id;
        if (db && db->getAcDbObjectId(id, false, AcDbHandle(pick.text.c_str())) == Acad::eOk) return id;
        return AcDbObjectId();
    }
    return pickEntityAt(db, AcGePoint3d(pick.point[0], pick.point[1], pick.point[2]));
}

void rememberPreviousSelection(const std::vector<AcDbObjectId>& ids) {
    // An empty selection leaves the remembered one in place, so a command that selected nothing
    // does not wipe what "Previous" gives.
    if (!ids.empty()) curDoc()->part<PreviousSelection>().ids = ids;
}

std::vector<AcDbObjectId> previousSelection() { return curDoc()->part<PreviousSelection>().ids; }
