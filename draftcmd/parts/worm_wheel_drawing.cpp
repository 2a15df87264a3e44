// Worm wheel section: tooth zone, rim, hub, holes, block and dimensions.
#include "draftcmd/parts/worm_wheel_drawing.h"

#include <cmath>
#include <vector>

#include "ads/print.h"
#include "ads/prompts.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/gear_pair_dialog.h"
#include "draftcmd/parts/gear_sections.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

PlanePoint Mirror(const PlanePoint& p) { return AcrossAxis(p); }
PlanePoint MirrorX(const PlanePoint& p) { return {-p.x, p.y}; }

void Arc(const ads_point P, const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end) {
    DrawArcAt(P, start, centre, end);
}

void Thick() { UseDraftingKey(L"粗实线层", L"continuous", 1); }

void Hatch(const std::vector<EntityName>& region, double angle) { HatchGearSection(region, angle); }

double Value(const std::vector<std::wstring>& items, size_t index) {
    return index < items.size() ? NamedValue(items[index]).value_or(0.0) : 0.0;
}

// A radius dimension on a temporary arc, which is deleted again.
void RadiusOnArc(const ads_point P, const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end,
                 const PlanePoint& at, double radius) {
    Arc(P, start, centre, end);
    ads_name arc;
    acdbEntLast(arc);
    ads_point pick;
    OffsetPoint(P, at, pick);
    CmdDimRadiusAt(L"R", radius, nullptr, arc, pick, pick);
    acdbEntDel(arc);
}

void Dim(const ads_point P, const ACHAR* prefix, double value, const ACHAR* kind, const PlanePoint& a,
         const PlanePoint& b, const PlanePoint& at) {
    ads_point p[3];
    SetDimensionTriple(P, {a, b, at}, p);
    CmdDimText(prefix, value, nullptr, kind, p[0], p[1], p[2]);
}

}  // namespace

void DrawWormWheelToothZone(const ads_point P, double d0, double d1w, double de, double Ra, double Rf, double b2,
                            double d11) {
    const double a = (d0 + d1w) / 2, e = de / 2;
    const PlanePoint wq{0, a};
    const double sx = std::sqrt(Ra * Ra - (a - e) * (a - e));
    const PlanePoint s1{-sx, e}, s2{sx, e};
    const double py = a - std::sqrt(Rf * Rf - b2 * b2 / 4);
    const PlanePoint p1{-b2 / 2, py}, p2{b2 / 2, py};
    const PlanePoint k1{-b2 / 2, e - d11}, k2{-b2 / 2 + d11, e}, k3{b2 / 2 - d11, e}, k4{b2 / 2, e - d11};
    const double v = 0.95 * (a - e), c = std::sqrt(d1w * d1w / 4 - v * v);
    ads_name mark;
    MarkLastEntity(mark);
    Thick();
    DrawLineAt(P, p1, k1);
    DrawLineAt(P, k1, k2);
    DrawLineAt(P, k2, s1);
    DrawLineAt(P, s2, k3);
    DrawLineAt(P, k3, k4);
    DrawLineAt(P, k4, p2);
    Arc(P, s1, wq, s2);
    Arc(P, p1, wq, p2);
    UseDraftingKey(L"点划线层", L"center", 1);
    Arc(P, {-c, a - v}, wq, {c, a - v});
    MirrorEntitiesAfterAt(mark, P, {0, 0}, {1, 0});
}

void DrawWormWheel(resbuf* record, double d0, double d1w, double Ra, double Rf, double b2) {
    if (!record || record->restype != 1011) {
        acutPrintf(L"\n Don't have location point.");
        acutRelRb(record);
        return;
    }
    if (!record->rbnext || record->rbnext->restype != 1013) {
        acutPrintf(L"\n Don't have vector point. %d", record->rbnext ? record->rbnext->restype : 0);
        acutRelRb(record);
        return;
    }
    ads_point P = {record->resval.rpoint[0], record->resval.rpoint[1], record->resval.rpoint[2]};
    const GearPairDialogState& state = CurrentGearPairDialog();
    const std::vector<std::wstring>& s = state.structureItems;
    const double d1 = Value(s, 0), d2 = Value(s, 1), d3 = Value(s, 2), d4 = Value(s, 3), d5 = Value(s, 4),
                 d6 = Value(s, 5), l1 = Value(s, 6), l2 = Value(s, 7), R = Value(s, 8), taper = Value(s, 9),
                 d8 = Value(s, 10), d9 = Value(s, 11), d10 = Value(s, 12), d11 = Value(s, 13), r1 = Value(s, 14);
    const double da = Value(state.resultItems, 1), df = Value(state.resultItems, 2), de = Value(state.resultItems, 3);
    const int withDims = state.addDims;
    const double a = (d0 + d1w) / 2, e = de / 2, v = 0.95 * (a - e);
    // Below 0.001, or square roots of negative numbers in the constructions: no wheel.
    const bool tooSmall = d1 < 0.001 || d2 < 0.001 || d3 < 0.001 || d4 < 0.001 || d5 < 0.001 || d6 < 0.001 ||
                          l1 < 0.001 || l2 < 0.001 || R < 0.001 || b2 < 0.001;
    const bool noRoots = Ra < a - e || Rf < b2 / 2 || R < b2 / 2 || R < l2 / 2 || d1w / 2 < v;
    if (tooSmall || noRoots) {
        acedAlert(L"数据错误.");
        acutRelRb(record);
        return;
    }
    const double h = PartSpacingUnit();
    const double alpha = std::atan(taper);
    const PlanePoint wq{0, a};
    const double iy = a - std::sqrt(R * R - b2 * b2 / 4), jy = a - std::sqrt(R * R - l2 * l2 / 4);
    const PlanePoint i1{-b2 / 2, iy}, i2{b2 / 2, iy}, j1{-l2 / 2, jy}, j2{l2 / 2, jy};
    const double py = a - std::sqrt(Rf * Rf - b2 * b2 / 4);
    const PlanePoint p1{-b2 / 2, py}, p2{b2 / 2, py};
    const double yt = (d5 + d10) / 2, yb = (d5 - d10) / 2;
    const PlanePoint g1{-l2 / 2, d6 / 2}, g2{0, d6 / 2};
    const PlanePoint t1{-l2 / 2, yt}, t2{0, yt}, t3{l2 / 2, yt}, u1{-l2 / 2, yb}, u2{0, yb}, u3{l2 / 2, yb};
    const PlanePoint f3{0, d3 / 2}, f4{l2 / 2, d3 / 2}, f5{0, d4 / 2}, f6{l2 / 2, d4 / 2};
    const PlanePoint c1{-l1 / 2 + d8, d1 / 2}, c2{-l1 / 2, d1 / 2 + d8}, c3{l1 / 2 - d8, d1 / 2},
        c4{l1 / 2, d1 / 2 + d8};
    const PlanePoint q1{-l1 / 2, d2 / 2 - d9}, q2{l1 / 2, d2 / 2 - d9};
    const PlanePoint hubEnd{-l1 / 2, d2 / 2};
    const PlanePoint m1 = Along(hubEnd, alpha, d9 / std::cos(alpha));
    const PlanePoint B = Along(hubEnd, alpha, ((l1 - l2) / 2) / std::cos(alpha));
    const double tangent = r1 / std::tan((alpha + kPi / 2) / 2);
    const PlanePoint e1 = Along(B, alpha + kPi, tangent), e2 = Along(B, kPi / 2, tangent);
    const PlanePoint o1{e2.x - r1, e2.y};
    const PlanePoint m2 = MirrorX(m1), e3 = MirrorX(e1), e4 = MirrorX(e2), o2 = MirrorX(o1);
    const PlanePoint axisA{0, 0}, axisB{1, 0};

    ads_name start;
    MarkLastEntity(start);
    DrawWormWheelToothZone(P, d0, d1w, de, Ra, Rf, b2, d11);

    ads_name mark;
    MarkLastEntity(mark);
    Thick();
    for (auto [from, to] : std::vector<std::pair<PlanePoint, PlanePoint>>{
             {g1, j1}, {i1, p1}, {p2, i2}, {j2, t3}, {t3, t2}, {t2, g2}, {g2, g1}})
        DrawLineAt(P, from, to);
    Arc(P, i1, wq, j1);
    Arc(P, j2, wq, i2);
    Arc(P, p1, wq, p2);
    for (auto [from, to] : std::vector<std::pair<PlanePoint, PlanePoint>>{{u2, u3}, {u3, f6}, {f6, f5}, {f5, u2}})
        DrawLineAt(P, from, to);
    MirrorEntitiesAfterAt(mark, P, axisA, axisB);
    Hatch(EntitiesAfter(mark), 45.0);

    MarkLastEntity(mark);
    Thick();
    for (auto [from, to] : std::vector<std::pair<PlanePoint, PlanePoint>>{
             {c1, c2}, {c2, q1}, {q1, m1}, {m1, e1}, {e2, u1}, {u1, u2}, {u2, f3}, {f3, f4}, {f4, e4}, {e3, m2},
             {m2, q2}, {q2, c4}, {c4, c3}, {c3, c1}, {t1, g1}, {g1, g2}, {g2, t2}, {t2, t1}})
        DrawLineAt(P, from, to);
    Arc(P, e1, o1, e2);
    Arc(P, e4, o2, e3);
    MirrorEntitiesAfterAt(mark, P, axisA, axisB);
    Hatch(EntitiesAfter(mark), 135.0);

    MarkLastEntity(mark);
    Thick();
    DrawLineAt(P, t1, u1);
    DrawLineAt(P, t2, u2);
    DrawLineAt(P, t3, u3);
    MirrorEntitiesAfterAt(mark, P, axisA, axisB);
    for (const PlanePoint& c : {c2, c1, c3, c4}) DrawLineAt(P, c, Mirror(c));

    // The rim's faces seen behind the section, down to the axis or to the tapered hub.
    MarkLastEntity(mark);
    auto onTaper = [&](const PlanePoint& from, const PlanePoint& base) {
        return b2 >= l1 ? PlanePoint{from.x, 0} : PlanePoint{from.x, base.y + (std::fabs(from.x - base.x)) * std::tan(alpha)};
    };
    DrawLineAt(P, i1, onTaper(i1, m1));
    DrawLineAt(P, i2, onTaper(i2, m2));
    MirrorEntitiesAfterAt(mark, P, axisA, axisB);

    // The drawing becomes one block carrying the record.
    FinishGearBlock(start, record, L"qdn_worm_wheel", L"\n输入蜗轮的旋转角度:", P, withDims == 0);
    acutRelRb(record);
    if (withDims == 0) return;

    Thick();
    const double sx = std::sqrt(Ra * Ra - (a - e) * (a - e));
    const double c = std::sqrt(d1w * d1w / 4 - v * v);
    RadiusOnArc(P, {-c, a - v}, wq, {c, a - v}, {-c, a - v}, d1w / 2);
    RadiusOnArc(P, {-sx, e}, wq, {sx, e}, {-sx, e}, Ra);
    RadiusOnArc(P, j2, wq, i2, i2, R);
    const PlanePoint k1{-b2 / 2, e - d11}, k4{b2 / 2, e - d11};
    Dim(P, nullptr, b2, L"hor", Mirror(k1), Mirror(k4), {-sx, -e - 3 * h});
    Dim(P, nullptr, l1, L"hor", c2, c4, {c2.x, c2.y - 4 * h});
    Dim(P, nullptr, l2, L"hor", e2, e4, {e2.x, e2.y + 2 * h});
    Dim(P, L"%%c", d1, L"ver", c1, Mirror(c1), {-l1 / 2 - 5 * h, d1 / 2 + d8});
    Dim(P, L"%%c", d2, L"ver", m1, Mirror(m1), {-l1 / 2 - 10 * h, 0});
    Dim(P, L"%%c", d5, L"ver", {0, -d5 / 2}, {0, d5 / 2}, {-l1 / 2 - 15 * h, 0});
    Dim(P, L"%%c", d6, L"ver", {0, -d6 / 2}, {0, d6 / 2}, {-l1 / 2 - 20 * h, 0});
    Dim(P, L"%%c", df, L"ver", {0, df / 2}, {0, -df / 2}, {-l1 / 2 - 25 * h, 0});
    Dim(P, L"%%c", d0, L"ver", {0, d0 / 2}, {0, -d0 / 2}, {-l1 / 2 - 30 * h, 0});
    Dim(P, L"%%c", da, L"ver", {0, da / 2}, {0, -da / 2}, {-l1 / 2 - 35 * h, 0});
    Dim(P, L"%%c", de, L"ver", {-sx, e}, {-sx, e - de}, {-l1 / 2 - 40 * h, 0});
    Dim(P, L"%%c", d3, L"ver", f4, Mirror(f4), {l1 / 2 + 5 * h, 0});
    if (std::fabs(d3 - d4) > 0.01) Dim(P, L"%%c", d4, L"ver", f6, Mirror(f6), {l1 / 2 + 10 * h, 0});
}
