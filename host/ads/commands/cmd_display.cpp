// Commands of the display and drawing aids that have nothing to draw in the headless
// host: REGEN and REDRAW end at once; ORTHO sets ORTHOMODE.
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"

namespace {

CommandResult runNothing(CommandContext&) { return CommandResult::Ended; }

CommandResult runOrtho(CommandContext& ctx) {
    const bool on = hostGetVarInt(L"ORTHOMODE") != 0;
    CommandAnswer a = ctx.keyword(std::wstring(L"Enter mode [ON/OFF] <") + (on ? L"ON" : L"OFF") + L">: ", L"ON OFF");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.kind == CommandAnswer::Kind::Keyword) hostSetVarInt(L"ORTHOMODE", a.isKeyword(L"ON") ? 1 : 0);
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"REGEN", runNothing);
HOST_BUILT_IN_COMMAND(L"REDRAW", runNothing);
HOST_BUILT_IN_COMMAND(L"ORTHO", runOrtho);
