// Rows of block references (see block_rows.h).
#include "draftcmd/projects/block_rows.h"

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"

namespace curtainwall {

bool InsertBlockWithValues(const std::wstring& block, const ads_point at, const std::vector<CString>& values,
                           const int* trailingInteger, double scale) {
    ads_name before;
    // An empty drawing has no last entity, so the name is cleared and the first insert still
    // compares as new below.
    if (acdbEntLast(before) != RTNORM) ads_name_clear(before);
    resbuf* run =
        acutBuildList(RTSTR, L"INSERT", RTSTR, block.c_str(), RT3DPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL, 0.0, 0);
    resbuf* last = run;
    while (last->rbnext) last = last->rbnext;
    // Values are chained as string nodes at the tail, so one acedCmdS call answers the attribute
    // prompts in vector order and one acutRelRb frees the whole chain.
    for (const CString& value : values) {
        last->rbnext = acutBuildList(RTSTR, value.GetString(), 0);
        last = last->rbnext;
    }
    if (trailingInteger) last->rbnext = acutBuildList(RTSHORT, *trailingInteger, 0);
    acedCmdS(run);
    acutRelRb(run);
    ads_name after;
    return acdbEntLast(after) == RTNORM && !ads_name_equal(after, before);
}

}  // namespace curtainwall
