// UNDO group and object-snap keeping.
#include "lispkit/undo_osnap_kit.h"

#include "ads/commands/command_processor.h"
#include "lispkit/lisp_symbols_kit.h"

using namespace lispkit;

// Brackets a command in one UNDO group and manages object snap around picks, keeping the old
// settings in LISP symbols between calls. UNDOCTL is stored before the commands here change it,
// and EndUndoGroup rebuilds the settings from that value. UndoGroupScope pairs the two calls.
int BeginUndoGroup() {
    if (auto undoctl = SysVarShort(L"UNDOCTL")) PutSymbolShort(L"qdn_undo_init", *undoctl);
    acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_all", RTSTR, L"_undo", RTSTR, L"_group", RTSTR,
                 L"_undo", RTSTR, L"_auto", RTSTR, L"_off", RTNONE);
    return RTNORM;
}

int EndUndoGroup() {
    std::optional<short> kept = SymbolShort(L"qdn_undo_init");
    if (!kept) return RTNORM;
    int flags = *kept;
    acedCommandS(RTSTR, L"_undo", RTSTR, L"_end", RTNONE);
    // UNDOCTL bit 1 means undo is on, 2 limits it to one command and 4 is auto. 5 gives "_all" and
    // auto on; with 3 both control commands run and "_one", coming last, holds.
    if (flags & 1) acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_all", RTNONE);
    if (flags & 2) acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_one", RTNONE);
    acedCommandS(RTSTR, L"_undo", RTSTR, L"_auto", RTSTR, (flags & 4) ? L"_on" : L"_off", RTNONE);
    return RTNORM;
}

// Bit 8 means a group is open already. An unreadable UNDOCTL counts as 0, so a group is opened.
UndoGroupScope::UndoGroupScope() : opened_(!(SysVarShort(L"UNDOCTL").value_or(0) & 8)) {
    if (opened_) BeginUndoGroup();
}

UndoGroupScope::~UndoGroupScope() {
    if (opened_) EndUndoGroup();
}

int SaveOsnap() {
    if (auto osmode = SysVarShort(L"OSMODE")) PutSymbolShort(L"qdn_osmode", *osmode);
    return 1;
}

int ResumeOsnap() {
    std::optional<short> saved = SymbolShort(L"qdn_osmode");
    if (!saved) {
        ClearSymbol(L"qdn_osmode1");
        return 1;
    }
    short current = SysVarShort(L"OSMODE").value_or(0);
    PutSymbolShort(L"qdn_osmode1", current);
    // A mode that is already on is left alone. With 35 saved and 0 current, the pick runs with 35
    // and EndResumeOsnap goes back to 0.
    if (current == 0) SetSysVarShort(L"OSMODE", *saved);
    return 1;
}

int EndResumeOsnap() {
    SetSysVarShort(L"OSMODE", SymbolShort(L"qdn_osmode1").value_or(0));
    ClearSymbol(L"qdn_osmode1");
    return 1;
}
