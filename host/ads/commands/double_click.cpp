// A double-click at the command prompt (see double_click.h).
#include "ads/commands/double_click.h"

#include <cwchar>
#include <string>

#include "ads/commands/command_settings_undo.h"
#include "ads/selection/pickfirst.h"
#include "ads/selection/selection_scan.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"
#include "ed/double_click_edit.h"
#include "ed/idle_work.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"
#include "gi/display_update.h"
#include "gi/entity_picking.h"
#include "rx/rx_class.h"

namespace {

constexpr const wchar_t* kUndoStepName = L"DBLCLICK";

// Adds the closing full stop itself, so reasons are passed without one, and returns RTERROR so
// that a caller can report and leave in one statement.
int Refuse(const std::wstring& why) {
    currentTranscript().append(L"\nDouble-click: " + why + L".");
    return RTERROR;
}

// %g keeps six significant digits, so three coordinates fit easily in 96 characters; (5, 30, 0)
// gives "5,30,0".
std::wstring PointText(const AcGePoint3d& p) {
    wchar_t text[96];
    std::swprintf(text, 96, L"%g,%g,%g", p.x, p.y, p.z);
    return text;
}

// Takes the DXF name, or the class name where that is missing or empty, then the handle. The
// entity must be open, since its class and id are read from it.
std::wstring EntityName(const AcDbEntity* entity) {
    wchar_t handle[20] = {};
    entity->objectId().handle().getIntoAsciiBuffer(handle);
    const AcRxClass* cls = entity->isA();
    return std::wstring(cls && cls->dxfName() && *cls->dxfName() ? cls->dxfName() : cls ? cls->name() : L"entity") +
           L" " + handle;
}

}  // namespace

int hostRunDoubleClick(const AcGePoint3d& point) {
    AcApDocument* doc = curDoc();
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!db) return Refuse(L"no drawing");
    if (hostGetVarInt(L"CMDACTIVE", 0) != 0) return Refuse(L"a command is running");
    if (hostGetVarInt(L"DBLCLKEDIT", 1) == 0) {
        currentTranscript().append(L"\nDouble-click: DBLCLKEDIT is 0, nothing is edited.");
        return RTNORM;
    }
    HostBusyScope busy;  // text the editor queues runs when the double-click is over
    // The pick and the editor work in world coordinates; the user's point is kept for the refusal
    // text.
    const double user[3] = {point.x, point.y, point.z};
    const AcGePoint3d world = selection::userToWorld(user);
    const double cursor[3] = {world.x, world.y, world.z};
    hostMoveCursorToWorld(cursor);  // the user's mouse is where the double-click was
    const AcDbObjectId id = gi::pickEntity(db, world, selection::pickBoxRadius());
    if (id.isNull()) return Refuse(L"nothing to select at " + PointText(point));
    // Set before the editor starts, so startEdit already sees one selected entity, or none with
    // PICKFIRST 0, even if something was selected earlier.
    if (hostGetVarInt(L"PICKFIRST", 1) != 0) hostSetPickfirstSelection({id});
    else hostSetPickfirstSelection({});

    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return Refuse(L"the entity cannot be opened");
    const std::wstring name = EntityName(entity);
    // queryX also searches base classes: an arc whose own class has no extension gets the one
    // attached to AcDbCurve.
    auto* editor = AcDbDoubleClickEdit::cast(entity->isA()->queryX(AcDbDoubleClickEdit::desc()));
    if (!editor) {
        // No editor will take the entity over, so it is closed here before the palette command is
        // queued.
        entity->close();
        currentTranscript().append(L"\nDouble-click: " + name + L", the host's Properties palette.");
        acDocManager->sendStringToExecute(doc, L"'_.PROPERTIES\n", false, false, true);
        return RTNORM;
    }
    currentTranscript().append(L"\nDouble-click: " + name + L".");
    // The edit is one undo step, commands it runs included; an edit that changed
    // nothing leaves none.
    const DrawingSettings before = DrawingSettings::current(db);
    db->undoController().beginStep(kUndoStepName);
    editor->startEdit(entity, world);
    // The editor normally closes the entity; one it left open is closed here.
    while (entity->hostOpenCount() > 0 && entity->close() == Acad::eOk) {
    }
    editor->finishEdit();
    // Has to run after finishEdit and before endStep, so that a variable the edit changed, such as
    // DIMTXT, is restored by the same U.
    recordSettingsUndo(db, before);
    db->undoController().endStep(false);
    // Comes after the entity is closed, because the display update passes over entities that are
    // still open.
    gi::drawChangedEntities(db);
    return RTNORM;
}
