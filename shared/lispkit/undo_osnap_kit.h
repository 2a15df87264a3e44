// The UNDO group around a command and the object-snap mode kept across it. UNDOCTL at
// the start is kept in the LISP symbol "qdn_undo_init", OSMODE in "qdn_osmode", and the
// mode before a resumed pick in "qdn_osmode1".
#pragma once

// Keeps UNDOCTL, enables undo for all commands, opens a group and turns auto off; RTNORM.
int BeginUndoGroup();
// Closes the group and restores undo control and auto from the kept UNDOCTL; nothing
// when none was kept. RTNORM.
int EndUndoGroup();
// The UNDO group of a run, ended on every way out. Groups do not nest (a second one ends
// the first), so inside a command environment whose group is open already the run stays
// in that group: one undo then takes back the whole command.
class UndoGroupScope {
public:
    UndoGroupScope();
    ~UndoGroupScope();
    UndoGroupScope(const UndoGroupScope&) = delete;
    UndoGroupScope& operator=(const UndoGroupScope&) = delete;

private:
    bool opened_;
};
// OSMODE into "qdn_osmode"; 1.
int SaveOsnap();
// Before a pick that needs snapping: keeps the current OSMODE in "qdn_osmode1" and, when
// it is 0, switches the saved mode back on; 1.
int ResumeOsnap();
// After that pick: OSMODE back to the kept mode (0 when none), "qdn_osmode1" cleared; 1.
int EndResumeOsnap();
