// Keeping UNDOCTL and the undo controller in step.
#include "ads/commands/undo_control.h"

#include "ads/sysvars.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"

namespace {

// Whether the controller has taken the document's starting UNDOCTL.
struct UndoControlLoaded {
    bool loaded = false;
};

}  // namespace

void loadUndoControl(AcDbUndoController& undo) {
    UndoControlLoaded& state = curDoc()->part<UndoControlLoaded>();
    if (state.loaded) return;
    state.loaded = true;
    const int bits = hostGetVarInt(L"UNDOCTL", 21);
    undo.setControl(!(bits & 1) ? AcDbUndoController::kNone
                                : (bits & 2) ? AcDbUndoController::kOne : AcDbUndoController::kAll);
    undo.setAuto((bits & 4) != 0);
}

void storeUndoControl(const AcDbUndoController& undo) {
    int bits = hostGetVarInt(L"UNDOCTL", 21) & (16 | 32);
    if (undo.control() != AcDbUndoController::kNone) bits |= 1;
    if (undo.control() == AcDbUndoController::kOne) bits |= 2;
    if (undo.isAuto()) bits |= 4;
    if (undo.inGroup()) bits |= 8;
    hostSetVarInt(L"UNDOCTL", bits);
}

void storeUndoGroupOpen(const AcDbUndoController& undo) {
    const int bits = hostGetVarInt(L"UNDOCTL", 21);
    const int shown = undo.inGroup() ? bits | 8 : bits & ~8;
    if (shown != bits) hostSetVarInt(L"UNDOCTL", shown);
}
