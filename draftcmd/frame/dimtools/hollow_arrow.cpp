#include "draftcmd/frame/dimtools/hollow_arrow.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

void Segment(const ads_point origin, double x1, double y1, double x2, double y2) {
    const ads_point a = {origin[0] + x1, origin[1] + y1, origin[2]}, b = {origin[0] + x2, origin[1] + y2, origin[2]};
    CmdLine(a, b);
}

}  // namespace

int DrawHollowArrow() {
    ads_point start, end;
    if (acedGetPoint(nullptr, L"\n点取起点, 回车退出:", start) != RTNORM ||
        acedGetPoint(start, L"\n点取终点, 回车退出:", end) != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    BeginLispCommand();
    ads_name mark;
    MarkLastEntity(mark);
    const double length = std::hypot(end[0] - start[0], end[1] - start[1]);
    const double head = hostGetVarReal(L"DIMASZ") * GetDrawingScaleAsk();
    const double shaft = head / 7 * 0.5, wing = head * 0.5 / 2.5;
    const double base = length - head;
    Segment(start, 0, shaft, 0, -shaft);
    Segment(start, 0, shaft, base, shaft);
    Segment(start, 0, -shaft, base, -shaft);
    Segment(start, base, shaft, base, wing);
    Segment(start, base, -shaft, base, -wing);
    Segment(start, base, wing, length, 0);
    Segment(start, base, -wing, length, 0);
    ads_name lines;
    SelectEntitiesAfter(mark, lines);
    if (MakeAnonymousBlockAt(lines, start, 1.0, 1.0, 0.0)) {
        ads_name arrow;
        acdbEntLast(arrow);
        const double degrees = std::atan2(end[1] - start[1], end[0] - start[0]) * 180.0 / 3.14159265358979323846;
        acedCommandS(RTSTR, L"._ROTATE", RTENAME, arrow, RTSTR, L"", RT3DPOINT, start, RTREAL, degrees, RTNONE);
        acedCommandS(RTSTR, L"._ERASE", RTPICKS, lines, RTSTR, L"", RTNONE);
    }
    acedSSFree(lines);
    EndLispCommand();
    return RTNORM;
}
