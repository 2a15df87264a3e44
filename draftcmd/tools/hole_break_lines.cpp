// Hole, break and hidden lines.
#include "draftcmd/tools/hole_break_lines.h"

#include <cmath>
#include <cwctype>
#include <optional>
#include <string>

#include "ads/conversions.h"
#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/plane_points.h"
#include "draftlib/resbuf_chain.h"
#include "ed/temp_graphics.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Segment {
    ads_point a, b;
};

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

std::wstring TypeOf(const resbuf* list) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), 0);
    return rb && rb->resval.rstring ? rb->resval.rstring : L"";
}

double Angle(const double* from, const double* to) { return std::atan2(to[1] - from[1], to[0] - from[0]); }

// A nested pick of a LINE in world coordinates; none when nothing is picked or (after
// the message) the entity is no line.
std::optional<Segment> PickLine(const ACHAR* prompt, bool& refused) {
    refused = false;
    ads_name picked;
    ads_point at;
    ads_matrix xform;
    resbuf* containers = nullptr;
    if (acedNEntSelP(prompt, picked, at, 0, xform, &containers) != RTNORM) return std::nullopt;
    acutRelRb(containers);
    resbuf* list = acdbEntGet(picked);
    if (!list) return std::nullopt;
    const std::wstring type = TypeOf(list);
    if (Upper(type) != L"LINE") {
        acutPrintf(L"\n您选择的实体不是直线, 而是%s.", type.c_str());
        acutRelRb(list);
        refused = true;
        return std::nullopt;
    }
    Segment s;
    TransformPoint(xform, FindResbuf(list, 10)->resval.rpoint, s.a);
    TransformPoint(xform, FindResbuf(list, 11)->resval.rpoint, s.b);
    acutRelRb(list);
    return s;
}

void DrawHoleOutlines() {
    bool refused = false;
    const auto centre = PickLine(L"\n选择通孔的中心线, 不选择敲回车退出:", refused);
    if (!centre) return;
    const auto first = PickLine(L"\n选择孔的第一个端面, 不选择敲回车退出:", refused);
    if (!first) return;
    const auto second = PickLine(L"\n选择孔的第二个端面, 不选择敲回车退出:", refused);
    if (!second) return;
    ads_point R, S;
    if (!LineCrossing(centre->a, centre->b, first->a, first->b, R)) {
        acutPrintf(L"中心线和第一个边平行.");
        return;
    }
    if (!LineCrossing(centre->a, centre->b, second->a, second->b, S)) {
        acutPrintf(L"中心线和第二个边平行.");
        return;
    }
    double d = 0;
    acedInitGet(7, nullptr);
    if (acedGetReal(L"\n输入孔的直径:", &d) != RTNORM) return;
    const double a = Angle(R, S);
    for (double side : {a + kPi / 2, a - kPi / 2}) {
        ads_point P1, P2, E1, E2;
        acutPolar(R, side, d / 2, P1);
        acutPolar(S, side, d / 2, P2);
        if (LineCrossing(P1, P2, first->a, first->b, E1) && LineCrossing(P1, P2, second->a, second->b, E2)) CmdLine(E1, E2);
    }
}

void DrawBreak() {
    double w = 3;
    acutPrintf(L"\n输入断开线间的距离<%f>:", w);
    acedInitGet(6, nullptr);
    double answer = w;
    if (acedGetDist(nullptr, nullptr, &answer) == RTNORM) w = answer;
    const double h = w / 2;
    ads_point P1, P2;
    ResumeOsnap();
    const bool picked =
        acedGetPoint(nullptr, L"\n点取断开第一点", P1) == RTNORM && acedGetPoint(P1, L"\n点取断开第二点", P2) == RTNORM;
    EndResumeOsnap();
    if (!picked) return;
    const double a = Angle(P1, P2);
    ads_point A, B, C, D;
    acutPolar(P1, a + kPi / 2, h, A);
    acutPolar(P1, a - kPi / 2, h, B);
    acutPolar(P2, a + kPi / 2, h, C);
    acutPolar(P2, a - kPi / 2, h, D);
    resbuf* fence = acutBuildList(RTPOINT, A, RTPOINT, C, RTPOINT, D, RTPOINT, B, RTPOINT, A, 0);
    ads_name crossed;
    const bool found = acedSSGet(L"F", fence, nullptr, nullptr, crossed) == RTNORM;
    acutRelRb(fence);
    if (!found) return;
    SetBaseLayerColor(L"双点划线层");
    SetGroupLinetype(L"phantom");
    CmdLine(B, D);
    CmdLine(A, C);
    SetBaseLayer(L"粗实线层");
    acedCommandS(RTSTR, L"color", RTSTR, L"bylayer", RTNONE);
    acedCommandS(RTSTR, L"linetype", RTSTR, L"s", RTSTR, L"bylayer", RTSTR, L"", RTNONE);
    acedCommandS(RTSTR, L"pline", RT3DPOINT, A, RT3DPOINT, B, RT3DPOINT, D, RT3DPOINT, C, RT3DPOINT, A, RTSTR, L"",
                 RTNONE);
    ads_name outline, boundary;
    acdbEntLast(outline);
    acedSSAdd(outline, nullptr, boundary);
    HideByOutline(boundary, crossed);
    acdbEntDel(outline);
    acedSSFree(boundary);
    acedSSFree(crossed);
}

// The entities made after the mark.
void MadeAfter(const ads_name mark, ads_name set) { SelectEntitiesAfter(mark, set); }

void Explode(const ads_name set) {
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        acedCommandS(RTSTR, L"._EXPLODE", RTENAME, member, RTNONE);
    }
}

void HideBehindHole(const ads_name hole, const ads_name targets) {
    BeginLispCommand();
    ads_name mark, copy, pieces;
    MarkLastEntity(mark);
    const ads_point here = {0, 0, 0};
    acedCommandS(RTSTR, L"._COPY", RTENAME, hole, RTSTR, L"", RT3DPOINT, here, RT3DPOINT, here, RTNONE);
    MadeAfter(mark, copy);
    MarkLastEntity(mark);
    Explode(copy);
    MadeAfter(mark, pieces);
    ads_name toExplode, boundary;
    acedSSAdd(nullptr, nullptr, toExplode);
    acedSSAdd(nullptr, nullptr, boundary);
    long length = 0;
    acedSSLength(pieces, &length);
    for (long i = 0; i < length; ++i) {
        ads_name piece;
        acedSSName(pieces, i, piece);
        resbuf* list = GetEntityWithXData(piece, L"zrv_screw_hole_line");
        if (!list) continue;
        const std::wstring type = TypeOf(list);
        const bool marked = FindResbuf(list, -3) != nullptr;
        acutRelRb(list);
        if (type == L"POLYLINE" || type == L"LWPOLYLINE") {
            acedSSAdd(piece, toExplode, toExplode);
        } else if (type == L"CIRCLE") {
            acedSSAdd(piece, boundary, boundary);
        } else if (type == L"LINE" && marked) {
            acedCommandS(RTSTR, L"CHPROP", RTENAME, piece, RTSTR, L"", RTSTR, L"lt", RTSTR, L"continuous", RTSTR, L"",
                         RTNONE);
            acedSSAdd(piece, boundary, boundary);
        }
    }
    MarkLastEntity(mark);
    Explode(toExplode);
    acedSSFree(toExplode);
    ads_name joined;
    MadeAfter(mark, joined);
    MergeSelSetAndReturn(joined, boundary);
    HideByOutline(joined, targets);
    // The boundary's members are pieces too: the second erase takes what the explode made.
    EraseSelSet(pieces);
    EraseSelSet(joined);
    acedSSFree(boundary);
    acedSSFree(copy);
    acedRedraw(nullptr, 0);
    EndLispCommand();
}

}  // namespace

void HideByOutline(const ads_name boundary, const ads_name targets) {
    resbuf* call = acutBuildList(RTSTR, L"occlet_lsp", RTPICKS, boundary, RTPICKS, targets, RTSHORT, 0, RTSHORT, 0,
                                 RTSHORT, 0, RTSHORT, 1, RTSHORT, 0, RTSHORT, 0, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
}

int ZrvTKK() {
    BeginLispCommand();
    DrawHoleOutlines();
    EndLispCommand();
    return RTNORM;
}

int ZrvDKX() {
    BeginLispCommand();
    DrawBreak();
    EndLispCommand();
    return RTNORM;
}

int ZRVlkzdtx() {
    const resbuf* args = acedGetArgs();
    ads_name hole;
    if (args && args->restype == RTENAME) {
        ads_name_set(args->resval.rlname, hole);
    } else {
        ads_point at;
        if (acedEntSel(L"\n选择用于遮挡的螺孔:", hole, at) != RTNORM) return RTNORM;
    }
    acedRedraw(hole, 3);
    const resbuf* second = args ? args->rbnext : nullptr;
    ads_name targets;
    bool own = false;
    if (second && second->restype == RTPICKS) {
        ads_name_set(second->resval.rlname, targets);
    } else {
        acutPrintf(L"\n选择被螺孔遮挡的图形:");
        if (acedSSGet(nullptr, nullptr, nullptr, nullptr, targets) != RTNORM) {
            acedRedraw(hole, 4);
            return RTNORM;
        }
        own = true;
    }
    long length = 0;
    if (acedSSLength(targets, &length) != RTNORM) {
        acedRedraw(hole, 4);
        return RTNORM;
    }
    acedRedraw(hole, 4);
    HideBehindHole(hole, targets);
    if (own) acedSSFree(targets);
    return RTNORM;
}
