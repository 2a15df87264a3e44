// The working drawing's current linetype, which entities a module makes take through
// setDatabaseDefaults, follows every change of CELTYPE (acedSetVar, SETVAR, a LISP
// setvar) to a linetype the drawing has, as the commands' own entities do.
#include "ads/commands/command_drawing.h"
#include "ads/sysvars.h"
#include "db/db.h"

namespace {

void followCurrentLinetype(const std::wstring&) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    const AcDbObjectId linetype = findLinetype(db, hostGetVarString(L"CELTYPE"));
    if (!linetype.isNull() && linetype != db->celtype()) db->setCeltype(linetype);
}

const int currentLinetypeFollowRegistered = hostWatchVar(L"CELTYPE", followCurrentLinetype);

}  // namespace
