/*
 * Lets the user stretch or shorten a picked line without turning it. The command checks that the
 * pick is a LINE, then hands it to an edit loop that reads the entity afresh from the drawing for
 * each change. Picks repeat until Enter, and a typed length then adjusts the end that moved last.
 */
#include "draftcmd/frame/dimtools/line_length.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/drive_geometry.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

constexpr const wchar_t* kGiveUp = L"\n程序运行条件不足, 程序自动退出.";

void TakeBackTrialStep() { acedCommandS(RTSTR, L"UNDO", RTSHORT, 1, RTNONE); }

// The line picked, its ends and direction at selection, and which end moved last.
void EditLine(const ads_name line, const AcGePoint3d& pickedAt) {
    EntityData data(line);
    if (!data.has({10, 11})) return (void)acutPrintf(kGiveUp);
    const AcGePoint3d a = data.point(10), b = data.point(11);
    const double direction = AngleFromTo(a, b);
    // Used as it stands only if Enter comes before a new position is picked: the end nearer the
    // selection click then takes the typed length, and a tie goes to code 11.
    int movedCode = Distance2d(pickedAt, a) < Distance2d(pickedAt, b) ? 10 : 11;
    bool picked = false;
    for (;;) {
        ResumeOsnap();
        // Bit 128 lets arbitrary text through as a keyword result, which is not RTNORM and so
        // leaves by the same way as a cancel.
        acedInitGet(128, nullptr);
        ads_point p;
        const int rc = acedGetPoint(nullptr, L"\n点取新的端点位置, 回车退出:", p);
        EndResumeOsnap();
        if (rc == RTNONE) break;
        if (rc != RTNORM) {
            if (picked) TakeBackTrialStep();
            return (void)acutPrintf(kGiveUp);
        }
        AcGePoint3d foot;
        // The foot is where the perpendicular through the pick meets the line. For 0,0 to 50,0 and
        // a pick at 70,5 it is 70,0; end 11 is nearer, so the length becomes 70. Moving the nearer
        // end never carries it past the other, so the direction taken at the start stays valid.
        IntersectDirectedLines(a, direction, AcGePoint3d(p[0], p[1], p[2]), direction + 3.14159265358979323846 / 2, foot);
        EntityData now(line);
        movedCode = Distance2d(foot, now.point(10)) < Distance2d(foot, now.point(11)) ? 10 : 11;
        StoreItemPoint(now.item(movedCode), foot);
        now.write();
        picked = true;
        EntityData after(line);
        acutPrintf(L"\n直线长度%.2f.", Distance2d(after.point(10), after.point(11)));
    }
    EntityData now(line);
    acutPrintf(L"输入直线长度<%.2f>:", Distance2d(now.point(10), now.point(11)));
    double length = 0;
    const int rc = acedGetDist(nullptr, L"", &length);
    if (rc == RTNORM) {
        // The length runs from the end that stays: with end 11 moved and 25 typed, 0,0 gives 25,0.
        // For end 10 the sign is negative because the direction points from 10 to 11.
        const AcGePoint3d moved = movedCode == 10 ? PolarPoint(now.point(11), direction, -length)
                                                  : PolarPoint(now.point(10), direction, length);
        StoreItemPoint(now.item(movedCode), moved);
        now.write();
    } else if (rc != RTNONE) {
        TakeBackTrialStep();
    }
}

}  // namespace

int ChangeLineLength() {
    BeginLispCommand();
    ads_name line;
    ads_point at;
    if (acedEntSel(L"\n选择直线:", line, at) == RTNORM) {
        EntityData data(line);
        const resbuf* type = data.item(0);
        const std::wstring kind = type && type->resval.rstring ? type->resval.rstring : L"";
        if (data.isType(L"LINE")) EditLine(line, AcGePoint3d(at[0], at[1], at[2]));
        else acedAlert((L"选择的实体不是直线，是" + kind).c_str());
    }
    EndLispCommand();
    return RTNORM;
}
