// The geometry of developed panels, free of host calls: the strip developed at a fold
// edge (full kind with a set-in edge and corners, simple kind on the edge itself) and the
// three relief cuts where a centre line meets the unfolded and the fold edge.
#pragma once

#include <optional>
#include <vector>

#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// Crossing of the infinite lines through two segments; none for parallel ones.
std::optional<Point> LineCrossing(const Segment& a, const Segment& b);

// Full kind: the edge and its neighbours (one running into the edge's start, the other
// leaving from its end) set in by `deduction` to their left; the set-in outline is
// neighbour start to P, Q to the other neighbour's end and P to Q; the strip of `width`
// stands on the right of P-Q, shortened by `deduction` at both ends.
struct FullDevelopment {
    std::vector<Segment> setIn;  // A1-P, Q-B2, P-Q
    std::vector<Segment> strip;  // P''-P', Q''-Q', P''-Q''
};
std::optional<FullDevelopment> DevelopFull(const Segment& edge, const Segment& first, const Segment& second,
                                           double width, double deduction);
// Simple kind: F1-start, F2-end and F1-F2, F the edge's ends moved `width` to its right.
std::vector<Segment> DevelopSimple(const Segment& edge, double width);

// The edits of a relief cut: the centre line's end nearer to `trimNear` (its end point
// when both are as near) moves to `trimTo`; the unfolded edge keeps its start and ends
// at `edgeEnd`, a copy of it keeps its end and starts at `copyStart`; `drawn` are new lines.
struct ReliefCut {
    Point trimNear, trimTo;
    Point edgeEnd, copyStart;
    std::vector<Segment> drawn;
};
// A slot 10 wide from the unfolded edge to 2 short of the fold edge.
std::optional<ReliefCut> SlotCut(const Segment& centre, const Segment& unfolded, const Segment& fold);
// A V notch from the unfolded edge to where the centre line meets the fold edge.
std::optional<ReliefCut> NotchCut(const Segment& centre, const Segment& unfolded, const Segment& fold);
// The unfolded edge's stretch between two centre lines; both centre lines end on it.
struct GapCut {
    Point firstTrimTo, secondTrimTo;  // each centre line's end nearer to it moves there
    Point edgeEnd, copyStart;
};
std::optional<GapCut> GapBetween(const Segment& firstCentre, const Segment& secondCentre, const Segment& unfolded);

// The segment with the end nearer to `near` (the end point when both are as near) at `to`.
Segment WithNearerEndAt(const Segment& line, Point near, Point to);

}  // namespace curtainwall
