// -OSNAP (OSNAP from a program): the running object snap modes (OSMODE) from a
// comma-separated list of mode names; Enter or NONe turns them all off.
#include <cwctype>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "win/case_fold.h"

namespace {

struct SnapMode {
    const wchar_t* name;  // the first three letters select the mode
    int bit;
};

const SnapMode kModes[] = {
    {L"END", 1},   {L"MID", 2},    {L"CEN", 4},    {L"NOD", 8},     {L"QUA", 16},   {L"INT", 32},   {L"INS", 64},
    {L"PER", 128}, {L"TAN", 256},  {L"NEA", 512},  {L"QUI", 1024},  {L"APP", 2048}, {L"EXT", 4096}, {L"PAR", 8192},
};

// The OSMODE bits of a list; -1 when a name is not a mode.
int modeBits(const std::wstring& list) {
    int bits = 0;
    for (const std::wstring& typed : splitNameList(list)) {
        std::wstring name = winUpperCase(typed);
        while (!name.empty() && (name[0] == L'_' || name[0] == L' ')) name.erase(0, 1);
        if (name.empty()) continue;
        if (name.rfind(L"NON", 0) == 0 || name == L"OFF") continue;
        bool found = false;
        for (const SnapMode& m : kModes) {
            if (name.size() >= 3 && std::wstring(m.name) == name.substr(0, 3)) {
                bits |= m.bit;
                found = true;
            }
        }
        if (!found) return -1;
    }
    return bits;
}

CommandResult runOsnap(CommandContext& ctx) {
    for (;;) {
        CommandAnswer a = ctx.text(L"Enter list of object snap modes: ");
        if (a.isCancel()) return CommandResult::Cancelled;
        const int bits = a.isEnter() ? 0 : modeBits(a.text);
        if (bits >= 0) {
            hostSetVarInt(L"OSMODE", bits);
            return CommandResult::Ended;
        }
        ctx.error(L"\nInvalid object snap mode.");
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"OSNAP", runOsnap);
HOST_BUILT_IN_COMMAND(L"-OSNAP", runOsnap);
