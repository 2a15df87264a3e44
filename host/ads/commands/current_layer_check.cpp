// CLAYER set through the C interface (acedSetVar, SETVAR) must name a layer of the
// working drawing that is not frozen; the host refuses anything else and keeps the
// current layer, as it does when a frozen or missing layer is to be made current.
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

const bool currentLayerCheckRegistered = (hostSetVarCheck(L"CLAYER", canBeCurrentLayer), true);

}  // namespace
