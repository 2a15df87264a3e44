// Short edits of lines and selections.
#include "draftcmd/tools/line_edits.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/plane_points.h"
#include "draftcmd/tools/selection_members.h"
#include "draftlib/resbuf_chain.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Direction in plan, z ignored, brought from atan2's range into 0 to 2 * pi: straight down gives 3
// * pi / 2 instead of -pi / 2.
double AngleOf(const ads_point from, const ads_point to) {
    const double angle = std::atan2(to[1] - from[1], to[0] - from[0]);
    return angle < 0 ? angle + 2 * kPi : angle;
}

bool IsLine(resbuf* list) {
    const resbuf* type = FindResbuf(list, 0);
    return type && type->resval.rstring && std::wstring(type->resval.rstring) == L"LINE";
}

// A picked line's list, or null (nothing picked, or not a line).
resbuf* PickLine(const ACHAR* prompt) {
    ads_name entity;
    ads_point at;
    if (acedEntSel(prompt, entity, at) != RTNORM) return nullptr;
    resbuf* list = acdbEntGet(entity);
    if (list && IsLine(list)) return list;
    acutRelRb(list);
    return nullptr;
}

void Mirror(const ACHAR* eraseSource) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    // The two backslashes pause for the points of the mirror line; `eraseSource` then answers
    // whether the source objects are erased.
    acedCommandS(RTSTR, L"_MIRROR", RTPICKS, set, RTSTR, L"", RTSTR, L"\\", RTSTR, L"\\", RTSTR, eraseSource, RTNONE);
    acedSSFree(set);
}

}  // namespace

void MeetAtCorner(ads_point start, ads_point end, const ads_point corner) {
    // Equal directions from the start mean the corner lies ahead. For a line from (0,0) to (10,0),
    // corner (15,0) moves the end, while corner (-5,0) lies at angle pi and moves the start. Only
    // x and y change.
    double* moved = std::fabs(AngleOf(start, end) - AngleOf(start, corner)) < 1e-4 ? end : start;
    moved[0] = corner[0];
    moved[1] = corner[1];
}

int ZO() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    ForEachMember(set, [](const ads_name member) {
        resbuf* list = acdbEntGet(member);
        if (list && IsLine(list)) {
            // Groups 10 and 11 are the two ends of a line. Other kinds of entity in the selection
            // are passed over.
            for (int group : {10, 11})
                if (resbuf* point = FindResbuf(list, group)) point->resval.rpoint[2] = 0;
            acdbEntMod(list);
        }
        acutRelRb(list);
    });
    acedSSFree(set);
    return RTNORM;
}

int WQ() {
    resbuf* first = PickLine(L"\n选择第一条线");
    resbuf* second = first ? PickLine(L"\n选择第二条线") : nullptr;
    if (first && second) {
        // These pointers go into the two lists, so MeetAtCorner edits the lists in place and
        // acdbEntMod then writes them to the drawing. The lists must live until after that.
        double* s1 = FindResbuf(first, 10)->resval.rpoint;
        double* e1 = FindResbuf(first, 11)->resval.rpoint;
        double* s2 = FindResbuf(second, 10)->resval.rpoint;
        double* e2 = FindResbuf(second, 11)->resval.rpoint;
        ads_point corner;
        // Without a crossing point neither line is touched.
        if (LineCrossing(s1, e1, s2, e2, corner)) {
            MeetAtCorner(s1, e1, corner);
            MeetAtCorner(s2, e2, corner);
            acdbEntMod(first);
            acdbEntMod(second);
        }
    }
    acutRelRb(first);
    acutRelRb(second);
    return RTNORM;
}

int WE() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    // The answers in order: multiple, the selection and its end, yes to turning lines into
    // polylines, join, the joining distance, and an empty reply to leave PEDIT.
    acedCommandS(RTSTR, L"PEDIT", RTSTR, L"M", RTPICKS, set, RTSTR, L"", RTSTR, L"Y", RTSTR, L"J", RTREAL, 50.0, RTSTR,
                 L"", RTNONE);
    acedSSFree(set);
    return RTNORM;
}

int GE() {
    double distance = 20.0;
    const int status = acedGetDist(nullptr, L"\n输入偏移距离", &distance);
    if (status != RTNORM && status != RTNONE) return RTNORM;
    // Enter at the prompt takes the default of 20; other answers than a distance have already
    // ended the command.
    if (status == RTNONE) distance = 20.0;
    for (;;) {
        ads_name picked;
        ads_point at;
        const int pick = acedEntSel(L"\n选择进行偏移的对象", picked, at);
        // Only a cancel ends the loop; a click on empty space asks again.
        if (pick == RTCAN) break;
        if (pick != RTNORM) continue;
        // The object goes in with its pick point, the backslash waits for the side, and E leaves
        // OFFSET, which would otherwise ask for another object.
        acedCommandS(RTSTR, L"OFFSET", RTREAL, distance, RTLB, RTENAME, picked, RT3DPOINT, at, RTLE, RTSTR, L"\\",
                     RTSTR, L"E", RTNONE);
        acdbEntDel(picked);
    }
    return RTNORM;
}

int ERY() {
    Mirror(L"Y");
    return RTNORM;
}

int ERN() {
    Mirror(L"N");
    return RTNORM;
}
