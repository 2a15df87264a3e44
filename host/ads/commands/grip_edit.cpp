// A grip edit at the command prompt (see grip_edit.h).
#include "ads/commands/grip_edit.h"

#include <cwchar>

#include "ads/selection/selection_scan.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/filers/finite_reals.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"
#include "ed/idle_work.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"
#include "gi/display_update.h"
#include "gi/entity_picking.h"
#include "rx/rx_class.h"

namespace {

// Runs one grip stretch from start to finish and reports the outcome in the transcript. The entity
// is found by handle or pick, its grips are read, the nearest one in reach is chosen, and the move
// is made inside an undo step. Checks that need no change to the drawing come first, so those
// refusals leave no undo step behind. Points arrive in user coordinates and are converted to world
// before they are compared with grips, while messages about the request print them as given.
constexpr const wchar_t* kUndoStepName = L"GRIP_STRETCH";

std::wstring PointText(const AcGePoint3d& p) {
    wchar_t text[96];
    std::swprintf(text, 96, L"%g,%g,%g", p.x, p.y, p.z);
    return text;
}

AcGePoint3d ToWorld(const AcGePoint3d& user) {
    const double point[3] = {user.x, user.y, user.z};
    return selection::userToWorld(point);
}

// Returns RTERROR so that a caller can note the reason and leave in one statement.
int Refuse(const std::wstring& why) {
    currentTranscript().append(L"\nGrip edit: " + why + L".");
    return RTERROR;
}

AcDbObjectId EntityOf(AcDbDatabase* db, const GripAction& action) {
    if (!action.byHandle) return gi::pickEntity(db, ToWorld(action.pick), selection::pickBoxRadius());
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(action.handle.c_str())) != Acad::eOk || id.isErased())
        return AcDbObjectId::kNull;
    return id;
}

std::wstring EntityName(const AcDbEntity* entity) {
    // A 64-bit handle takes at most 16 hex digits and a terminator, so 20 characters are enough.
    wchar_t handle[20] = {};
    entity->objectId().handle().getIntoAsciiBuffer(handle);
    const AcRxClass* cls = entity->isA();
    return std::wstring(cls && cls->dxfName() ? cls->dxfName() : L"entity") + L" " + handle;
}

// The index of the grip nearest the point within the radius, or -1.
int GripNear(const AcGePoint3dArray& grips, const AcGePoint3d& point, double radius) {
    int found = -1;
    // Starting at the radius makes the one comparison below test both reach and nearness. A grip
    // exactly on the radius counts, and of two equally near the later index wins.
    double best = radius;
    for (int i = 0; i < grips.length(); ++i) {
        const double distance = grips[i].distanceTo(point);
        if (distance <= best) {
            found = i;
            best = distance;
        }
    }
    return found;
}

}  // namespace

int hostRunGripAction(const GripAction& action) {
    AcApDocument* doc = curDoc();
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!db) return Refuse(L"no drawing");
    if (hostGetVarInt(L"CMDACTIVE", 0) != 0) return Refuse(L"a command is running");
    HostBusyScope busy;
    const AcDbObjectId id = EntityOf(db, action);
    if (id.isNull()) {
        return Refuse(action.byHandle ? L"no entity has the handle " + action.handle
                                      : L"nothing to select at " + PointText(action.pick));
    }
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return Refuse(L"the entity cannot be opened");
    AcGePoint3dArray grips;
    AcDbIntArray osnapModes, geomIds;
    const Acad::ErrorStatus asked = entity->getGripPoints(grips, osnapModes, geomIds);
    const std::wstring name = EntityName(entity);
    // Closed here because the same entity is opened again for write below.
    entity->close();
    const int gripSize = hostGetVarInt(L"GRIPSIZE", 5);
    const AcGePoint3d gripPoint = ToWorld(action.grip);
    // The reach is in pixels, so it follows the zoom: 5 pixels at 0.1 units each give 0.5 units.
    const int index = asked == Acad::eOk ? GripNear(grips, gripPoint, gripSize * hostCurrentView().unitsPerPixel()) : -1;
    if (index < 0) {
        return Refuse(L"no grip of " + name + L" within " + std::to_wstring(gripSize) + L" pixels of " +
                      PointText(action.grip));
    }

    // Measured from the grip, not from where it was taken: a grip at (10,0) taken at (10.3,0) and
    // dropped at (20,5) moves by (10,5) and lands exactly on the destination.
    const AcGeVector3d offset = ToWorld(action.destination) - grips[index];
    AcDbUndoController& undo = db->undoController();
    // Begun before the entity is opened for write, and ended below whether or not the move
    // succeeds.
    undo.beginStep(kUndoStepName);
    Acad::ErrorStatus moved = acdbOpenObject(entity, id, AcDb::kForWrite);
    bool pastTheRange = false;
    if (moved == Acad::eOk) {
        AcDbIntArray indices;
        indices.append(index);
        moved = entity->moveGripPointsAt(indices, offset);
        // A far grip dropped far on the other side (1e308 to -1e308) gives an offset or a
        // point past the range of reals, which the drawing file cannot hold: the entity
        // stays as it was.
        pastTheRange = moved == Acad::eOk && !filesOnlyFiniteNumbers(entity);
        if (pastTheRange) entity->cancel();
        else entity->close();
    }
    undo.endStep();
    gi::drawChangedEntities(db);
    if (pastTheRange) {
        return Refuse(L"grip " + std::to_wstring(index) + L" of " + name +
                      L" would go past the range of coordinates; left as it was");
    }
    if (moved != Acad::eOk) {
        return Refuse(L"grip " + std::to_wstring(index) + L" of " + name + L" cannot be moved");
    }
    // The array still holds the positions read before the move, so the old place and the new one
    // both come from it.
    currentTranscript().append(L"\nGrip edit: " + name + L": grip " + std::to_wstring(index) + L" at " +
                               PointText(grips[index]) + L" moved to " + PointText(grips[index] + offset) + L".");
    return RTNORM;
}
