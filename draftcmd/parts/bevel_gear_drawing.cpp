// Bevel gear section: tooth zone, webbed and solid bodies, hatch, block and dimensions.
#include "draftcmd/parts/bevel_gear_drawing.h"

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "ads/print.h"
#include "ads/prompts.h"
#include "draftcmd/parts/gear_pair_dialog.h"
#include "draftcmd/parts/gear_sections.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kQuarter = kPi / 2;

using Segment = std::pair<PlanePoint, PlanePoint>;

void Thick() { UseDraftingKey(L"粗实线层", L"continuous", 1); }
void Centre() { UseDraftingKey(L"点划线层", L"center", 1); }

void DrawLines(const ads_point P, const std::vector<Segment>& lines) {
    for (const auto& [from, to] : lines) DrawLineAt(P, from, to);
}

// The apex, the structure values and the dimension flag of a bevel gear record.
struct BevelRecord {
    ads_point P = {0, 0, 0};
    std::vector<double> structure;
    int addDims = 0;
};

// Nothing (after the record's message; the record freed) when the record lacks its
// point or its direction.
std::optional<BevelRecord> ReadBevelRecord(resbuf* record, size_t structureCount) {
    if (!record || record->restype != 1011) {
        acutPrintf(L"\n Don't have location point.");
        acutRelRb(record);
        return std::nullopt;
    }
    if (!record->rbnext || record->rbnext->restype != 1013) {
        acutPrintf(L"\n Don't have vector point. %d", record->rbnext ? record->rbnext->restype : 0);
        acutRelRb(record);
        return std::nullopt;
    }
    BevelRecord read;
    for (int i = 0; i < 3; ++i) read.P[i] = record->resval.rpoint[i];
    const resbuf* rb = record->rbnext->rbnext;
    if (rb && rb->restype == 1070) rb = rb->rbnext;
    for (; rb && read.structure.size() < structureCount; rb = rb->rbnext)
        if (rb->restype == 1000) read.structure.push_back(NamedValue(rb->resval.rstring ? rb->resval.rstring : L"").value_or(0.0));
    read.structure.resize(structureCount, 0.0);
    const resbuf* last = record;
    while (last->rbnext) last = last->rbnext;
    if (last->restype == 1070) read.addDims = last->resval.rint;
    return read;
}

bool Refuse(resbuf* record) {
    acedAlert(L"数据错误.");
    acutRelRb(record);
    return false;
}

void Dim(const ads_point P, const ACHAR* prefix, double value, const ACHAR* kind, const PlanePoint& a,
         const PlanePoint& b, const PlanePoint& at) {
    ads_point p[3];
    SetDimensionTriple(P, {a, b, at}, p);
    CmdDimText(prefix, value, nullptr, kind, p[0], p[1], p[2]);
}

void AngleDim(const ads_point P, double angle, const PlanePoint& vertex, const PlanePoint& first,
              const PlanePoint& second, const PlanePoint& at) {
    ads_point v, a, b, l;
    OffsetPoint(P, vertex, v);
    OffsetPoint(P, first, a);
    OffsetPoint(P, second, b);
    OffsetPoint(P, at, l);
    CmdDimAngleDms(angle, v, a, b, l);
}

PlanePoint Lowered(const PlanePoint& p, double by) { return {p.x, p.y - by}; }
PlanePoint Raised(const PlanePoint& p, double by) { return {p.x, p.y + by}; }

// The four cone angle dimensions both body types end with.
void ConeAngleDims(const ads_point P, const BevelToothPoints& z, double delta, double deltaA, double deltaF,
                   double h) {
    const PlanePoint apex{0, 0}, tStar = AcrossAxis(z.T);
    AngleDim(P, kQuarter - delta, tStar, Along(tStar, kQuarter + delta, h), Along(tStar, kPi, h),
             Along(tStar, kPi - 0.1, 15 * h));
    AngleDim(P, deltaF, apex, Along(apex, kPi - deltaF, 5 * h), Along(apex, kPi, 5 * h), Along(apex, kPi - 0.1, 10 * h));
    AngleDim(P, deltaA, z.Tc, Along(z.Tc, kPi - deltaA, 2 * h), Along(apex, kPi, 2 * h), Along(apex, kPi - 0.1, 5 * h));
    AngleDim(P, delta, apex, Along(apex, kPi + delta, 5 * h), Along(apex, kPi, 5 * h), Along(apex, kPi + 0.1, 10 * h));
}

// The tooth zone's points at the record's apex, or nothing (after the alert) when the
// lines do not meet.
std::optional<BevelToothPoints> ToothPointsOrRefuse(double R, double b, double delta, double deltaA, double deltaF,
                                                    resbuf* record) {
    const GearPairDialogState& s = CurrentGearPairDialog();
    auto z = ComputeBevelToothPoints(R, b, kPi - delta, kPi - deltaA, kPi - deltaF, s.largeEndAddendum,
                                     s.largeEndDedendum);
    if (!z) Refuse(record);
    return z;
}

}  // namespace

std::optional<BevelToothPoints> ComputeBevelToothPoints(double R, double b, double pitchDirection,
                                                        double tipDirection, double rootDirection, double ha,
                                                        double hf) {
    const PlanePoint apex{0, 0};
    BevelToothPoints z;
    z.A = Along(apex, pitchDirection, R);
    z.T = Along(z.A, pitchDirection - kQuarter, ha);
    z.Rt = Along(z.A, pitchDirection + kQuarter, hf);
    z.smallPitch = Along(apex, pitchDirection, R - b);
    const auto ts = LinesMeet(z.smallPitch, pitchDirection - kQuarter, z.T, tipDirection);
    const auto rs = LinesMeet(z.smallPitch, pitchDirection + kQuarter, z.Rt, rootDirection);
    if (!ts || !rs) return std::nullopt;
    z.Ts = *ts;
    z.Rs = *rs;
    const auto tc = LinesMeet(z.T, tipDirection, apex, 0);
    const auto rc = LinesMeet(z.Rt, rootDirection, apex, 0);
    if (!tc || !rc) return std::nullopt;
    z.Tc = *tc;
    z.Rc = *rc;
    return z;
}

void DrawBevelToothZone(const ads_point P, double R, double b, double pitchDirection, double tipDirection,
                        double rootDirection) {
    const GearPairDialogState& s = CurrentGearPairDialog();
    const auto z =
        ComputeBevelToothPoints(R, b, pitchDirection, tipDirection, rootDirection, s.largeEndAddendum, s.largeEndDedendum);
    if (!z) return;
    ads_name mark;
    MarkLastEntity(mark);
    Thick();
    DrawLines(P, {{z->T, z->Rt}, {z->Rt, z->Rs}, {z->Rs, z->Ts}, {z->Ts, z->T}});
    Centre();
    DrawLines(P, {{{0, 0}, Along({0, 0}, pitchDirection, R + 0.3 * PartSpacingUnit())}, {z->Rs, z->Rc}, {z->Ts, z->Tc}});
    MirrorEntitiesAfterAt(mark, P, {0, 0}, {1, 0});
}

void DrawWebbedBevelGear(resbuf* record, double R, double b, double delta, double deltaA, double deltaF) {
    const auto read = ReadBevelRecord(record, 10);
    if (!read) return;
    const std::vector<double>& v = read->structure;
    const double d1 = v[0], d2 = v[1], l1 = v[2], l2 = v[3], l3 = v[4], l4 = v[5], l5 = v[6], d3 = v[7], d4 = v[8],
                 r1 = v[9];
    for (double value : {d1, d2, l1, l2, l3, l4, l5, R, b, delta})
        if (value < 0.001) return (void)Refuse(record);
    if (deltaA < 0.01 || deltaF < 0.01) return (void)Refuse(record);
    const auto z = ToothPointsOrRefuse(R, b, delta, deltaA, deltaF, record);
    if (!z) return;
    const double phi = kPi - delta;
    const double back = -l1 + l2, front = -l1 + l2 + l3;
    const PlanePoint E{-l1, d1 / 2 + d3}, F{-l1 + d3, d1 / 2};
    const PlanePoint G{-l1, d2 / 2 - d4}, I{-l1 + d4, d2 / 2};
    const PlanePoint J{back - r1, d2 / 2}, L{back, d2 / 2 + r1}, C1{back - r1, d2 / 2 + r1};
    const PlanePoint N = Along(z->Rt, phi + kQuarter, l5);
    const PlanePoint Q{front, d2 / 2 + r1}, K{front + r1, d2 / 2}, C2{front + r1, d2 / 2 + r1};
    const PlanePoint S{-l1 + l4 - d4, d2 / 2}, U9{-l1 + l4, d2 / 2 - d4};
    const PlanePoint V{-l1 + l4, d1 / 2 + d3}, W{-l1 + l4 - d3, d1 / 2};
    const auto Pw = MeetsVertical(N, phi, back);
    const auto Rw = MeetsVertical(z->Rs, phi + kQuarter, front);
    if (!Pw || !Rw) return (void)Refuse(record);
    const ads_point& P = read->P;
    const double h = PartSpacingUnit();

    ads_name start;
    MarkLastEntity(start);
    DrawBevelToothZone(P, R, b, phi, kPi - deltaA, kPi - deltaF);

    ads_name mark;
    MarkLastEntity(mark);
    Thick();
    DrawLines(P, {{F, E}, {E, G}, {G, I}, {I, J}, {L, *Pw}, {*Pw, N}, {N, z->Rt}, {z->Rt, z->Rs}, {z->Rs, *Rw},
                  {*Rw, Q}, {K, S}, {S, U9}, {U9, V}, {V, W}, {W, F}});
    DrawArcAt(P, J, C1, L);
    DrawArcAt(P, Q, C2, K);
    MirrorEntitiesAfterAt(mark, P, {0, 0}, {-l1, 0});
    const std::vector<EntityName> section = EntitiesAfter(mark);

    // The back edge of the rim seen behind the section, down to the hub, and its mirror.
    MarkLastEntity(mark);
    DrawLineAt(P, N, {N.x, d2 / 2});
    MirrorEntitiesAfterAt(mark, P, {0, 0}, {-l1, 0});
    // The chamfer edges seen through the bore.
    DrawLines(P, {{E, AcrossAxis(E)}, {F, AcrossAxis(F)}, {W, AcrossAxis(W)}, {V, AcrossAxis(V)}});
    HatchGearSection(section, 45.0);
    Centre();
    DrawLineAt(P, {h, 0}, {-l1 - h, 0});

    // The small end's edge seen behind the section: to the axis when it lies beyond the
    // hub's front face, else to the hub.
    MarkLastEntity(mark);
    Thick();
    DrawLineAt(P, z->Ts, {z->Ts.x, z->Ts.x > -l1 + l4 ? 0.0 : d2 / 2});
    MirrorEntitiesAfterAt(mark, P, {0, 0}, {-l1, 0});

    FinishGearBlock(start, record, L"qdn_cone_gear", L"\n输入齿轮的旋转角度:", P, read->addDims == 0);
    acutRelRb(record);
    if (read->addDims == 0) return;

    SetGroupLinetype(L"continuous");
    const PlanePoint A = z->A, T = z->T, Rt = z->Rt, apex{0, 0};
    const PlanePoint column{0, d1 / 2 + d3};
    Dim(P, L"%%c", d1, L"ver", F, AcrossAxis(F), {-l1 - 3 * h, column.y});
    Dim(P, L"%%c", d2, L"ver", I, AcrossAxis(I), {-l1 - 6 * h, column.y});
    Dim(P, L"%%c", 2 * A.y, L"ver", A, AcrossAxis(A), {-l1 - 9 * h, column.y});
    Dim(P, L"%%c", 2 * T.y, L"ver", T, AcrossAxis(T), {-l1 - 12 * h, column.y});
    Dim(P, nullptr, l4, L"hor", E, V, Lowered(F, 6 * h));
    Dim(P, nullptr, l2, L"hor", G, L, Raised(I, 2 * h));
    Dim(P, nullptr, l3, L"hor", L, Q, Raised(I, 2 * h));
    Dim(P, nullptr, l1, L"hor", apex, G, Raised(T, 7 * h));
    Dim(P, nullptr, l5, L"align", N, Rt, Along(Rt, phi, 4 * h));
    Dim(P, nullptr, R, L"align", A, apex, Along(T, phi - kQuarter, 5 * h));
    Dim(P, nullptr, b, L"align", A, z->smallPitch, Along(T, phi - kQuarter, 2 * h));
    Dim(P, nullptr, T.x + l1, L"hor", AcrossAxis(T), AcrossAxis(G), Lowered(AcrossAxis(T), 5 * h));
    ConeAngleDims(P, *z, delta, deltaA, deltaF, h);
}

void DrawSolidBevelGear(resbuf* record, double R, double b, double delta, double deltaA, double deltaF) {
    const auto read = ReadBevelRecord(record, 8);
    if (!read) return;
    const std::vector<double>& v = read->structure;
    const double d1 = v[0], d2 = v[1], l1 = v[2], l2 = v[3], l3 = v[4], d3 = v[5], d4 = v[6], r1 = v[7];
    for (double value : {d1, d2, l1, l2, l3, R, b, delta})
        if (value < 0.001) return (void)Refuse(record);
    if (deltaA < 0.01 || deltaF < 0.01) return (void)Refuse(record);
    const auto z = ToothPointsOrRefuse(R, b, delta, deltaA, deltaF, record);
    if (!z) return;
    const double phi = kPi - delta;
    const double back = -l1 + l2, front = -l1 + l3;
    const PlanePoint H{-l1, d1 / 2 + d3}, I{-l1 + d3, d1 / 2};
    const PlanePoint J{-l1, d2 / 2 - d4}, L{-l1 + d4, d2 / 2};
    const PlanePoint M{back - r1, d2 / 2}, O{back, d2 / 2 + r1}, C1{back - r1, d2 / 2 + r1};
    const PlanePoint S{front, d1 / 2 + d3}, U{front - d3, d1 / 2};
    const auto Rb = MeetsVertical(z->Rt, phi + kQuarter, back);
    const auto V = MeetsVertical(z->Rs, phi + kQuarter, front);
    if (!Rb || !V) return (void)Refuse(record);
    const ads_point& P = read->P;
    const double h = PartSpacingUnit();

    ads_name start;
    MarkLastEntity(start);
    DrawBevelToothZone(P, R, b, phi, kPi - deltaA, kPi - deltaF);

    ads_name mark;
    MarkLastEntity(mark);
    Thick();
    DrawLines(P, {{I, H}, {H, J}, {J, L}, {L, M}, {O, *Rb}, {*Rb, z->Rt}, {z->Rt, z->Rs}, {z->Rs, *V}, {*V, S},
                  {S, U}, {U, I}});
    DrawArcAt(P, M, C1, O);
    MirrorEntitiesAfterAt(mark, P, {0, 0}, {-l1, 0});
    const std::vector<EntityName> section = EntitiesAfter(mark);

    // The bore's chamfer edges and the small end's edge over its full diameter.
    DrawLines(P, {{H, AcrossAxis(H)}, {I, AcrossAxis(I)}, {U, AcrossAxis(U)}, {S, AcrossAxis(S)},
                  {z->Ts, AcrossAxis(z->Ts)}});
    HatchGearSection(section, 45.0);
    Centre();
    DrawLineAt(P, {h, 0}, {-l1 - h, 0});

    FinishGearBlock(start, record, L"qdn_cone_gear", L"\n输入齿轮的旋转角度:", P, read->addDims == 0);
    acutRelRb(record);
    if (read->addDims == 0) return;

    SetGroupLinetype(L"continuous");
    const PlanePoint A = z->A, T = z->T, apex{0, 0};
    const double column = d1 / 2 + d3;
    Dim(P, L"%%c", d1, L"ver", I, AcrossAxis(I), {-l1 - 3 * h, column});
    Dim(P, L"%%c", d2, L"ver", L, AcrossAxis(L), {-l1 - 6 * h, column});
    Dim(P, L"%%c", 2 * A.y, L"ver", A, AcrossAxis(A), {-l1 - 9 * h, column});
    Dim(P, L"%%c", 2 * T.y, L"ver", T, AcrossAxis(T), {-l1 - 12 * h, column});
    Dim(P, nullptr, l3, L"hor", H, S, Lowered(I, 3 * h));
    Dim(P, nullptr, l2, L"hor", J, O, Raised(L, 2 * h));
    Dim(P, nullptr, l1, L"hor", apex, J, Raised(T, 7 * h));
    Dim(P, nullptr, R, L"align", A, apex, Along(T, phi - kQuarter, 5 * h));
    Dim(P, nullptr, b, L"align", A, z->smallPitch, Along(T, phi - kQuarter, 2 * h));
    Dim(P, nullptr, T.x + l1, L"hor", AcrossAxis(T), AcrossAxis(J), Lowered(AcrossAxis(T), 5 * h));
    ConeAngleDims(P, *z, delta, deltaA, deltaF, h);
}
