// arx_save_osmode and arx_restore_osmode.
#include "draftcmd/tools/osnap_memory.h"

#include <cwchar>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "draftcmd/tools/settings_lines.h"
#include "draftlib/sysvar_access.h"

// Keeps the object-snap mode between sessions: saving writes OSMODE as decimal text to the
// settings file, and restoring reads that text back into OSMODE.
int arx_save_osmode() {
    // Hosts before release 15 set object snap in their own dialog first.
    CString version;
    // wcstod stops at the first character that is no part of a number, so text after the version
    // number does not matter.
    if (GetSysVarString(L"ACADVER", version) != RTNORM || std::wcstod(version.GetString(), nullptr) < 14.9999)
        acedCommandS(RTSTR, L"ddosnap", RTNONE);
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    ReplaceKavelSetting(L"osmode", std::to_wstring(osmode));
    acedRetVoid();
    return RTNORM;
}

int arx_restore_osmode() {
    if (const auto value = ReadKavelSetting(L"osmode")) SetSysVarInt(L"OSMODE", static_cast<int>(std::wcstol(value->c_str(), nullptr, 10)));
    acedRetVoid();
    return RTNORM;
}
