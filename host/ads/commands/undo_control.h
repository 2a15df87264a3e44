// UNDOCTL and the drawing's undo controller: the controller takes the document's starting
// value once, and the variable shows the controller's state after each change (1 undo
// enabled, 2 only one step kept, 4 auto, 8 a group is open; bits 16 and 32 are kept).
#pragma once

class AcDbUndoController;

void loadUndoControl(AcDbUndoController& undo);
void storeUndoControl(const AcDbUndoController& undo);
// Only bit 8, from whether a group is open (after a command, whose own groups end with it).
void storeUndoGroupOpen(const AcDbUndoController& undo);
