// Copies at running distances and angles.
#include "draftcmd/tools/copies_by_distance.h"

#include <cmath>
#include <cwctype>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimtools/dimension_value_check.h"
#include "draftcmd/tools/locate_messages.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A point; an empty answer says so and asks again. False on cancel.
bool AskPoint(const double* base, const ACHAR* prompt, ads_point point) {
    for (;;) {
        const int status = acedGetPoint(base, prompt, point);
        if (status == RTNORM) return true;
        if (status != RTNONE) return false;
        acutPrintf(L"\n点无效。");
    }
}

void CopyAt(const ads_name set, const ads_point base, double angle, double distance) {
    const ads_point to = {base[0] + distance * std::cos(angle), base[1] + distance * std::sin(angle), base[2]};
    acedCommandS(RTSTR, L"_COPY", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, base, RTSTR, L"non", RT3DPOINT,
                 to, RTNONE);
}

void PolarCopy(const ads_name set, const ads_point centre, double fill, const ACHAR* rotate) {
    acedCommandS(RTSTR, L"-array", RTPICKS, set, RTSTR, L"", RTSTR, L"P", RTSTR, L"non", RT3DPOINT, centre, RTSHORT, 2,
                 RTREAL, fill, RTSTR, rotate, RTNONE);
}

// The pick before a typed value, with the running snaps of the command's start; OSMODE 0
// after it so that the copies land exactly.
int AfterSnappedInput(int status) {
    SaveOsnap();
    SetSysVarInt(L"OSMODE", 0);
    return status;
}

void CopiesAlong(const ads_name set) {
    ads_point first, second;
    if (!AskPoint(nullptr, L"\n点取两点以确定复制方向, 输入第一点:", first)) return;
    if (!AskPoint(first, L"\n输入第二点:", second)) return;
    double direction = std::atan2(second[1] - first[1], second[0] - first[0]);
    if (direction < 0) direction += 2 * kPi;
    if (direction > 2 * kPi || std::fabs(direction - 2 * kPi) < 1e-6) direction -= 2 * kPi;
    SaveOsnap();
    BeginLispCommand();
    double value = 0;
    for (;;) {
        ResumeOsnap();
        const int status = AfterSnappedInput(acedGetDist(nullptr, L"\n输入两实体间距, 回车退出:", &value));
        if (status != RTNORM) {
            if (status != RTNONE) PrintLocateQuit();
            EndLispCommand();
            return;
        }
        if (value > 0) break;
        acutPrintf(L"\n值必须为正且非零。");
    }
    double total = value, last = value;
    CopyAt(set, first, direction, total);
    acutPrintf(L"\n输入两实体间距<%.2f>, 输入0退出:", total);
    for (;;) {
        // Enter leaves the value as it was: the last distance again.
        const int status = acedGetDist(nullptr, nullptr, &value);
        if (status != RTNORM && status != RTNONE) break;
        if (value < 0) {
            acutPrintf(L"\n值必须为正。");
            acutPrintf(L"\n输入两实体间距<%.2f>, 输入0退出:", last);
            value = last;
            continue;
        }
        if (std::fabs(value) <= 1e-6) break;
        total += value;
        last = value;
        CopyAt(set, first, direction, total);
        acutPrintf(L"\n输入两实体间距<%.2f>, 敲ESC键退出:", value);
    }
    EndLispCommand();
}

// A Y/N answer: Enter or y (any case) is yes. False when the input fails.
bool AskYes(const ACHAR* prompt, bool& yes) {
    ACHAR answer[133] = L"";
    if (acedGetString(0, prompt, answer, 133) != RTNORM) return false;
    yes = answer[0] == 0 || ((answer[0] == L'y' || answer[0] == L'Y') && answer[1] == 0);
    return true;
}

void CopiesAbout(const ads_name set) {
    ads_point centre;
    if (!AskPoint(nullptr, L"\n点取圆心位置:", centre)) return;
    bool counterClockwise = true, rotate = true;
    if (!AskYes(L"\n是逆时针方向复制吗?(Y/N)<Y>:", counterClockwise)) return;
    if (!AskYes(L"\n旋转实体吗?(Y/N)<Y>:", rotate)) return;
    const double sign = counterClockwise ? 1 : -1;
    const ACHAR* turn = rotate ? L"y" : L"n";
    SaveOsnap();
    BeginLispCommand();
    ResumeOsnap();
    double angle = 0;
    const int status = AfterSnappedInput(acedGetAngle(centre, L"\n输入旋转角度, 回车退出:", &angle));
    if (status != RTNORM) {
        if (status != RTNONE) PrintLocateQuit();
        EndLispCommand();
        return;
    }
    double degrees = RadiansToDegrees360(angle), step = sign * degrees, total = step;
    PolarCopy(set, centre, total, turn);
    acutPrintf(L"\n输入旋转角度<%.2f>, 敲ESC键退出:", degrees);
    for (;;) {
        const int answer = acedGetAngle(centre, nullptr, &angle);
        if (answer == RTNORM) {
            if (std::fabs(angle) <= 1e-6) break;
            degrees = RadiansToDegrees360(angle);
            step = sign * degrees;
        } else if (answer != RTNONE) {
            break;
        }
        total += step;
        PolarCopy(set, centre, total, turn);
        acutPrintf(L"\n输入旋转角度<%.2f>, 输入0退出:", degrees);
    }
    EndLispCommand();
}

bool Select(const ACHAR* prompt, ads_name set) {
    acutPrintf(prompt);
    return acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM;
}

}  // namespace

int zrvyzxfz() {
    ads_name set;
    if (!Select(L"\n选择需复制的实体:", set)) return RTNONE;
    CopiesAlong(set);
    acedSSFree(set);
    return RTNORM;
}

int zrvyyzfz() {
    ads_name set;
    if (!Select(L"\n选择需复制的实体:", set)) return RTNORM;
    CopiesAbout(set);
    acedSSFree(set);
    return RTNORM;
}
