// Hiding the construction layer through the host's layer command.
#include "annocore/frame/base_layer.h"

#include "ads/commands/command_processor.h"
#include "draftlib/sysvar_access.h"

// Saves CLAYER, runs one layer command that makes layer 0 current before the freeze, because a
// current layer cannot be frozen, then restores CLAYER.
void HideBaseLayer() {
    CString current;
    GetSysVarString(L"CLAYER", current);
    acedCommandS(RTSTR, L"_.layer", RTSTR, L"M", RTSTR, L"QDN_BASE", RTSTR, L"S", RTSTR, L"0", RTSTR, L"OFF", RTSTR,
                 L"QDN_BASE", RTSTR, L"F", RTSTR, L"QDN_BASE", RTSTR, L"", RTNONE);
    SetSysVarString(L"CLAYER", current);
}
