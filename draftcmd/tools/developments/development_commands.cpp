// The development commands.
#include "draftcmd/tools/developments/development_commands.h"

#include <utility>

#include "ads/print.h"
#include "ads/prompts.h"
#include "draftcmd/tools/developments/development_drawings.h"
#include "draftcmd/tools/developments/development_geometry.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

// Prompts for the measures of a cone, a cylinder or a bent tube, one at a time, and passes them
// with a picked position to the matching drawing function. The three entry points hand their Run
// function to InCommandEnvironment, which brackets it with the begin and end calls. The Run
// functions report nothing back: they return early when a prompt fails or the measures are
// refused.
constexpr double kPi = 3.14159265358979323846;
constexpr int kPositiveAnswer = 7;  // no empty answer, no zero, no negative value

bool AskPositiveReal(const ACHAR* prompt, double& value) {
    // acedInitGet holds for the next input call only, so it is repeated before each prompt.
    acedInitGet(kPositiveAnswer, nullptr);
    return acedGetReal(prompt, &value) == RTNORM;
}

bool AskPositiveInt(const ACHAR* prompt, int& value) {
    acedInitGet(kPositiveAnswer, nullptr);
    return acedGetInt(prompt, &value) == RTNORM;
}

// The pattern's position with the object snap of the command's start active.
bool AskPosition(const ACHAR* prompt, bool restricted, ads_point position) {
    // Without this, Enter at the point prompt gives a status other than RTNORM and the command
    // ends undrawn.
    if (restricted) acedInitGet(kPositiveAnswer, nullptr);
    ResumeOsnap();
    const int status = acedGetPoint(nullptr, prompt, position);
    // Ended before the status is looked at, so a cancelled pick closes the resumed snap too.
    EndResumeOsnap();
    return status == RTNORM;
}

void RefuseData() { acutPrintf(L"\n数据错误."); }

void RunCone() {
    double small = 0, large = 0, height = 0;
    if (!AskPositiveReal(L"\n请输入小圆的直径:", small) || !AskPositiveReal(L"\n请输入大圆的直径:", large)) return;
    // Answers 80 then 40 become 40 and 80; equal diameters pass through and are refused below.
    if (small > large) std::swap(small, large);
    ConeSector sector;
    if (!AskPositiveReal(L"\n请输入圆锥的高度:", height)) return;
    // The sector serves only as a test before the position is asked; DrawConeDevelopment computes
    // its own.
    if (!ConeSectorOf(small / 2, large / 2, height, sector)) return RefuseData();
    ads_point position;
    if (!AskPosition(L"\n点取图形位置:", true, position)) return;
    DrawConeDevelopment(position, small / 2, large / 2, height);
}

void RunCylinder() {
    double diameter = 0, height = 0;
    if (!AskPositiveReal(L"\n请输入圆的直径:", diameter) || !AskPositiveReal(L"\n请输入圆柱的高度:", height)) return;
    ads_point position;
    if (!AskPosition(L"\n点取图形位置:", true, position)) return;
    DrawCylinderDevelopment(position, diameter / 2, height);
}

void RunBentTube() {
    double diameter = 0, bendRadius = 0, degrees = 0;
    int count = 0;
    if (!AskPositiveReal(L"\n请输入圆筒直径:", diameter) || !AskPositiveReal(L"\n请输入圆筒弯曲半径:", bendRadius) ||
        !AskPositiveReal(L"\n请输入角度(度数):", degrees))
        return;
    if (!IsUsableBendAngle(degrees)) return RefuseData();
    if (!AskPositiveInt(L"\n请输入等分数:", count)) return;
    ads_point position;
    if (!AskPosition(L"\n请点取图形位置:", false, position)) return;
    // The tube goes in as a diameter, unlike the radii above, and 30 degrees as 0.5236 radians.
    DrawBentTubeDevelopment(position, diameter, bendRadius, degrees * kPi / 180, count);
}

int InCommandEnvironment(void (*body)()) {
    BeginLispCommand();
    body();
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int ZKT3() { return InCommandEnvironment(RunCone); }
int ZKT4() { return InCommandEnvironment(RunCylinder); }
int djyg() { return InCommandEnvironment(RunBentTube); }
