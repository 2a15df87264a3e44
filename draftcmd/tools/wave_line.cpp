// The wave line.
#include "draftcmd/tools/wave_line.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "db/entlist/entity_lists.h"

namespace {

// Turns four LISP arguments into a zigzag of vertices, feeds them to one polyline command and
// curve-fits the result. The handler checks the argument types first, so a wrong list draws
// nothing, and the vertex calculation is kept apart from the drawing.
constexpr double kPi = 3.14159265358979323846;

bool PointArg(const resbuf* rb, ads_point out) {
    if (!rb || (rb->restype != RTPOINT && rb->restype != RT3DPOINT)) return false;
    out[0] = rb->resval.rpoint[0];
    out[1] = rb->resval.rpoint[1];
    out[2] = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
    return true;
}

bool NumberArg(const resbuf* rb, double& out) {
    if (!rb) return false;
    if (rb->restype == RTSHORT) out = rb->resval.rint;
    else if (rb->restype == RTREAL) out = rb->resval.rreal;
    else return false;
    return true;
}

}  // namespace

std::vector<std::vector<double>> WaveLineVertices(const ads_point p1, const ads_point p2, int n, double amplitude) {
    const double L = std::hypot(p2[0] - p1[0], p2[1] - p1[1]), a = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
    std::vector<std::vector<double>> vertices{{p1[0], p1[1], p1[2]}};
    for (int i = 1; i <= n; ++i) {
        // From (0,0) to (10,0) with n = 3 and amplitude 2, the spacing is 10 / 4 = 2.5, giving
        // (2.5,2), (5,-2) and (7.5,2) between the ends. With n of 0 or less the loop is skipped
        // and only the two ends remain.
        const double along = L / (n + 1) * i, sideways = i % 2 ? a + kPi / 2 : a - kPi / 2;
        vertices.push_back({p1[0] + along * std::cos(a) + amplitude * std::cos(sideways),
                            p1[1] + along * std::sin(a) + amplitude * std::sin(sideways), p1[2]});
    }
    vertices.push_back({p2[0], p2[1], p2[2]});
    return vertices;
}

void DrawWaveLine(const ads_point p1, const ads_point p2, int n, double amplitude) {
    acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PLINEWID", RTREAL, 0.0, RTNONE);
    resbuf* call = acutBuildList(RTSTR, L"_PLINE", 0);
    resbuf* tail = call;
    for (const std::vector<double>& v : WaveLineVertices(p1, p2, n, amplitude)) {
        const ads_point at = {v[0], v[1], v[2]};
        // Each point is preceded by "non", which switches object snap off for that pick alone.
        tail->rbnext = acutBuildList(RTSTR, L"non", RT3DPOINT, at, 0);
        // Two nodes were added, so the tail moves on by two to the point's node.
        tail = tail->rbnext->rbnext;
    }
    tail->rbnext = acutBuildList(RTSTR, L"", 0);
    acedCmdS(call);
    acutRelRb(call);
    ads_name last;
    if (acdbEntLast(last) == RTNORM) acedCommandS(RTSTR, L"PEDIT", RTENAME, last, RTSTR, L"F", RTSTR, L"", RTNONE);
}

int qdnwaveline() {
    const resbuf* args = acedGetArgs();
    ads_point p1, p2;
    double n = 0, amplitude = 0;
    // The checks run left to right and each rejects null, so a short list stops before a missing
    // node is followed.
    if (PointArg(args, p1) && PointArg(args->rbnext, p2) && NumberArg(args->rbnext->rbnext, n) &&
        NumberArg(args->rbnext->rbnext->rbnext, amplitude))
        DrawWaveLine(p1, p2, static_cast<int>(n), amplitude);
    acedRetVoid();
    return RTNORM;
}
