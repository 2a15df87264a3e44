// Cutting lines at a line and doubling lines and arcs.
#include "draftcmd/tools/cut_and_double_lines.h"

#include <cmath>
#include <cwctype>
#include <string>

#include "ads/conversions.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/plane_points.h"
#include "draftlib/resbuf_chain.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

std::wstring TypeOf(const resbuf* list) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), 0);
    return rb && rb->resval.rstring ? rb->resval.rstring : L"";
}

double Angle(const double* from, const double* to) { return std::atan2(to[1] - from[1], to[0] - from[0]); }

double Folded(double angle) {
    while (angle < 0) angle += 2 * kPi;
    while (angle >= 2 * kPi) angle -= 2 * kPi;
    return angle;
}

void DrawDoubleLine(const resbuf* list, const ads_matrix M, double h, double ext) {
    const resbuf* s = FindResbuf(const_cast<resbuf*>(list), 10);
    const resbuf* e = FindResbuf(const_cast<resbuf*>(list), 11);
    if (!s || !e) return;
    ads_point S, E;
    TransformPoint(M, s->resval.rpoint, S);
    TransformPoint(M, e->resval.rpoint, E);
    const double u = Angle(S, E);
    for (double side : {u + kPi / 2, u - kPi / 2}) {
        ads_point A, B;
        acutPolar(S, side, h, A);
        acutPolar(E, side, h, B);
        acutPolar(A, Angle(E, S), ext, A);
        acutPolar(B, Angle(S, E), ext, B);
        CmdLine(A, B);
    }
}

void DrawDoubleArc(const resbuf* list, const ads_matrix M, double h) {
    const resbuf* c = FindResbuf(const_cast<resbuf*>(list), 10);
    const resbuf* r = FindResbuf(const_cast<resbuf*>(list), 40);
    const resbuf* a0 = FindResbuf(const_cast<resbuf*>(list), 50);
    const resbuf* a1 = FindResbuf(const_cast<resbuf*>(list), 51);
    if (!c || !r || !a0 || !a1) return;
    ads_point A, B, C;
    acutPolar(c->resval.rpoint, a0->resval.rreal, r->resval.rreal, A);
    acutPolar(c->resval.rpoint, a1->resval.rreal, r->resval.rreal, B);
    TransformPoint(M, c->resval.rpoint, C);
    TransformPoint(M, A, A);
    TransformPoint(M, B, B);
    for (double sign : {1.0, -1.0}) {
        ads_point A2, B2;
        acutPolar(A, Angle(C, A), sign * h, A2);
        acutPolar(B, Angle(C, B), sign * h, B2);
        CmdArc(A2, C, B2);
    }
}

}  // namespace

int TrimLinesAtLine(const ads_point P, const ads_point Q, const ads_point side, const ads_name set) {
    double hi = Folded(Angle(P, Q)), lo = Folded(Angle(Q, P));
    if (lo > hi) std::swap(lo, hi);
    auto inside = [&](double x) {
        x = Folded(x);
        return lo < x && x < hi;
    };
    ads_point normalEnd, F;
    acutPolar(side, Angle(P, Q) + kPi / 2, 1, normalEnd);
    if (!LineCrossing(P, Q, side, normalEnd, F)) return 1;
    const bool kin = inside(Angle(F, side));
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        resbuf* list = acdbEntGet(member);
        if (!list || Upper(TypeOf(list)) != L"LINE") {
            acutRelRb(list);
            continue;
        }
        resbuf* s = FindResbuf(list, 10);
        resbuf* e = FindResbuf(list, 11);
        ads_point X;
        if (s && e && LineCrossing(P, Q, s->resval.rpoint, e->resval.rpoint, X)) {
            resbuf* moved = inside(Angle(X, e->resval.rpoint)) == kin ? e : s;
            moved->resval.rpoint[0] = X[0];
            moved->resval.rpoint[1] = X[1];
            moved->resval.rpoint[2] = X[2];
            acdbEntMod(list);
        }
        acutRelRb(list);
    }
    return 1;
}

int DrawDoubleLines(const ads_name entity, const ads_matrix M, double h, double ext) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return 1;
    const std::wstring type = Upper(TypeOf(list));
    if (type == L"LINE") {
        DrawDoubleLine(list, M, h, ext);
    } else if (type == L"ARC") {
        DrawDoubleArc(list, M, h);
    } else if (type == L"INSERT") {
        ads_matrix R, combined;
        if (GetInsertTransform(entity, R)) {
            Multiply4x4(M, R, combined);
            ads_name sub;
            for (int n = 0; get_blk_subent(entity, sub, n); ++n) DrawDoubleLines(sub, combined, h, ext);
        }
    }
    acutRelRb(list);
    return 1;
}

int ZrvZXXJ() {
    BeginLispCommand();
    ads_name picked;
    ads_point at;
    ads_matrix xform;
    resbuf* containers = nullptr;
    if (acedNEntSelP(L"\n选择直线:", picked, at, 0, xform, &containers) != RTNORM) {
        EndLispCommand();
        return RTNORM;
    }
    acutRelRb(containers);
    resbuf* list = acdbEntGet(picked);
    const std::wstring type = list ? TypeOf(list) : L"";
    if (Upper(type) != L"LINE") {
        acutRelRb(list);
        acedAlert((L"您没有选择直线, 而是选择了" + type + L".").c_str());
        EndLispCommand();
        return RTNORM;
    }
    ads_point P, Q;
    TransformPoint(xform, FindResbuf(list, 10)->resval.rpoint, P);
    TransformPoint(xform, FindResbuf(list, 11)->resval.rpoint, Q);
    acutRelRb(list);
    acedRedraw(picked, 3);
    acutPrintf(L"\n选择被修剪的直线:");
    ads_name set;
    const bool selected = acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM;
    acedRedraw(picked, 4);
    if (!selected) {
        EndLispCommand();
        return RTNORM;
    }
    long length = 0;
    acedSSLength(set, &length);
    if (length == 0) {
        acutPrintf(L"\n您没有选择任何直线.");
    } else {
        ResumeOsnap();
        ads_point side;
        const int status = acedGetPoint(nullptr, L"\n点取修剪位置:", side);
        EndResumeOsnap();
        if (status == RTNORM) TrimLinesAtLine(P, Q, side, set);
    }
    acedSSFree(set);
    EndLispCommand();
    return RTNORM;
}

int ZRVzxxsx() {
    double h = 0, ext = 0;
    acedInitGet(7, L"D");
    int status = acedGetReal(L"\n输入直线距中心线的距离/<或敲D然后回车，之后输入双线间的距离>:", &h);
    if (status == RTKWORD) {
        acedInitGet(7, nullptr);
        status = acedGetReal(L"\n输入双线间的距离:", &h);
        h /= 2;
    }
    if (status != RTNORM) return RTNORM;
    acedInitGet(0, nullptr);
    status = acedGetReal(L"\n输入直线延长的距离<0>:", &ext);
    if (status != RTNORM && status != RTNONE) return RTNORM;
    acutPrintf(L"\n选择图形:");
    ads_name set;
    const bool selected = acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM;
    BeginLispCommand();
    if (selected) {
        ads_matrix identity;
        SetIdentity4x4(identity);
        long length = 0;
        acedSSLength(set, &length);
        for (long i = 0; i < length; ++i) {
            ads_name member;
            acedSSName(set, i, member);
            DrawDoubleLines(member, identity, h, ext);
        }
        acedSSFree(set);
    }
    EndLispCommand();
    return RTNORM;
}
