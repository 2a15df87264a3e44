// The two segment-line patterns laid as line pieces along a direction, free of the host:
// the underline ("下滑线"), equal dashes and gaps of length d, and the dot-dash
// ("点画线"), a dash l, a gap d, a dot d and a gap d (period l + 3d).
//
// One run goes from an origin o along the unit direction u for a run length R and ends at
// a point z: its whole steps, then one closing piece to z. A run with no whole step is
// one piece from o to z; a run of length 0 or less has no pieces.
#pragma once

#include <cstddef>
#include <vector>

#include "ge/point3d.h"
#include "ge/vector3d.h"

enum class SegmentPattern { Underline = 0, DotDash = 1 };

struct PatternPiece {
    AcGePoint3d start;
    AcGePoint3d end;
};

// The most lines one drawing may make.
constexpr size_t kMaxSegmentLines = 100000;

// Whether the spacings give a step: d > 0, and for the dot-dash l >= 0 (so its period
// is above 0).
bool SegmentSpacingsUsable(SegmentPattern pattern, double d, double l);
// The pieces a run of length R makes; 0 for R <= 0. The spacings must be usable. Gives
// kMaxSegmentLines + 1 for anything beyond kMaxSegmentLines.
size_t SegmentRunPieceCount(SegmentPattern pattern, double runLength, double d, double l);
// Appends the pieces of one run (the spacings usable, the count within the limit).
void LaySegmentRun(SegmentPattern pattern, const AcGePoint3d& origin, const AcGeVector3d& u, double runLength,
                   const AcGePoint3d& end, double d, double l, std::vector<PatternPiece>& pieces);
