// Construction line commands.
#include "draftcmd/tools/construction_lines.h"

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"

namespace {

constexpr const ACHAR* kPause = L"\\";

void AtAngleOf(const ads_point first, const ads_point second) {
    acedCommandS(RTSTR, L"_XLINE", RTSTR, L"A", RT3DPOINT, first, RT3DPOINT, second, RTSTR, kPause, RTNONE);
}

}  // namespace

int XAA() {
    ads_point first, second;
    if (acedGetPoint(nullptr, L"选择第一点", first) != RTNORM) return RTNORM;
    if (acedGetPoint(first, L"选择第二点", second) != RTNORM) return RTNORM;
    AtAngleOf(first, second);
    return RTNORM;
}

int XV() {
    const ads_point origin = {0, 0, 0}, up = {0, 1, 0};
    AtAngleOf(origin, up);
    return RTNORM;
}

int XH() {
    const ads_point origin = {0, 0, 0}, right = {1, 0, 0};
    AtAngleOf(origin, right);
    return RTNORM;
}

int XG() {
    double distance = 0;
    // Without a distance there is no offset to make: the command ends.
    if (acedGetDist(nullptr, L"\n输入偏移距离", &distance) != RTNORM || distance <= 0) return RTNORM;
    acedCommandS(RTSTR, L"_XLINE", RTSTR, L"o", RTREAL, distance, RTSTR, kPause, RTNONE);
    return RTNORM;
}
