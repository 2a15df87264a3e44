// CLAYER set through the C interface (acedSetVar, SETVAR) must name a layer of the
// working drawing that is not frozen; the host refuses anything else and keeps the
// current layer, as it does when a frozen or missing layer is to be made current. The
// working drawing's current layer, which new entities take, follows every change of
// CLAYER.
#include "ads/commands/command_drawing.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/tables/layer_table_record.h"

namespace {

bool canBeCurrentLayer(const SysVarValue& value) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return false;
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, findLayer(db, value.text), AcDb::kForRead) != Acad::eOk) return false;
    const bool frozen = layer->isFrozen();
    layer->close();
    return !frozen;
}

void followCurrentLayer(const std::wstring&) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    const AcDbObjectId layer = findLayer(db, hostGetVarString(L"CLAYER"));
    if (!layer.isNull() && layer != db->clayer()) db->setClayer(layer);
}

const bool currentLayerCheckRegistered = (hostSetVarCheck(L"CLAYER", canBeCurrentLayer), true);
const int currentLayerFollowRegistered = hostWatchVar(L"CLAYER", followCurrentLayer);

}  // namespace
