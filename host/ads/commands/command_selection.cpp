// Selections of built-in commands and the selection-set reader seam.
#include "ads/commands/command_selection.h"

#include <algorithm>
#include <cwctype>

#include "ads/commands/selection_set_reader.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_handle.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "ed/document.h"
#include "gi/entity_picking.h"

namespace {

struct PreviousSelection {
    std::vector<AcDbObjectId> ids;
};

SelectionSetReader& reader() {
    static SelectionSetReader r;
    return r;
}

std::wstring upper(std::wstring s) {
    for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

bool isLiveEntity(AcDbObjectId id, bool& onLockedLayer) {
    onLockedLayer = false;
    if (id.isNull() || !id.isValid() || id.isErased()) return false;
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbObjectId layerId = e->layerId();
    e->close();
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
        onLockedLayer = layer->isLocked();
        layer->close();
    }
    return true;
}

}  // namespace

void hostSetSelectionSetReader(SelectionSetReader r) { reader() = std::move(r); }

bool hostReadSelectionSet(const ads_name set, std::vector<AcDbObjectId>& members) {
    return reader() && reader()(set, members);
}

bool SelectionBuilder::add(AcDbObjectId id) {
    bool locked = false;
    if (!isLiveEntity(id, locked)) return false;
    if (locked) {
        ++m_locked;
        return true;
    }
    if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) m_ids.push_back(id);
    return true;
}

bool SelectionBuilder::addByKeyword(const std::wstring& text) {
    std::wstring k = upper(text);
    while (!k.empty() && (k[0] == L'_' || k[0] == L'.')) k.erase(0, 1);
    if (k == L"L" || k == L"LAST") {
        const auto all = currentSpaceEntities(m_db);
        return !all.empty() && add(all.back());
    }
    if (k == L"ALL") {
        for (const AcDbObjectId& id : currentSpaceEntities(m_db)) add(id);
        return true;
    }
    if (k == L"P" || k == L"PREVIOUS") {
        for (const AcDbObjectId& id : previousSelection()) add(id);
        return true;
    }
    return false;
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
    if (!ids.empty()) curDoc()->part<PreviousSelection>().ids = ids;
}

std::vector<AcDbObjectId> previousSelection() { return curDoc()->part<PreviousSelection>().ids; }
