#include "draftcmd/parts/steel/steel_sections.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

struct Pt {
    double x, y;
};

// Lines of a section by their end offsets from p; the entity of each kept for fillets.
class SectionLines {
public:
    explicit SectionLines(const ads_point p) { ads_point_set(p, p_); }
    int add(Pt a, Pt b) {
        const ads_point from = {p_[0] + a.x, p_[1] + a.y, p_[2]}, to = {p_[0] + b.x, p_[1] + b.y, p_[2]};
        CmdLine(from, to);
        lines_.emplace_back();
        acdbEntLast(lines_.back().name);
        return static_cast<int>(lines_.size()) - 1;
    }
    // The host's FILLET of the two lines by entity; a radius that does not fit leaves them.
    void fillet(int first, int second, double radius) const {
        if (radius <= 0) return;
        acedCommandS(RTSTR, L"._FILLET", RTSTR, L"R", RTREAL, radius, RTENAME, lines_[first].name, RTENAME,
                     lines_[second].name, RTNONE);
    }

private:
    struct Name {
        ads_name name;
    };
    ads_point p_;
    std::vector<Name> lines_;
};

void UseOutline(int visible) { UseDraftingKey(L"粗实线层", L"continuous", visible); }

void HatchAfter(const ads_name mark) {
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    HatchSteelSection(drawn);
    acedSSFree(drawn);
}

void Shifted(const ads_point basePoint, int placement, double size, ads_point p) {
    ads_point_set(basePoint, p);
    if (placement == 2) p[1] += size / 2;
    else if (placement == 3) p[1] += size;
}

// The sloped-flange outline (channel: from the web's outer face; I-steel: its right half
// from the axis): top and bottom flanges of toe thickness u and root thickness v, web
// half-width or thickness w, flange reach b, height h, toe radius r1, root radius r.
void DrawSlopedOutline(SectionLines& l, double b, double h, double w, double u, double v, double r, double r1,
                       bool withBack) {
    l.add({0, 0}, {b, 0});
    l.add({b, -h}, {0, -h});
    const int toeTop = l.add({b, 0}, {b, -u});
    const int slopeTop = l.add({b, -u}, {w, -v});
    const int web = l.add({w, -v}, {w, -(h - v)});
    const int slopeBottom = l.add({w, -(h - v)}, {b, -(h - u)});
    const int toeBottom = l.add({b, -h}, {b, -(h - u)});
    if (withBack) l.add({0, 0}, {0, -h});
    l.fillet(toeTop, slopeTop, r1);
    l.fillet(toeBottom, slopeBottom, r1);
    l.fillet(slopeTop, web, r);
    l.fillet(slopeBottom, web, r);
}

}  // namespace

FlangeThickness SlopedFlange(double t, double e, double slope) {
    return {(slope * t - e) / slope, (slope * t + e) / slope};
}

void HatchSteelSection(const ads_name boundary) {
    double spacing = 2, angle = 45;
    acedInitGet(6, nullptr);
    if (acedGetReal(L"\n输入剖面线间距<2>:", &spacing) != RTNORM) spacing = 2;
    if (acedGetReal(L"\n输入剖面线角度<45>:", &angle) != RTNORM) angle = 45;
    spacing *= GetDrawingScaleAsk();
    UseDraftingKey(L"细实线层", L"continuous", 1);
    acedCommandS(RTSTR, L"._HATCH", RTSTR, L"U", RTREAL, angle, RTREAL, spacing, RTSTR, L"N", RTPICKS, boundary,
                 RTSTR, L"", RTNONE);
}

void DrawAngleSection(const ads_point p, int orientation, bool hatched) {
    const AngleSection& s = CurrentAngleSection();
    const double b1 = s.b1, b2 = s.b2, t = s.thickness;
    ads_name mark;
    MarkLastEntity(mark);
    UseOutline(s.visible);
    SectionLines l(p);
    l.add({0, 0}, {b2, 0});
    l.add({0, 0}, {0, b1});
    const int toe1 = l.add({b2, 0}, {b2, t});
    const int leg1 = l.add({b2, t}, {t, t});
    const int leg2 = l.add({t, t}, {t, b1});
    const int toe2 = l.add({t, b1}, {0, b1});
    l.fillet(toe1, leg1, t / 3);
    l.fillet(leg2, toe2, t / 3);
    l.fillet(leg1, leg2, s.innerRadius);
    if (hatched) HatchAfter(mark);
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    const ads_point up = {p[0], p[1] + b1, p[2]}, right = {p[0] + b2, p[1], p[2]};
    if (orientation == 2 || orientation == 3)
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTSTR, L"non",
                     RT3DPOINT, orientation == 2 ? up : right, RTSTR, L"Y", RTNONE);
    else if (orientation == 4)
        acedCommandS(RTSTR, L"._ROTATE", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTREAL, 180.0,
                     RTNONE);
    acedSSFree(drawn);
}

void DrawChannelSection(const ads_point basePoint, int mirror, int placement, bool hatched) {
    const ChannelSection& s = CurrentChannelSection();
    ads_point p;
    Shifted(basePoint, placement, s.h, p);
    const FlangeThickness f = SlopedFlange(s.t, (s.b - s.d) / 2, 10);
    ads_name mark;
    MarkLastEntity(mark);
    UseOutline(s.visible);
    SectionLines l(p);
    DrawSlopedOutline(l, s.b, s.h, s.d, f.toe, f.root, s.r, std::min(s.r1, f.toe), true);
    if (hatched) HatchAfter(mark);
    if (mirror == 2) {
        ads_name drawn;
        SelectEntitiesAfter(mark, drawn);
        const ads_point bottom = {p[0], p[1] - s.h, p[2]};
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTSTR, L"non",
                     RT3DPOINT, bottom, RTSTR, L"Y", RTNONE);
        acedSSFree(drawn);
    }
}

void DrawIsteelSection(const ads_point basePoint, int placement, bool hatched) {
    const ChannelSection& s = CurrentChannelSection();
    ads_point p;
    Shifted(basePoint, placement, s.h, p);
    const FlangeThickness f = SlopedFlange(s.t, (s.b - s.d) / 4, 6);
    ads_name mark;
    MarkLastEntity(mark);
    UseOutline(s.visible);
    SectionLines l(p);
    DrawSlopedOutline(l, s.b / 2, s.h, s.d / 2, f.toe, f.root, s.r, std::min(s.r1, f.toe), false);
    ads_name half;
    SelectEntitiesAfter(mark, half);
    const ads_point bottom = {p[0], p[1] - s.h, p[2]};
    acedCommandS(RTSTR, L"._MIRROR", RTPICKS, half, RTSTR, L"", RTSTR, L"non", RT3DPOINT, p, RTSTR, L"non", RT3DPOINT,
                 bottom, RTSTR, L"N", RTNONE);
    acedSSFree(half);
    if (hatched) HatchAfter(mark);
    const double c = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    UseDraftingKey(L"点划线层", L"center", 1);
    const ads_point above = {p[0], p[1] + c, p[2]}, below = {p[0], p[1] - s.h - c, p[2]};
    CmdLine(above, below);
}
