// The corner panel.
#include "draftcmd/projects/corner_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/fold_band.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/section_pick.h"
#include "draftcmd/projects/section_views.h"
#include "draftcmd/projects/selection_drag.h"
#include "ed/temp_graphics.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/case_fold.h"

using namespace section;

namespace {

constexpr double kPi = 3.141592653589793;

struct Name {
    ads_name n;
};

struct Ends {
    ads_point first = {0, 0, 0}, second = {0, 0, 0};
};

Ends EndsOf(const ads_name e) {
    Ends ends;
    resbuf* data = acdbEntGet(e);
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 10) std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, ends.first);
        if (rb->restype == 11) std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, ends.second);
    }
    acutRelRb(data);
    return ends;
}

void SetEnds(const ads_name e, const ads_point first, const ads_point second) {
    resbuf* data = acdbEntGet(e);
    for (resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 10) std::copy(first, first + 3, rb->resval.rpoint);
        if (rb->restype == 11) std::copy(second, second + 3, rb->resval.rpoint);
    }
    acdbEntMod(data);
    acutRelRb(data);
}

std::vector<Name> Members(const ads_name set) {
    std::vector<Name> names;
    int32_t length = 0;
    acedSSLength(set, &length);
    for (int32_t i = 0; i < length; ++i) {
        Name n;
        acedSSName(set, i, n.n);
        names.push_back(n);
    }
    return names;
}

// A selection set of the names; the caller frees it.
void AsSet(const std::vector<Name>& names, ads_name set) {
    acedSSAdd(nullptr, nullptr, set);
    for (const Name& n : names) acedSSAdd(n.n, set, set);
}

void Move(const std::vector<Name>& names, const ads_point from, const ads_point to) {
    if (names.empty()) return;
    ads_name set;
    AsSet(names, set);
    acedCommandS(RTSTR, L"MOVE", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non", RT3DPOINT, to,
                 RTNONE);
    acedSSFree(set);
}

void Rotate(const std::vector<Name>& names, const ads_point about, double degrees) {
    if (names.empty()) return;
    ads_name set;
    AsSet(names, set);
    acedCommandS(RTSTR, L"rotate", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, about, RTREAL, degrees, RTNONE);
    acedSSFree(set);
}

void LinetypeScale(const ads_name set, double scale) {
    acedCommandS(RTSTR, L"CHPROP", RTPICKS, set, RTSTR, L"", RTSTR, L"S", RTREAL, scale, RTSTR, L"", RTNONE);
}

void Place(const ads_name set, const ads_point base) {
    ads_point placed = {0, 0, 0};
    RunInsertJig(set, base, L"\n 点取图形位置：", 1, placed);
}

void LastFirstPoint(ads_point out) {
    ads_name last;
    acdbEntLast(last);
    const Ends ends = EndsOf(last);
    std::copy(ends.first, ends.first + 3, out);
}

// The picked line's ends; none when the pick fails or is no line.
std::optional<Segment> PickLine(const ACHAR* prompt) {
    ads_name e;
    ads_point at;
    if (acedEntSel(prompt, e, at) != RTNORM) return std::nullopt;
    resbuf* data = acdbEntGet(e);
    bool isLine = false;
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 0) isLine = rb->resval.rstring && winEqualNoCase(rb->resval.rstring, L"LINE");
    acutRelRb(data);
    if (!isLine) return std::nullopt;
    const Ends ends = EndsOf(e);
    return Segment{{ends.first[0], ends.first[1]}, {ends.second[0], ends.second[1]}};
}

void AskBand(int& direction, double& thickness, double& fold) {
    direction = 1;
    int typed = 1;
    if (acedGetInt(L"\n 折边方向， 1（内） / 2（外）<1（内）>: ", &typed) == RTNORM) direction = typed;
    if (auto kept = lispkit::SymbolReal(L"ZrvLvBanHou")) thickness = *kept;
    curtainwall::AskRealKeeping(L"\n请输入铝板厚度<%f>：", thickness);
    lispkit::PutSymbolReal(L"ZrvLvBanHou", thickness);
    if (auto kept = lispkit::SymbolReal(L"ZrvZheBianGao")) fold = *kept;
    curtainwall::AskRealKeeping(L"\n请输入折边长度<%f>：", fold);
    lispkit::PutSymbolReal(L"ZrvZheBianGao", fold);
}

void DrawBand(const std::vector<BandLine>& lines, bool firstInCurrentStyle) {
    for (const BandLine& l : lines) {
        if (l.style == BandStyle::Hidden) {
            SetGroupLinetype(L"DASHED");
            SetBaseLayerColor(L"虚线层");
        } else if (l.style == BandStyle::Visible || !firstInCurrentStyle) {
            SetBaseLayerColor(L"粗实线层");
            SetGroupLinetype(L"continuous");
        }
        const ads_point a = {l.line.start.x, l.line.start.y, 0}, b = {l.line.end.x, l.line.end.y, 0};
        CmdLine(a, b);
    }
}

double Direction(const Segment& s) {
    double d = std::atan2(s.end.y - s.start.y, s.end.x - s.start.x) * 180 / kPi;
    if (d < 0) d += 360;
    return d;
}

double Length(const Segment& s) { return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y); }

// One leg's section band drawn at the origin and placed; false when there is none.
bool Leg(const std::wstring& root, int legIndex, std::vector<Segment>& segments, double& total) {
    int direction = 1;
    double thickness = 3.0, fold = 20.0;
    AskBand(direction, thickness, fold);
    const std::vector<Step> steps = ReadSectionFile(root);
    // The first leg's band lies left of each segment for 1, the second leg's right.
    double turn = 0;
    if (direction == 1) turn = legIndex == 1 ? kPi / 2 : -kPi / 2;
    if (direction == 2) turn = legIndex == 1 ? -kPi / 2 : kPi / 2;
    ads_name before;
    MarkLastEntity(before);
    const std::optional<std::vector<BandLine>> lines = BandLinesWithTurn(steps, {0, 0}, thickness, fold, turn, &segments);
    if (!lines) {
        acutPrintf(L"\n截面少于两段，无法绘制。");
        return false;
    }
    float sum = 0;
    for (const Step& s : steps) sum += static_cast<float>(s.length);
    total = sum;
    DrawBand(*lines, legIndex == 1);
    ads_name band;
    SelectEntitiesAfter(before, band);
    const ads_point origin = {0, 0, 0};
    Place(band, origin);
    acedSSFree(band);
    return true;
}

}  // namespace

int ZJB_lsp() {
    BeginLispCommand();
    struct Closing {
        bool open = true;
        void close() {
            if (open) EndLispCommand();
            open = false;
        }
        ~Closing() { close(); }
    } closing;

    const std::optional<Segment> first = PickLine(L"选择第一条线");
    if (!first) return RTNORM;
    const double r1 = curtainwall::FoldAngleBelow180(Direction(*first)), l1 = Length(*first);
    PickTopViewSection();
    const std::wstring root = curtainwall::InstallPath(L"");
    if (root.empty()) return RTNORM;
    SetBaseLayerColor(L"粗实线层");
    SetGroupLinetype(L"continuous");
    SetCurrentColor(7);
    lispkit::SetSysVarShort(L"LTSCALE", 10);
    std::vector<Segment> segments1;
    double total1 = 0;
    if (!Leg(root, 1, segments1, total1)) return RTNORM;
    ads_point y1Point;
    LastFirstPoint(y1Point);
    const double y1 = y1Point[1];

    ads_name mark;
    MarkLastEntity(mark);
    DrawSectionSideView(segments1, l1);
    ads_name view1;
    SelectEntitiesAfter(mark, view1);
    const ads_point base1 = {l1, 0, 0};
    Place(view1, base1);
    LinetypeScale(view1, static_cast<float>(total1 / 500 * 5));
    std::vector<Name> v1 = Members(view1);
    acedSSFree(view1);
    ads_point p;
    LastFirstPoint(p);
    {
        const ads_point from = {p[0] + l1, p[1], p[2]}, to = {p[0] + l1, y1, 0};
        Move(v1, from, to);
    }

    const std::optional<Segment> second = PickLine(L"选择第二条线");
    if (!second) return RTNORM;
    const double r2 = curtainwall::AngleMinus90(Direction(*second)), l2 = Length(*second);
    PickTopViewSection();
    if (curtainwall::InstallPath(L"").empty()) return RTNORM;
    lispkit::SetSysVarShort(L"LTSCALE", 10);
    SetBaseLayerColor(L"粗实线层");
    SetGroupLinetype(L"continuous");
    SetCurrentColor(7);
    std::vector<Segment> segments2;
    double total2 = 0;
    if (!Leg(root, 2, segments2, total2)) return RTNORM;
    ads_point x2Point;
    LastFirstPoint(x2Point);
    const double x2 = x2Point[0];

    MarkLastEntity(mark);
    DrawSectionTopViewH(segments2, l2);
    ads_name view2;
    SelectEntitiesAfter(mark, view2);
    const ads_point origin = {0, 0, 0};
    Place(view2, origin);
    LinetypeScale(view2, static_cast<float>(total2 / 500 * 5));
    std::vector<Name> v2 = Members(view2);
    acedSSFree(view2);
    {
        ads_name last;
        acdbEntLast(last);
        acedRedraw(last, 3);
        LastFirstPoint(p);
        const ads_point from = {p[0], p[1] - l2, p[2]}, to = {x2, p[1] - l2, 0};
        Move(v2, from, to);
    }

    // The corner: the second view's entities run downwards; vertical end lines of the
    // first view and horizontal ones of the second are taken apart.
    for (const Name& n : v2) {
        const Ends e = EndsOf(n.n);
        if (e.second[1] > e.first[1]) SetEnds(n.n, e.second, e.first);
    }
    std::vector<Name> e1, e2, rest1, rest2;
    for (const Name& n : v1) {
        const Ends e = EndsOf(n.n);
        (std::fabs(e.first[0] - e.second[0]) < 0.001 ? e1 : rest1).push_back(n);
    }
    for (const Name& n : v2) {
        const Ends e = EndsOf(n.n);
        (std::fabs(e.first[1] - e.second[1]) < 0.001 ? e2 : rest2).push_back(n);
    }
    if (rest1.empty() || rest2.empty()) return RTNORM;
    ads_point k = {0, 0, 0};
    double lowest = 0;
    bool found = false;
    for (const Name& n : rest1) {
        const Ends e = EndsOf(n.n);
        if (found && e.second[1] > lowest) continue;
        found = true;
        lowest = e.second[1];
        std::copy(e.second, e.second + 3, k);
        if (e.first[0] > e.second[0]) k[0] = e.first[0];
    }
    ads_point m = {0, 0, 0};
    found = false;
    for (const Name& n : rest2) {
        const Ends e = EndsOf(n.n);
        if (found && e.second[0] < m[0]) continue;
        found = true;
        std::copy(e.second, e.second + 3, m);
    }
    std::vector<Name> moved = rest2;
    moved.insert(moved.end(), e2.begin(), e2.end());
    Move(moved, m, k);

    auto byDistance = [](std::vector<Name>& names, int axis, double from) {
        std::stable_sort(names.begin(), names.end(), [&](const Name& a, const Name& b) {
            return std::fabs(EndsOf(a.n).second[axis] - from) > std::fabs(EndsOf(b.n).second[axis] - from);
        });
    };
    auto keepTwo = [](std::vector<Name>& names) {
        if (names.size() <= 2) return;
        ads_name gone;
        AsSet(std::vector<Name>(names.begin() + 2, names.end()), gone);
        EraseSelSet(gone);
        names.resize(2);
    };
    byDistance(e1, 0, k[0]);
    keepTwo(e1);
    byDistance(e2, 1, k[1]);
    keepTwo(e2);
    byDistance(rest1, 1, k[1]);
    byDistance(rest2, 0, k[0]);
    Rotate(rest1, k, r1);
    Rotate(rest2, k, r2);
    Rotate(e2, k, r2);
    Rotate(e1, k, r1);
    const size_t pairs = std::min(rest1.size(), rest2.size());
    for (size_t i = 0; i < pairs; ++i) {
        const Ends a = EndsOf(rest1[i].n), b = EndsOf(rest2[i].n);
        const double rx = a.second[0] - a.first[0], ry = a.second[1] - a.first[1];
        const double sx = b.second[0] - b.first[0], sy = b.second[1] - b.first[1];
        const double den = rx * sy - ry * sx;
        if (std::fabs(den) < 1e-12) continue;
        const double t = ((b.first[0] - a.first[0]) * sy - (b.first[1] - a.first[1]) * sx) / den;
        const ads_point x = {a.first[0] + t * rx, a.first[1] + t * ry, 0};
        SetEnds(rest1[i].n, a.first, x);
        SetEnds(rest2[i].n, b.first, x);
    }
    std::vector<Name> final(rest1.begin(), rest1.begin() + static_cast<long>(pairs));
    final.insert(final.end(), rest2.begin(), rest2.begin() + static_cast<long>(pairs));
    final.insert(final.end(), e2.begin(), e2.end());
    final.insert(final.end(), e1.begin(), e1.end());
    closing.close();
    ads_name placed;
    AsSet(final, placed);
    const ads_point corner = {k[0], k[1], 0};
    Place(placed, corner);
    acedSSFree(placed);
    return RTNORM;
}
