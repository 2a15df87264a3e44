// Feature lines.
#include "draftcmd/tools/feature_lines.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/sysvar_stack_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const ACHAR* kApp = L"qdn_feature_line";

using Points = std::vector<std::vector<double>>;

std::vector<double> Polar(const double* base, double angle, double distance) {
    return {base[0] + distance * std::cos(angle), base[1] + distance * std::sin(angle), base[2]};
}

std::vector<double> Transformed(const ads_matrix xform, const double* point) {
    ads_point out;
    TransformPoint(xform, point, out);
    return {out[0], out[1], out[2]};
}

const double* PointOf(const resbuf* list, int group) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), group);
    return rb ? rb->resval.rpoint : nullptr;
}

double RealOf(const resbuf* list, int group) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), group);
    return rb ? rb->resval.rreal : 0.0;
}

std::wstring TypeOf(const resbuf* list) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), 0);
    return rb && rb->resval.rstring ? rb->resval.rstring : L"";
}

// The line just made gets the tag.
void TagLast() {
    ads_name last;
    if (acdbEntLast(last) != RTNORM) return;
    acdbRegApp(kApp);
    AppendXData(last, acutBuildList(-3, 1001, kApp, 1070, 1, 0));
}

void TaggedLine(const std::vector<double>& centre, double angle, double half) {
    const std::vector<double> a = Polar(centre.data(), angle, half), b = Polar(centre.data(), angle + kPi, half);
    CmdLine(a.data(), b.data());
    TagLast();
}

// The host colour dialog: false when it cannot be invoked; an integer answer becomes the
// colour, a cancelled dialog keeps it.
bool InvokeColorDialog(const ACHAR* prompt, int& colour, int initial) {
    acutPrintf(L"%s", prompt);
    resbuf* call = acutBuildList(RTSTR, L"acad_colordlg", RTSHORT, initial, 0);
    resbuf* answer = nullptr;
    const int status = acedInvoke(call, &answer);
    acutRelRb(call);
    if (status == RTNORM && answer && answer->restype == RTSHORT) colour = answer->resval.rint;
    if (status == RTNORM && answer && answer->restype == RTLONG) colour = static_cast<int>(answer->resval.rlong);
    acutRelRb(answer);
    return status == RTNORM;
}

bool AskPosition(ads_point position) {
    return acedGetPoint(nullptr, L"\n点取位置, 回车退出:", position) == RTNORM;
}

// Kinds 1 and 2: one direction, then a copy turned a quarter dragged from pick to pick.
// False when the user ends at the position.
bool DrawWithTurnedCopy(int kind, const Points& points, double half) {
    ads_point E;
    if (!AskPosition(E)) return false;
    ads_name mark;
    MarkLastEntity(mark);
    const std::vector<double>* reference = nullptr;
    for (const std::vector<double>& Z : points) {
        TaggedLine(Z, kind == 1 ? 0 : kPi / 2, half);
        if (!reference || (kind == 1 ? Z[1] > (*reference)[1] : Z[0] < (*reference)[0])) reference = &Z;
    }
    ads_name made;
    SelectEntitiesAfter(mark, made);
    long count = 0;
    acedSSLength(made, &count);
    if (count == 0) {
        acedSSFree(made);
        return true;
    }
    MarkLastEntity(mark);
    acedCommandS(RTSTR, L"._COPY", RTPICKS, made, RTSTR, L"", RT3DPOINT, reference->data(), RT3DPOINT, E, RTNONE);
    acedSSFree(made);
    ads_name copies;
    SelectEntitiesAfter(mark, copies);
    acedCommandS(RTSTR, L"._ROTATE", RTPICKS, copies, RTSTR, L"", RT3DPOINT, E, RTREAL, kind == 1 ? 90.0 : -90.0,
                 RTNONE);
    ads_point next;
    while (AskPosition(next)) {
        acedCommandS(RTSTR, L"._MOVE", RTPICKS, copies, RTSTR, L"", RT3DPOINT, E, RT3DPOINT, next, RTNONE);
        ads_point_set(next, E);
    }
    acedSSFree(copies);
    return true;
}

int DrawFeatureLines(int kind) {
    int colour = 7;
    const double half = GetDrawingScaleAsk() * 1200;
    for (;;) {
        ads_name entity;
        ads_point at;
        ads_matrix xform;
        resbuf* containers = nullptr;
        if (acedNEntSelP(L"\n选择实体:", entity, at, 0, xform, &containers) != RTNORM) return 0;
        acutRelRb(containers);
        resbuf* list = acdbEntGet(entity);
        if (!list) return 0;
        int picked = colour;
        const bool invoked = InvokeColorDialog(L"\n选择特征线的颜色:", picked, 3);
        if (!invoked) {
            acutRelRb(list);
            return 0;
        }
        colour = picked;
        const Points points = FeaturePoints(list, xform);
        acutRelRb(list);
        SetCurrentColor(colour);
        if (kind == 0) {
            for (const std::vector<double>& Z : points) {
                TaggedLine(Z, 0, half);
                TaggedLine(Z, kPi / 2, half);
            }
            continue;
        }
        if (!DrawWithTurnedCopy(kind, points, half)) return 1;
    }
}

int EraseFeatureLines() {
    resbuf* filter = acutBuildList(-3, RTLB, 1001, kApp, RTLE, 0);
    ads_name all;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, all) == RTNORM;
    acutRelRb(filter);
    if (!found) return 0;
    EraseSelSet(all);
    acedSSFree(all);
    return 1;
}

}  // namespace

Points FeaturePoints(const resbuf* entity, const ads_matrix xform) {
    const std::wstring type = TypeOf(entity);
    const double* p10 = PointOf(entity, 10);
    Points points;
    if (!p10) return points;
    if (type == L"LINE") {
        const double* p11 = PointOf(entity, 11);
        if (!p11) return points;
        const std::vector<double> a = Transformed(xform, p10), b = Transformed(xform, p11);
        const double angle = std::atan2(b[1] - a[1], b[0] - a[0]);
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        points = {a, b, Polar(a.data(), angle, length / 2)};
    } else if (type == L"CIRCLE") {
        const std::vector<double> c = Transformed(xform, p10);
        const double r = RealOf(entity, 40);
        points = {c, Polar(c.data(), 0, r), Polar(c.data(), kPi, r), Polar(c.data(), kPi / 2, r),
                  Polar(c.data(), 3 * kPi / 2, r)};
    } else if (type == L"ARC") {
        const double r = RealOf(entity, 40);
        const std::vector<double> start = Polar(p10, RealOf(entity, 50), r), end = Polar(p10, RealOf(entity, 51), r);
        points = {Transformed(xform, p10), Transformed(xform, start.data()), Transformed(xform, end.data())};
    }
    return points;
}

int RunFeatureLineCommand(char code) {
    PushSysVars();
    BeginUndoGroup();
    switch (code) {
        case '-': DrawFeatureLines(0); break;
        case '.': DrawFeatureLines(1); break;
        case '/': DrawFeatureLines(2); break;
        case '0': EraseFeatureLines(); break;
        default: break;
    }
    EndUndoGroup();
    PopSysVars();
    acedRetVoid();
    return RTNORM;
}

int zsttzx() { return RunFeatureLineCommand('-'); }
int fsttzx() { return RunFeatureLineCommand('.'); }
int csttzx() { return RunFeatureLineCommand('/'); }
int cctzx() { return RunFeatureLineCommand('0'); }
