// Laying out the runs of the segment-line patterns.
#include "partlist/dialogs/segment_pattern.h"

#include <cmath>

namespace {

// The number of whole steps in a run.
double WholeSteps(double runLength, double step) { return std::floor(runLength / step); }

}  // namespace

bool SegmentSpacingsUsable(SegmentPattern pattern, double d, double l) {
    if (!(d > 0) || !std::isfinite(d)) return false;
    if (pattern == SegmentPattern::Underline) return true;
    return l >= 0 && std::isfinite(l) && l + 3 * d > 0;
}

size_t SegmentRunPieceCount(SegmentPattern pattern, double runLength, double d, double l) {
    if (!(runLength > 0)) return 0;
    const double step = pattern == SegmentPattern::Underline ? d : l + 3 * d;
    const double k = WholeSteps(runLength, step);
    // Underline: a dash for every even step, then the closing piece; dot-dash: a dash and
    // a dot for every step, then the closing piece.
    const double count = pattern == SegmentPattern::Underline ? std::ceil(k / 2) + 1 : 2 * k + 1;
    if (!std::isfinite(count) || count > static_cast<double>(kMaxSegmentLines)) return kMaxSegmentLines + 1;
    return static_cast<size_t>(count);
}

void LaySegmentRun(SegmentPattern pattern, const AcGePoint3d& origin, const AcGeVector3d& u, double runLength,
                   const AcGePoint3d& end, double d, double l, std::vector<PatternPiece>& pieces) {
    if (!(runLength > 0)) return;
    auto at = [&](double distance) { return origin + u * distance; };
    if (pattern == SegmentPattern::Underline) {
        const long k = static_cast<long>(WholeSteps(runLength, d));
        if (k == 0) {
            pieces.push_back({origin, end});
            return;
        }
        for (long i = 0; i < k; i += 2) pieces.push_back({at(i * d), at((i + 1) * d)});
        // From the start of the last whole step to the end: it lengthens the last dash, or
        // fills the last gap and joins the dash before it.
        pieces.push_back({at((k - 1) * d), end});
        return;
    }
    const double period = l + 3 * d;
    const long k = static_cast<long>(WholeSteps(runLength, period));
    for (long j = 0; j < k; ++j) {
        pieces.push_back({at(j * period), at(j * period + l)});
        pieces.push_back({at(j * period + l + d), at(j * period + l + 2 * d)});
    }
    pieces.push_back({at(k * period), end});
}
