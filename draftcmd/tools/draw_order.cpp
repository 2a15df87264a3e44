// Draw order commands.
#include "draftcmd/tools/draw_order.h"

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"

namespace {

// Passes the user's selection to DRAWORDER with F or B from the two commands; without a selection
// it returns before there is a set to free.
void Reorder(const ACHAR* option) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    acedCommandS(RTSTR, L"DRAWORDER", RTPICKS, set, RTSTR, L"", RTSTR, option, RTNONE);
    acedSSFree(set);
}

}  // namespace

int FF() {
    Reorder(L"F");
    return RTNORM;
}

int BB() {
    Reorder(L"B");
    return RTNORM;
}
