// Fold edges and stiffeners.
#include "draftcmd/projects/fold_edge_commands.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/fold_edge_geometry.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "mfc/cstring.h"

using namespace curtainwall;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct LineData {
    bool isLine = false;
    Segment line;
};

LineData ReadLine(const ads_name entity) {
    LineData d;
    resbuf* data = acdbEntGet(entity);
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 0) d.isLine = rb->resval.rstring && std::wcscmp(rb->resval.rstring, L"LINE") == 0;
        if (rb->restype == 10) d.line.start = FromAds(rb->resval.rpoint);
        if (rb->restype == 11) d.line.end = FromAds(rb->resval.rpoint);
    }
    acutRelRb(data);
    return d;
}

void SetPoint(const ads_name entity, int group, Point p) {
    resbuf* data = acdbEntGet(entity);
    for (resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == group) ToAds(p, rb->resval.rpoint);
    acdbEntMod(data);
    acutRelRb(data);
}

// One fold; false when the command is to end.
bool OneFold(double& h) {
    BeginLispCommand();
    struct Closing {
        ~Closing() { EndLispCommand(); }
    } closing;
    if (auto kept = lispkit::SymbolReal(L"ZrvZheBianGao")) h = *kept;
    acutPrintf(L"\n请输入角码的起始距离<%f>：", h);
    double typed = 0;
    if (acedGetReal(nullptr, &typed) == RTNORM) h = typed;
    lispkit::PutSymbolReal(L"ZrvZheBianGao", h);

    ads_name end;
    ads_point picked;
    if (acedEntSel(L"\n选择端线：", end, picked) != RTNORM) return false;
    const LineData endLine = ReadLine(end);
    if (!endLine.isLine) return false;
    const Point s0 = endLine.line.start, s1 = endLine.line.end;

    // The end line is out of the drawing while its ends are looked up.
    acdbEntDel(end);
    ads_name a, b;
    ads_point at0, at1;
    ToAds(s0, at0);
    ToAds(s1, at1);
    const bool foundA = FindLineAtPoint(at0, a), foundB = foundA && FindLineAtPoint(at1, b);
    acdbEntDel(end);
    if (!foundA || !foundB) return false;
    for (const ads_name* n : {&a, &b, &end}) acedRedraw(*n, 3);

    const LineData sideA = ReadLine(a), sideB = ReadLine(b);
    const double f = SideDirection(sideA.line, s0, s1);
    ads_point middle = {(s0.x + s1.x) / 2, (s0.y + s1.y) / 2, 0}, direction;
    const bool pointed = acedGetPoint(middle, L"\n请选择折边方向：", direction) == RTNORM;
    for (const ads_name* n : {&a, &b, &end}) acedRedraw(*n, 4);
    if (!pointed) return false;

    const FoldEdge fold = BuildFoldEdge(s0, s1, f, FromAds(direction), h);
    ads_name drawn;
    DrawLine(fold.p1, fold.p2, drawn);
    DrawLine(fold.nearEnd, fold.p3, drawn);
    if (fold.stretchA) SetPoint(a, SamePoint(sideA.line.start, s0) ? 10 : 11, fold.p1);
    else SetPoint(b, SamePoint(sideB.line.start, s1) ? 10 : 11, fold.p1);
    SetPoint(end, 10, fold.p2);
    SetPoint(end, 11, fold.p3);
    return true;
}

double ReadDouble(const std::wstring& file, const ACHAR* key, double fallback) {
    double value = fallback;
    ReadProfileDouble(file.c_str(), L"1#", key, value);
    return value;
}

void InsertExploded(const std::wstring& file, Point at) {
    ads_point p;
    ToAds(at, p);
    const std::wstring name = L"*" + file;
    acedCommandS(RTSTR, L"INSERT", RTSTR, name.c_str(), RT3DPOINT, p, RTREAL, 1.0, RTREAL, 0.0, RTNONE);
}

Point Along(Point p, double angle, double distance) {
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}

void PlaceStiffener(const std::wstring& root, Point p1, Point p2) {
    const std::wstring project = root + L"\\Base\\2017\\ChaRuBeiJin\\ChaRuBeiJin.prj";
    const double e = std::atan2(p2.y - p1.y, p2.x - p1.x);
    const Point q = Along(p1, e + kPi / 2, 80);
    // A gap the stiffener file does not give leaves the stiffener the whole distance.
    const double gap = ReadDouble(project, L"AnZhuangDuanXi", 0);
    const Point a = Along(p1, e, gap);
    const Point farEnd = Along(p2, e + kPi, gap);
    double length = std::hypot(farEnd.x - a.x, farEnd.y - a.y);
    const Point b{a.x + length, a.y};

    WriteProfileDouble(project.c_str(), L"1#", L"BeiJinChang", length);
    resbuf* call = acutBuildList(RTSTR, L"c:CRBJ", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);

    int flag = 1;
    ReadProfileInt(project.c_str(), L"1#", L"BeiJinFlag", flag);
    if (flag == 0) return;
    length = ReadDouble(project, L"BeiJinChang", length);
    const double k1 = ReadDouble(project, L"BeiJinKongJu1", 0), k2 = ReadDouble(project, L"BeiJinKongJu2", 0);
    length = std::wcstod(FixedPointText(length, 1).c_str(), nullptr);

    ads_name mark;
    MarkLastEntity(mark);
    InsertExploded(root + L"\\base\\2017\\ChaRuBeiJin\\dwg\\beijinBlock.dwg", a);
    ads_point pa, pb, pq;
    ToAds(a, pa);
    ToAds({a.x + length, b.y}, pb);
    ToAds(q, pq);
    CmdDimText(L"", length, L"", L"HOR", pa, pb, pq);
    ads_name made;
    SelectEntitiesAfter(mark, made);
    acedCommandS(RTSTR, L"rotate", RTPICKS, made, RTSTR, L"", RTSTR, L"non", RT3DPOINT, pa, RTREAL, e * 180 / kPi,
                 RTNONE);
    acedSSFree(made);
    for (double at : StiffenerHoles(length, k1, k2))
        InsertExploded(root + L"\\base\\2017\\ChaRuBeiJin\\dwg\\beijinkongBlock.dwg", Along(a, e, at));
}

}  // namespace

bool FindLineAtPoint(const ads_point point, ads_name line) {
    ads_point at = {point[0], point[1], point[2]};
    ads_matrix transform;
    resbuf* containers = nullptr;
    if (acedNEntSelP(nullptr, line, at, 1, transform, &containers) != RTNORM) return false;
    acutRelRb(containers);
    return ReadLine(line).isLine;
}

int CRZB() {
    double h = 50;
    const std::wstring project = InstallPath(L"\\base\\2017\\ZheBian\\ZheBian.prj");
    if (project.empty()) return RTNORM;
    CString text;
    if (ReadProfileString(project.c_str(), L"Form1", L"ZB_L1", text) == 0) h = std::wcstod(text.GetString(), nullptr);
    while (OneFold(h)) {
    }
    acedRetVoid();
    return RTNORM;
}

int BJ() {
    ads_point first, second;
    if (acedGetPoint(nullptr, L"第一点", first) != RTNORM) return RTNORM;
    if (acedGetPoint(first, L"第二点", second) != RTNORM) return RTNORM;
    BeginLispCommand();
    const std::wstring root = InstallPath(L"");
    if (!root.empty()) PlaceStiffener(root, FromAds(first), FromAds(second));
    EndLispCommand();
    return RTNORM;
}
