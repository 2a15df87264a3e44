// Begin and end of the command environment.
#include "lispkit/command_environment_kit.h"

#include "ads/lisp_function_table.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/sysvar_stack_kit.h"
#include "lispkit/text_style_state_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"

// The stack depth, read before the push, picks out the outermost begin. That one alone opens the
// UNDO group and keeps object snap, text style and UCS state. A nested begin just pushes its
// variables, and the ends unwind by the same test.
void BeginLispCommand() {
    bool outermost = SysVarStackDepth() == 0;
    if (outermost) {
        BeginUndoGroup();
        SaveOsnap();
    }
    PushSysVars();
    if (outermost) {
        SaveCurrentTextStyle();
        ZeroAllStyleHeights();
    }
    ReplaceMissingStyleFonts();
    if (outermost) SaveUcsAndSetWorld();
}

void EndLispCommand() {
    // Read before the pop, so 1 means the last set. 0, an end with no begin, takes the outermost
    // path too.
    bool outermost = SysVarStackDepth() <= 1;
    if (outermost) RestoreUcs();
    PopSysVars();
    lispkit::SetSysVarShort(L"CMDECHO", 0);
    if (outermost) {
        RestoreAllStyleHeights();
        RestoreCurrentTextStyle();
        EndUndoGroup();
    }
    acedRetVoid();
}

void BeginLispCommandWithSnap() {
    bool outermost = SysVarStackDepth() == 0;
    if (outermost) SaveOsnap();
    PushSysVars();
    if (outermost) SaveTextStyleName();
    // The push has just set OSMODE to 0, so the kept mode is written back here.
    ResumeOsnap();
    if (outermost) {
        BeginUndoGroup();
        SaveUcsAndSetWorld();
    }
}

void EndLispCommandWithSnap() {
    bool outermost = SysVarStackDepth() <= 1;
    if (outermost) {
        RestoreUcs();
        EndUndoGroup();
    }
    PopSysVars();
    lispkit::SetSysVarShort(L"CMDECHO", 0);
    if (outermost) RestoreTextStyleName();
    acedRetVoid();
}
