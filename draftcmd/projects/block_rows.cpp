// Rows of block references (see block_rows.h).
#include "draftcmd/projects/block_rows.h"

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"

namespace curtainwall {

bool InsertBlockWithValues(const std::wstring& block, const ads_point at, const std::vector<CString>& values,
                           const int* trailingInteger, double scale) {
    ads_name before;
    if (acdbEntLast(before) != RTNORM) ads_name_clear(before);
    resbuf* run =
        acutBuildList(RTSTR, L"INSERT", RTSTR, block.c_str(), RT3DPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL, 0.0, 0);
    resbuf* last = run;
    while (last->rbnext) last = last->rbnext;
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

void PlaceAreaTable(const std::wstring& block, const std::vector<CString>& titles,
                    const std::vector<std::vector<CString>>& rows, bool trailingOne) {
    ads_name table;
    acedSSAdd(nullptr, nullptr, table);
    const auto addLast = [&table] {
        ads_name last;
        if (acdbEntLast(last) == RTNORM) acedSSAdd(last, table, table);
    };
    ads_point at = {0, 0, 0};
    if (InsertBlockWithValues(block, at, titles)) addLast();
    const int one = 1;
    for (const std::vector<CString>& row : rows) {
        at[1] -= 50;
        if (InsertBlockWithValues(block, at, row, trailingOne ? &one : nullptr)) addLast();
    }
    const ads_point origin = {0, 0, 0};
    ads_point placed;
    RunInsertJig(table, origin, L"", 1, placed);
    acedSSFree(table);
}

}  // namespace curtainwall
