// Drawing of intersecting-cylinder developments.
#include "draftcmd/tools/developments/intersection_drawings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/developments/development_pens.h"
#include "draftcmd/tools/developments/intersection_geometry.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/number_vars_kit.h"

using namespace development;

namespace {

// Turns the results of the intersection geometry into drawing commands: two unrolled patterns, the
// intersection polyline and an oblique view of the branch. Each drawing starts from a base point
// and sets the pen before the lines that need it. New entities have no returned name, so they are
// fetched as the last entity right after the command that made them, before anything else is
// drawn. The two patterns collect half an outline in a selection set, mirror it and free the set.
constexpr double kPi = 3.14159265358979323846;
// Bits 2 and 4 of acedInitGet refuse zero and negative numbers; bit 1, which would refuse Enter,
// is left out.
constexpr int kNotZeroNotNegative = 6;  // an empty answer allowed

// A line into the set of what the mirror takes.
void LineInto(ads_name set, const ads_point from, const ads_point to) {
    // The new line is known only as the last entity, so it must be fetched before another command
    // draws. The set is both source and result of acedSSAdd, so it grows in place.
    CmdLine(from, to);
    ads_name made;
    if (acdbEntLast(made) == RTNORM) acedSSAdd(made, set, set);
}

// The closing "n" answers the question about erasing the source, so the original half stays. Each
// "non" keeps a running object snap from pulling the axis points onto nearby geometry.
void MirrorKeeping(const ads_name set, const ads_point from, const ads_point to) {
    acedCommandS(RTSTR, L"._MIRROR", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non",
                 RT3DPOINT, to, RTSTR, L"n", RTNONE);
}

// For b = 20 and M = 12 the branch passes 24, 5.236 and 125.66: the divisions, one step and their
// total.
std::wstring BaseText(int count, double step, double length) {
    return std::to_wstring(count) + L"x" + Decimal(step, 3) + L"(=" + Decimal(length, 2) + L")";
}

// Enter or a cancel gives false and the caller skips the optional part; value is meaningful only
// on true.
bool AskOptionalSize(const ACHAR* prompt, double& value) {
    acedInitGet(kNotZeroNotNegative, nullptr);
    return acedGetReal(prompt, &value) == RTNORM;
}

// The axes are given as end points at 0 and 90 degrees from the centre, so the radii always lie
// along X and Y.
void CentreEllipse(const ads_point centre, double xRadius, double yRadius) {
    const Point x = At(centre, 0, xRadius), y = At(centre, kPi / 2, yRadius);
    acedCommandS(RTSTR, L"._ELLIPSE", RTSTR, L"C", RTSTR, L"non", RT3DPOINT, centre, RTSTR, L"non", RT3DPOINT,
                 static_cast<const double*>(x), RTSTR, L"non", RT3DPOINT, static_cast<const double*>(y), RTNONE);
}

bool LastEntity(ads_name name) { return acdbEntLast(name) == RTNORM; }

}  // namespace

void DrawBranchDevelopment(double a, double b, double alpha, int M, const ads_point P, double E) {
    const double t = GetRealVar(L"DIMTXT");
    ads_name outline;
    acedSSAdd(nullptr, nullptr, outline);
    // At angle 0 the height formula reduces to E, so the pattern starts here and the geometry
    // supplies only the points from the first step on.
    Point previous = Offset(P, 0, E);
    ThickPen();
    LineInto(outline, P, previous);
    // The dimension line moves another 2t to the left for each height, so the dimensions stack
    // instead of overlapping.
    Point location = At(P, kPi, 2 * t);
    DimensionOnce(L"VER", P, previous, location, Decimal(E, 2));
    for (const intersection::XY& q : intersection::BranchDevelopmentPoints(a, b, alpha, M, E)) {
        const Point T = Offset(P, q.x, q.y), F = Offset(P, q.x, 0);
        ThickPen();
        LineInto(outline, previous, T);
        ThinPen();
        // The generator joins the set too and is mirrored with the outline; the dimensions do not,
        // so only the left half carries heights.
        LineInto(outline, T, F);
        location = At(location, kPi, 2 * t);
        DimensionOnce(L"VER", P, T, location, Decimal(q.y, 2));
        previous = T;
    }
    // The last point lies at x = pi * b, half the circumference. A second point one unit above it
    // makes the mirror axis vertical, and the copy ends at 2 * pi * b.
    MirrorKeeping(outline, previous, Offset(previous, 0, 1));
    acedSSFree(outline);
    const Point P2 = At(P, 0, 2 * kPi * b);
    ThickPen();
    // Drawn after the mirroring because it already spans the whole circumference.
    CmdLine(P, P2);
    DimensionOnce(L"hor", P, P2, At(P, 3 * kPi / 2, 2 * t), BaseText(2 * M, b * kPi / M, 2 * kPi * b));
}

bool DrawHoleDevelopment(double a, double b, double alpha, int M, const ads_point Pin, double E) {
    const double t = GetRealVar(L"DIMTXT");
    const double s = std::sin(alpha);
    const Point P = Offset(Pin, 0, 0), P2 = At(P, 0, 2 * b / s);
    // The opening is 2b / sin(alpha) long on the main cylinder; w is one of its 2M equal parts.
    const double w = b / M / s;
    const int K = 2 * M;
    ads_name outline;
    acedSSAdd(nullptr, nullptr, outline);
    Point left = P, right = P2, Q = P;
    double previousArc = 0;
    for (int i = 1; i <= K; ++i) {
        // The position runs across the branch diameter from b down to -b. With b = 20 and M = 4 it
        // takes 15, 10, 5, 0, -5, -10, -15 and -20.
        const double o = b - s * i * w;
        const auto d = intersection::OpeningDepth(a, b, alpha, o);
        if (!d) {
            // The set must be freed on this early exit as well; the lines already drawn remain,
            // not mirrored.
            acedSSFree(outline);
            acedAlert(L"方程无解.");
            return false;
        }
        // Converts the depth below the top into arc length on the unrolled main cylinder. With a =
        // 5 and a depth of 1 the angle is acos(0.8) = 0.6435, so the arc is 3.2175. The clamp
        // keeps a rounding excess from making acos return NaN.
        const double arc = a * std::acos(std::clamp((a - *d) / a, -1.0, 1.0));
        // The last point is put exactly on the base line, so the outline closes there without a
        // rounding gap.
        Point Qi = Offset(P, i * w, i == K ? 0 : arc);
        ThickPen();
        // A chord of almost no length is skipped.
        if (std::hypot(Qi.xyz[0] - Q.xyz[0], Qi.xyz[1] - Q.xyz[1]) > 1e-5) LineInto(outline, Q, Qi);
        Point F = Offset(P, i * w, 0);
        ThinPen();
        // The generator has no length where the edge meets the base line, as at the last step.
        // CmdLine keeps it out of the set, so only the edge is mirrored.
        if (std::fabs(Qi.xyz[0] - F.xyz[0]) >= 1e-4 || std::fabs(Qi.xyz[1] - F.xyz[1]) >= 1e-4) CmdLine(Qi, F);
        if (i < K) {
            // While the arc grows its dimensions stack outward on the left; once it stops growing
            // they stack on the right, so each stays near its own half.
            if (arc > previousArc) {
                left = At(left, kPi, 2 * t);
                DimensionOnce(L"VER", P, Qi, left, Decimal(arc, 2));
            } else {
                right = At(right, 0, 2 * t);
                DimensionOnce(L"VER", P2, Qi, right, Decimal(arc, 2));
            }
        }
        F = At(F, 3 * kPi / 2, t);
        TopLeftText(F, t, std::to_wstring(i));
        Q = Qi;
        previousArc = arc;
    }
    MirrorKeeping(outline, P, P2);
    acedSSFree(outline);
    DimensionOnce(L"hor", P, P2, At(P, 3 * kPi / 2, 4 * t), BaseText(K, w, 2 * b / s));

    // The optional outline is 2 * pi * a high, the main cylinder's circumference, centred on the
    // base line.
    Point start = At(P, kPi, E);
    const Point U = At(start, kPi / 2, kPi * a), V = At(start, 3 * kPi / 2, kPi * a);
    double length = 0;
    Point end = At(P2, 0, 2 * t);
    if (AskOptionalSize(L"\n请输入大圆柱的长度:", length)) {
        const Point V2 = Offset(V, length, 0), U2 = Offset(U, length, 0);
        CmdLine(U, V);
        CmdLine(V, V2);
        CmdLine(V2, U2);
        CmdLine(U2, U);
        start = At(start, kPi, 2 * t);
        end = At(start, 0, 4 * t + length);
    } else {
        start = At(start, kPi, 2 * t);
    }
    CentrePen();
    CmdLine(start, end);
    return true;
}

void DrawIntersectionCurve(double a, double b, double alpha, int M, const ads_point P) {
    // The vertices divide by sin(alpha), which vanishes for parallel axes.
    if (std::fabs(alpha) <= 1e-4 || std::fabs(alpha - kPi) <= 1e-4) {
        acedAlert(L"两个圆柱的交角不能为0度或180度.");
        return;
    }
    ads_name mark;
    // Remembers the newest entity so that the polyline can be told from older ones afterwards.
    MarkLastEntity(mark);
    // Keeps a width left from earlier polylines out of the curve.
    SetSysVarInt(L"PLINEWID", 0);
    ThickPen();
    resbuf* call = acutBuildList(RTSTR, L"pline", 0);
    resbuf* tail = call;
    for (const intersection::XY& v : intersection::IntersectionCurveVertices(a, b, alpha, M)) {
        const Point at = Offset(P, v.x, v.y);
        tail->rbnext = acutBuildList(RTSTR, L"non", RT3DPOINT, static_cast<const double*>(at), 0);
        // Each vertex adds two nodes, "non" and the point; tail moves to the point, so the next
        // pair links on without walking the chain. One release then frees it all.
        tail = tail->rbnext->rbnext;
    }
    tail->rbnext = acutBuildList(RTSTR, L"", 0);
    acedCmdS(call);
    acutRelRb(call);

    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    // The user's snap setting is held in osmode during the rotation and put back below, whether or
    // not there was a polyline to turn.
    SetSysVarInt(L"OSMODE", 4095);
    ads_name made;
    // If no polyline was made, the last entity still equals the mark and an older object would be
    // rotated instead.
    if (LastEntity(made) && !(mark[0] == made[0] && mark[1] == made[1])) {
        acutPrintf(L"\n输入图形旋转角度：");
        acedCommandS(RTSTR, L"ROTATE", RTENAME, made, RTSTR, L"", RT3DPOINT, P, RTSTR, L"\\", RTNONE);
    }
    SetSysVarInt(L"OSMODE", osmode);
}

void DrawBranchObliqueView(double b, double alpha, const ads_point P, double E) {
    const double t = GetRealVar(L"DIMTXT");
    const double s = std::sin(alpha);
    ThickPen();
    // The axis length is foreshortened by cos(alpha). For b = 10 and alpha = 30 degrees the shift
    // is 15 + 0.866E, and the X radii are 20 at P and 5 at Q.
    const Point Q = At(P, kPi, (b / std::tan(alpha) + E) * std::cos(alpha));
    CentreEllipse(P, b / s, b);
    ads_name nearEnd;
    LastEntity(nearEnd);
    CentreEllipse(Q, b * s, b);
    CmdLine(At(P, kPi / 2, b), At(Q, kPi / 2, b));
    ads_name top, bottom;
    LastEntity(top);
    CmdLine(At(P, 3 * kPi / 2, b), At(Q, 3 * kPi / 2, b));
    LastEntity(bottom);
    const Point nearPick = At(P, kPi, b / s);
    // The generators are the cutting edges, and the pick on the leftmost point of the ellipse at P
    // removes its left half. That needs both names captured above.
    acedCommandS(RTSTR, L"._TRIM", RTENAME, top, RTENAME, bottom, RTSTR, L"", RTLB, RTENAME, nearEnd, RT3DPOINT,
                 static_cast<const double*>(nearPick), RTLE, RTSTR, L"", RTNONE);

    CentrePen();
    CmdLine(At(P, 0, b / s + t), At(Q, kPi, b * s + t));
    CmdLine(At(P, kPi / 2, b + t), At(P, 3 * kPi / 2, b + t));

    ThickPen();
    double reach = b, flange = 0, pitch = 0;
    ads_name flangeEllipse;
    const bool hasFlange = AskOptionalSize(L"\n大圆直径:", flange);
    if (hasFlange) {
        // The answer is a diameter, hence the halves. This ellipse is drawn in the thick pen,
        // before the switch for the pitch circle.
        CentreEllipse(Q, flange / 2 * s, flange / 2);
        LastEntity(flangeEllipse);
        reach = std::max(b, flange / 2);
    }
    CentrePen();
    if (AskOptionalSize(L"\n分度圆直径:", pitch)) CentreEllipse(Q, pitch / 2 * s, pitch / 2);
    // flangeEllipse is set only when a size was given. The flange outline cuts both generators,
    // and the picks at their Q ends remove the parts inside it.
    if (hasFlange) {
        const Point topPick = At(Q, kPi / 2, b), bottomPick = At(Q, 3 * kPi / 2, b);
        acedCommandS(RTSTR, L"._TRIM", RTENAME, flangeEllipse, RTSTR, L"", RTLB, RTENAME, top, RT3DPOINT,
                     static_cast<const double*>(topPick), RTLE, RTLB, RTENAME, bottom, RT3DPOINT,
                     static_cast<const double*>(bottomPick), RTLE, RTSTR, L"", RTNONE);
    }
    // reach is the larger of the branch and flange radii, so the centre line passes the outer
    // outline by t.
    CmdLine(At(Q, kPi / 2, reach + t), At(Q, 3 * kPi / 2, reach + t));
}
