// Parametric insertion between lines.
#include "draftcmd/tools/insertion_between_lines.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <utility>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_chain.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/plane_geometry_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Fold(double a) {
    NormalizeAngleKit(a);
    return a;
}
double Angle(const PlainPoint& a, const PlainPoint& b) { return std::atan2(b.y - a.y, b.x - a.x); }
double Dist(const PlainPoint& a, const PlainPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
PlainPoint Mid(const PlainPoint& a, const PlainPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
PlainPoint Polar(const PlainPoint& p, double a, double d) { return {p.x + d * std::cos(a), p.y + d * std::sin(a)}; }
double Degrees(double radians) { return radians * 180 / kPi; }

std::optional<PlainPoint> Cross(const PlainPoint& a1, const PlainPoint& a2, const PlainPoint& b1, const PlainPoint& b2) {
    const double dx1 = a2.x - a1.x, dy1 = a2.y - a1.y, dx2 = b2.x - b1.x, dy2 = b2.y - b1.y;
    const double d = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(d) < 1e-12) return std::nullopt;
    const double t = ((b1.x - a1.x) * dy2 - (b1.y - a1.y) * dx2) / d;
    return PlainPoint{a1.x + t * dx1, a1.y + t * dy1};
}

// The foot of p on the line of s.
PlainPoint Foot(const PlainSegment& s, const PlainPoint& p) {
    return Cross(s.s, s.e, p, Polar(p, Angle(s.s, s.e) + kPi / 2, 1)).value_or(p);
}

std::wstring Values(const std::vector<double>& values) {
    std::wstring text;
    for (double v : values) {
        if (!text.empty()) text += L" ";
        text += FixedPointText(v);
    }
    return text;
}

void SwapEnds(PlainSegment& s) { std::swap(s.s, s.e); }

struct Picked {
    ads_name name;
    PlainSegment line;
    PlainPoint at;
};

// A single pick of a LINE, highlighted; none (after the message for another kind).
std::optional<Picked> PickLine(const ACHAR* prompt, bool& refused) {
    refused = false;
    Picked p;
    ads_point at;
    if (acedEntSel(prompt, p.name, at) != RTNORM) return std::nullopt;
    acedRedraw(p.name, 3);
    resbuf* list = acdbEntGet(p.name);
    const resbuf* type = list ? FindResbuf(list, 0) : nullptr;
    std::wstring kind = type && type->resval.rstring ? type->resval.rstring : L"";
    for (wchar_t& c : kind) c = static_cast<wchar_t>(std::towupper(c));
    if (kind != L"LINE") {
        acutRelRb(list);
        acutPrintf(L"\n您选择的不是直线。");
        refused = true;
        return std::nullopt;
    }
    const resbuf* s = FindResbuf(list, 10);
    const resbuf* e = FindResbuf(list, 11);
    p.line = {{s->resval.rpoint[0], s->resval.rpoint[1]}, {e->resval.rpoint[0], e->resval.rpoint[1]}};
    p.at = {at[0], at[1]};
    acutRelRb(list);
    return p;
}

std::wstring LayerOf(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    const resbuf* layer = list ? FindResbuf(list, 8) : nullptr;
    std::wstring name = layer && layer->resval.rstring ? layer->resval.rstring : L"0";
    acutRelRb(list);
    return name;
}

enum class Cleanup { Corner, EndFace, None };

// The data choice, the parameter text and the insertion; true when qdn_ch_alldim2
// answered normally. The clean-up runs when it answered T.
bool ChooseAndInsert(const wchar_t* name, const wchar_t* label, const Placement& place, Cleanup cleanup,
                     const std::vector<Picked>& lines) {
    ACHAR root[1024] = L"";
    if (!GetInstallRootKit(root)) return false;
    const std::wstring data = std::wstring(root) + name + L".dat", slide = std::wstring(root) + name + L".sld";
    resbuf* call = acutBuildList(RTSTR, L"QDN_KVDATA", RTSTR, L"图形数据", RTSTR, data.c_str(), RTSTR, slide.c_str(),
                                 RTSTR, L"0 1", 0);
    resbuf* answer = nullptr;
    const int status = acedInvoke(call, &answer);
    acutRelRb(call);
    const bool chosen = status == RTNORM && answer && answer->restype == RTSTR;
    const std::wstring D = chosen ? answer->resval.rstring : L"";
    acutRelRb(answer);
    if (!chosen) return false;
    const auto labels = lispkit::SymbolText(L"kv_base_label");
    if (!labels) return false;
    lispkit::PutSymbolText(L"kv_base_label", *labels + L" " + label);
    const std::wstring P = D + L"  " + place.values;
    ACHAR full[1024] = L"";
    if (acedFindFile(data.c_str(), full, 1024) != RTNORM) return false;
    ads_name mark;
    MarkLastEntity(mark);
    const std::wstring starred = std::wstring(L"*") + full;
    const ads_point at = {place.at.x, place.at.y, 0};
    call = acutBuildList(RTSTR, L"qdn_ch_alldim2", RTSTR, starred.c_str(), RTSTR, P.c_str(), RTSTR, L"kvdimdrv.dat",
                         RT3DPOINT, at, RTREAL, place.degrees, 0);
    answer = nullptr;
    const int inserted = acedInvoke(call, &answer);
    acutRelRb(call);
    const bool placedT = inserted == RTNORM && answer && answer->restype == RTT;
    acutRelRb(answer);
    if (inserted != RTNORM) return false;
    if (!placedT) return true;
    if (cleanup != Cleanup::None) {
        const std::wstring layer = LayerOf(lines.front().name);
        ads_name made;
        SelectEntitiesAfter(mark, made);
        long length = 0;
        acedSSLength(made, &length);
        for (long i = 0; i < length; ++i) {
            ads_name e;
            acedSSName(made, i, e);
            resbuf* list = acdbEntGet(e);
            const resbuf* type = list ? FindResbuf(list, 0) : nullptr;
            const resbuf* onLayer = list ? FindResbuf(list, 8) : nullptr;
            const bool dimension = type && type->resval.rstring && std::wstring(type->resval.rstring) == L"DIMENSION";
            std::wstring entityLayer = onLayer && onLayer->resval.rstring ? onLayer->resval.rstring : L"";
            for (wchar_t& c : entityLayer) c = static_cast<wchar_t>(std::towlower(c));
            acutRelRb(list);
            if (dimension) continue;
            if (cleanup == Cleanup::EndFace && (entityLayer == L"qdn_base" || entityLayer == L"qdn_base1")) {
                acdbEntDel(e);
                continue;
            }
            acedCommandS(RTSTR, L"._chprop", RTENAME, e, RTSTR, L"", RTSTR, L"la", RTSTR, layer.c_str(), RTSTR, L"c",
                         RTSTR, L"bylayer", RTSTR, L"", RTNONE);
        }
        acedSSFree(made);
    }
    for (const Picked& p : lines) acdbEntDel(p.name);
    return true;
}

// The two string arguments; false after the message.
bool Arguments(std::wstring& name, std::wstring& label) {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTSTR) {
        acutPrintf(L"文件名错误.");
        return false;
    }
    if (!args->rbnext || args->rbnext->restype != RTSTR) {
        acutPrintf(L"没有输入数据.");
        return false;
    }
    name = args->resval.rstring;
    label = args->rbnext->resval.rstring;
    return true;
}

bool TwoLine() {
    std::wstring name, label;
    if (!Arguments(name, label)) return false;
    bool refused = false;
    const auto A = PickLine(L"\n选择第一条直线, 回车退出:", refused);
    if (!A) return false;
    const auto B = PickLine(L"\n选择第二条直线, 回车退出:", refused);
    if (!B) return false;
    Placement place;
    if (!CornerPlacement(A->line, B->line, place)) {
        acutPrintf(L"\n两条直线不能是平行线.");
        return false;
    }
    return ChooseAndInsert(name.c_str(), label.c_str(), place, Cleanup::Corner, {*A, *B});
}

bool ThreeLine() {
    std::wstring name, label;
    if (!Arguments(name, label)) return false;
    bool refused = false;
    const auto A = PickLine(L"\n选择第一个轴面, 回车退出:", refused);
    if (!A) return false;
    const auto B = PickLine(L"\n选择第二个轴面, 回车退出:", refused);
    if (!B) return false;
    const auto F = PickLine(L"\n选择端面, 回车退出:", refused);
    if (!F) return false;
    Placement place;
    const int parallel = EndFacePlacement(A->line, B->line, F->line, place);
    if (parallel == 1) acutPrintf(L"\n第一和第三条直线不能是平行线.");
    if (parallel == 2) acutPrintf(L"\n第二和第三直线不能是平行线.");
    if (parallel) return false;
    return ChooseAndInsert(name.c_str(), label.c_str(), place, Cleanup::EndFace, {*A, *B, *F});
}

bool TwoLineAtPoint() {
    std::wstring name, label;
    if (!Arguments(name, label)) return false;
    bool refused = false;
    const auto A = PickLine(L"\n选择第一个轴面, 回车退出:", refused);
    if (!A) return false;
    const auto B = PickLine(L"\n选择第二个轴面, 回车退出:", refused);
    if (!B) return false;
    resbuf saved{};
    acedGetVar(L"OSMODE", &saved);
    resbuf all{};
    all.restype = RTSHORT;
    all.resval.rint = 4095;
    acedSetVar(L"OSMODE", &all);
    acedInitGet(0, nullptr);
    ads_point q;
    const int status = acedGetPoint(nullptr, L"\n点取图形插入位置, 回车退出:", q);
    acedSetVar(L"OSMODE", &saved);
    if (status != RTNORM) return false;
    Placement place;
    AxisPlacement(A->line, B->line, A->at, B->at, {q[0], q[1]}, place);
    return ChooseAndInsert(name.c_str(), label.c_str(), place, Cleanup::None, {*A, *B});
}

int Result(bool ok) {
    if (ok) acedRetT();
    else acedRetNil();
    return RTNORM;
}

}  // namespace

bool CornerPlacement(PlainSegment A, PlainSegment B, Placement& out) {
    const auto V = Cross(A.s, A.e, B.s, B.e);
    if (!V) return false;
    PlainPoint FA = Dist(*V, A.s) > Dist(*V, A.e) ? A.s : A.e;
    PlainPoint FB = Dist(*V, B.s) > Dist(*V, B.e) ? B.s : B.e;
    double delta = Fold(Fold(Angle(*V, FB)) - Fold(Angle(*V, FA)));
    if (delta > kPi) {
        std::swap(FA, FB);
        delta = 2 * kPi - delta;
    }
    out.values = Values({Degrees(delta), Dist(*V, FA), Dist(*V, FB)});
    out.at = *V;
    out.degrees = Degrees(Angle(*V, FA));
    return true;
}

int EndFacePlacement(PlainSegment A, PlainSegment B, PlainSegment F, Placement& out) {
    auto R = Cross(A.s, A.e, F.s, F.e);
    if (!R) return 1;
    auto T = Cross(B.s, B.e, F.s, F.e);
    if (!T) return 2;
    if (Dist(*R, A.e) > Dist(*R, A.s)) SwapEnds(A);
    if (Dist(*T, B.e) > Dist(*T, B.s)) SwapEnds(B);
    const PlainPoint M = Mid(*R, *T);
    if (Fold(Angle(*R, A.s) - Angle(*T, *R)) > kPi) {
        std::swap(A, B);
        std::swap(R, T);
    }
    if (std::fabs(Fold(Angle(M, *R)) - Fold(Angle(M, F.s))) >= 1e-4) SwapEnds(F);
    const double gamma = Degrees(Fold(Angle(*R, A.s) - Angle(M, *R)));
    // The pattern has a seventh field: the distance between the axis lines at the face.
    out.values = Values({gamma, Dist(A.s, *R), Dist(B.s, *T), Dist(M, F.s), Dist(M, F.e), Dist(M, *R), Dist(*R, *T)});
    out.at = M;
    out.degrees = Degrees(Angle(*R, *T) + kPi / 2);
    return 0;
}

void AxisPlacement(PlainSegment A, PlainSegment B, PlainPoint pickA, PlainPoint pickB, PlainPoint Q, Placement& out) {
    PlainPoint N, RA, RB;
    double e = 0;
    if (const auto V = Cross(A.s, A.e, B.s, B.e)) {
        const PlainPoint GA = Foot(A, pickA);
        if (std::fabs(Fold(Angle(GA, A.e)) - Fold(Angle(*V, A.e))) >= 1e-4) SwapEnds(A);
        const double beta = Fold(Angle(*V, B.e));
        const PlainPoint GB = Foot(B, pickB);
        if (std::fabs(Fold(Angle(GB, B.e)) - beta) >= 1e-4) SwapEnds(B);
        const PlainPoint H = Polar(*V, beta, Dist(*V, GA));
        const PlainPoint C = Mid(GA, H);
        const PlainPoint Q2 = Polar(Q, Angle(C, *V) + kPi / 2, 1);
        N = Cross(Q, Q2, *V, C).value_or(Q);
        RA = Cross(Q, Q2, A.s, A.e).value_or(Q);
        RB = Cross(Q, Q2, B.s, B.e).value_or(Q);
        e = Angle(N, *V);
    } else {
        RA = Foot(A, Q);
        RB = Cross(B.s, B.e, RA, Polar(RA, Angle(A.s, A.e) + kPi / 2, 1)).value_or(RA);
        if (std::fabs(Fold(Angle(RA, A.e)) - Fold(Angle(RB, B.e))) >= 1e-4) SwapEnds(B);
        N = Mid(RA, RB);
        e = Angle(A.e, A.s);
    }
    if (Fold(Angle(N, RA) - e) > kPi) {
        std::swap(A, B);
        std::swap(RA, RB);
    }
    const double gamma = Degrees(Fold(Angle(RA, A.e) - Angle(N, RA)));
    out.values = Values({gamma, Dist(RA, A.s), Dist(RA, A.e), Dist(RB, B.s), Dist(RB, B.e), Dist(RA, RB)});
    out.at = N;
    out.degrees = Degrees(e);
}

int ins_dwg_two_line() { return Result(TwoLine()); }

int ins_dwg_three_line() {
    BeginLispCommand();
    const bool ok = ThreeLine();
    EndLispCommand();
    return Result(ok);
}

int ins_dwg_two_line_1() {
    BeginLispCommand();
    const bool ok = TwoLineAtPoint();
    EndLispCommand();
    return Result(ok);
}
