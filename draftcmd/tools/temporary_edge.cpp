// Trimming and extending at a temporary line.
#include "draftcmd/tools/temporary_edge.h"

#include "ads/commands/command_processor.h"
#include "ed/temp_graphics.h"
#include "ads/prompts.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

void RunAtTemporaryLine(const ACHAR* firstPrompt, const ACHAR* secondPrompt, const ACHAR* command) {
    ads_point first, second;
    if (acedGetPoint(nullptr, firstPrompt, first) != RTNORM) return;
    if (acedGetPoint(first, secondPrompt, second) != RTNORM) return;
    CmdLine(first, second);
    ads_name edge;
    if (acdbEntLast(edge) != RTNORM) return;
    acedRedraw(edge, 3);
    while (acedCommandS(RTSTR, command, RTENAME, edge, RTSTR, L"", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"", RTNONE) ==
           RTNORM) {
    }
    acdbEntDel(edge);
}

}  // namespace

int SEA() {
    RunAtTemporaryLine(L"\n选择延伸线的第一点", L"\n选择延伸线的第二点", L"extend");
    return RTNORM;
}

int SFA() {
    RunAtTemporaryLine(L"\n选择修剪线的第一点", L"\n选择修剪线的第二点", L"_trim");
    return RTNORM;
}
