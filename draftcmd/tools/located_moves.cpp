// Constrained and located moves.
#include "draftcmd/tools/located_moves.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/locate_messages.h"
#include "lispkit/command_environment_kit.h"

namespace {

// Moves picked objects either along one coordinate to a picked point or to typed distances from a
// base point. A command takes its selection first, then opens the LISP command environment, runs
// its prompts and moves, frees the set and closes the environment. The locating commands share one
// loop that keeps the current point of the objects, so that a move starts where the last one
// ended. The axis picks the measuring rule, the target rule, the prompt texts and the dimension
// kind.
enum class Axis { X, Y, Aligned };

// The caller owns the set after a true result and has to free it; after false there is nothing to
// free.
bool Select(const ACHAR* prompt, ads_name set) {
    acutPrintf(prompt);
    return acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM;
}

void Move(const ads_name set, const ads_point from, const ads_point to) {
    // The empty string ends the object selection, and "non" before each point keeps a running
    // object snap from pulling the computed coordinates elsewhere.
    acedCommandS(RTSTR, L"._move", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non", RT3DPOINT,
                 to, RTNONE);
}

void NearestSnap() { acedCommandS(RTSTR, L"osnap", RTSTR, L"nea", RTNONE); }
void NoSnap() { acedCommandS(RTSTR, L"osnap", RTSTR, L"", RTNONE); }

void ConstrainedMove(const ACHAR* prompt, bool horizontal) {
    ads_name set;
    if (!Select(prompt, set)) return;
    BeginLispCommand();
    NearestSnap();
    ads_point base, to;
    int status = acedGetPoint(nullptr, L"\n点取基点:", base);
    if (status == RTNORM) status = acedGetPoint(base, L"\n点新位置点:", to);
    // Comes before the status test, so that a cancelled prompt passes through it as well.
    NoSnap();
    if (status == RTNORM) {
        // Equal second coordinates leave only a shift in X: base (0,0) and new point (50,30) give
        // (50,0).
        if (horizontal) to[1] = base[1];
        else to[0] = base[0];
        Move(set, base, to);
    } else if (status != RTNONE) {
        PrintLocateQuit();
    }
    acedSSFree(set);
    EndLispCommand();
}

double CurrentSize(Axis axis, const ads_point P, const ads_point B) {
    switch (axis) {
        case Axis::X: return std::fabs(P[0] - B[0]);
        case Axis::Y: return std::fabs(P[1] - B[1]);
        case Axis::Aligned: break;
    }
    return std::hypot(P[0] - B[0], P[1] - B[1]);
}

// Where the point goes for the distance v: on its own side of the base point.
void Target(Axis axis, const ads_point P, const ads_point B, double v, ads_point T) {
    T[0] = P[0];
    T[1] = P[1];
    T[2] = P[2];
    switch (axis) {
        case Axis::X: T[0] = B[0] + (P[0] >= B[0] ? v : -v); break;
        case Axis::Y:
            if (P[1] == B[1]) T[1] = B[1];
            else T[1] = B[1] + (P[1] > B[1] ? v : -v);
            break;
        case Axis::Aligned: {
            // For P (30,40), B (0,0) and v 25 the cosine is 0.6 and the sine 0.8, so T is (15,20).
            const double angle = std::atan2(P[1] - B[1], P[0] - B[0]);
            T[0] = B[0] + v * std::cos(angle);
            T[1] = B[1] + v * std::sin(angle);
            T[2] = B[2];
            break;
        }
    }
}

struct LocateTexts {
    const ACHAR* basePrompt;
    const ACHAR* sizeLine;
    const ACHAR* askLine;
    const ACHAR* dimension;
};

const LocateTexts& TextsOf(Axis axis) {
    static const LocateTexts x{L"\n选择 X 方向的定位基点:", L"\nX方向尺寸=%.2f", L"\nX 方向的定位尺寸, 输入负值退出<%.2f>:",
                               L"hor"};
    static const LocateTexts y{L"\n选择 Y 方向的定位基点:", L"\nY方向尺寸=%.2f", L"\nY 方向的定位尺寸, 输入负值退出<%.2f>:",
                               L"ver"};
    static const LocateTexts aligned{L"\n选择定位基点:", L"\n两点间距离=%.2f", L"\n输入定位尺寸, 输入负值退出<%.2f>:",
                                     L"align"};
    return axis == Axis::X ? x : axis == Axis::Y ? y : aligned;
}

void LocateBy(Axis axis, ads_name set) {
    const LocateTexts& texts = TextsOf(axis);
    NearestSnap();
    ads_point P, B;
    // Bit 1 refuses an empty Enter, and it holds for one prompt only, hence the second call below.
    acedInitGet(1, nullptr);
    int status = acedGetPoint(nullptr, L"\n选择物体上一点:", P);
    if (status == RTNORM) {
        acedInitGet(1, nullptr);
        status = acedGetPoint(P, texts.basePrompt, B);
    }
    NoSnap();
    if (status != RTNORM) return PrintLocateQuit();
    double v = CurrentSize(axis, P, B);
    acutPrintf(texts.sizeLine, v);
    const ads_point start = {P[0], P[1], P[2]};
    bool showDimension = true;
    ads_name dimension = {0, 0};
    for (;;) {
        if (showDimension) {
            ads_name before = {0, 0};
            acdbEntLast(before);
            acedCommandS(RTSTR, L"dim1", RTSTR, texts.dimension, RTSTR, L"non", RT3DPOINT, P, RTSTR, L"non", RT3DPOINT,
                         B, RTSTR, L"non", RT3DPOINT, B, RTSTR, L"", RTNONE);
            // An unchanged last entity means that no dimension was made, so there is nothing to
            // delete; the loop ends with the earlier moves kept.
            if (acdbEntLast(dimension) != RTNORM || (dimension[0] == before[0] && dimension[1] == before[1])) break;
        }
        acutPrintf(texts.askLine, v);
        double answer = v;
        status = acedGetDist(nullptr, nullptr, &answer);
        if (status == RTNONE) {
            acutPrintf(texts.sizeLine, v);
            // The dimension of the round before is still in the drawing, so a second one must not
            // be drawn over it.
            showDimension = false;
            continue;
        }
        if (status != RTNORM) {
            // The run's moves and its dimension taken back. Inside the command's UNDO
            // group an "UNDO n" would reach past them, so they are undone here directly.
            acdbEntDel(dimension);
            // P follows the objects, so one move from P to start takes back however many steps
            // were made.
            if (P[0] != start[0] || P[1] != start[1] || P[2] != start[2]) Move(set, P, start);
            PrintLocateQuit();
            return;
        }
        acdbEntDel(dimension);
        if (answer < 0) return;
        v = answer;
        ads_point T;
        Target(axis, P, B, v, T);
        Move(set, P, T);
        // The objects now sit at T, and the next dimension, the next move and a take-back start
        // from there.
        P[0] = T[0];
        P[1] = T[1];
        P[2] = T[2];
        showDimension = true;
    }
}

int Locate(Axis axis) {
    ads_name set;
    if (!Select(L"\n选择要改变位置的实体:", set)) return RTNORM;
    BeginLispCommand();
    LocateBy(axis, set);
    acedSSFree(set);
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int zrvspyd() {
    ConstrainedMove(L"\n选择需移动的实体:", true);
    return RTNORM;
}

int zrvczyd() {
    ConstrainedMove(L"\n选择需移动的实体:", false);
    return RTNORM;
}

int zrvxfxdw() { return Locate(Axis::X); }
int zrvyfxdw() { return Locate(Axis::Y); }
int zrvrxfxdw() { return Locate(Axis::Aligned); }
