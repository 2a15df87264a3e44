// Gear section constructions, hatch and block finishing.
#include "draftcmd/parts/gear_sections.h"

#include <cmath>
#include <numbers>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lispkit/xdata_kit.h"

// Builds plane points for gear sections in coordinates relative to a base point, then draws arcs,
// hatches the outlined region and wraps the result in one block. The point functions are pure, and
// MeetsVertical reuses LinesMeet with a 90 degree second line. Hatching and block finishing work
// on the live drawing, so the block step has to come after everything it should contain.
PlanePoint Along(const PlanePoint& from, double angle, double distance) {
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle)};
}

PlanePoint AcrossAxis(const PlanePoint& p) { return {p.x, -p.y}; }

std::optional<PlanePoint> LinesMeet(const PlanePoint& a, double angleA, const PlanePoint& b, double angleB) {
    const double ax = std::cos(angleA), ay = std::sin(angleA), bx = std::cos(angleB), by = std::sin(angleB);
    const double cross = ax * by - ay * bx;
    if (std::fabs(cross) < 1e-12) return std::nullopt;
    // Cramer's rule gives the signed distance along the first line. From (0,0) at 0 degrees and
    // (5,3) at 90 degrees, cross is 1 and t is 5, so the lines meet at (5,0).
    const double t = ((b.x - a.x) * by - (b.y - a.y) * bx) / cross;
    return PlanePoint{a.x + t * ax, a.y + t * ay};
}

std::optional<PlanePoint> MeetsVertical(const PlanePoint& a, double angle, double x) {
    return LinesMeet(a, angle, {x, 0}, std::numbers::pi / 2);
}

void DrawArcAt(const ads_point base, const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end) {
    DrawPathSegments(base, {{start}, {end, true, centre}});
}

void HatchGearSection(const std::vector<EntityName>& region, double angle) {
    UseDraftingKey(L"细实线层", L"continuous", 1);
    double spacing = 2.0;
    acedInitGet(6, nullptr);
    if (acedGetReal(L"\n请输入剖面线间距<2>:", &spacing) != RTNORM) spacing = 2.0;
    spacing *= GetDrawingScaleAsk();
    resbuf* run = acutBuildList(RTSTR, L"._HATCH", RTSTR, L"U", RTREAL, angle, RTREAL, spacing, RTSTR, L"N", 0);
    resbuf* tail = run;
    while (tail->rbnext) tail = tail->rbnext;
    for (const EntityName& e : region) {
        ads_name n = {e[0], e[1]};
        tail->rbnext = acutBuildList(RTENAME, n, 0);
        tail = tail->rbnext;
    }
    // The empty string ends the command's object selection, so it must follow the last entity
    // name.
    tail->rbnext = acutBuildList(RTSTR, L"", 0);
    acedCmdS(run);
    acutRelRb(run);
}

void FinishGearBlock(const ads_name start, resbuf*& record, const ACHAR* application, const ACHAR* prompt,
                     const ads_point base, bool turn) {
    ads_name drawn;
    if (SelectEntitiesAfter(start, drawn) != 1) return;
    int32_t length = 0;
    acedSSLength(drawn, &length);
    if (length > 0) GiveThinLinesTheirWidth(drawn);
    if (length == 0 || MakeAnonymousBlock(drawn) != 1) {
        acedSSFree(drawn);
        return;
    }
    ads_name block;
    // The new block reference is picked up as the drawing's last entity, so nothing may be drawn
    // between making the block and this call. The early returns above leave the record untouched.
    acdbEntLast(block);
    SetXDataKit(record, block, application);
    record = nullptr;
    if (turn) {
        acutPrintf(L"%ls", prompt);
        ResumeOsnap();
        acedCommandS(RTSTR, L"._rotate", RTENAME, block, RTSTR, L"", RTSTR, L"non", RT3DPOINT, base, RTSTR, L"\\",
                     RTNONE);
        EndResumeOsnap();
    }
    EraseSelSet(drawn);
}
