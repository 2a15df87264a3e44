// Outlines, extents and plan-view picking of recorded primitives.
#include "gi/primitive_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "gi/text_metrics.h"

namespace gi {
namespace {

// Measures recorded primitives in world coordinates: their outlines, their extents and how far a
// plan point lies from them. primitiveOutlines turns a primitive into point chains, planDistance
// measures a point against those chains in XY, and pickPrimitive keeps the nearest result. Extents
// take another path, working from the stored points and the exact peaks of an arc, so they do not
// depend on the arc step. planDistanceBound repeats none of the outline work but must never exceed
// planDistance, so a change to what an outline covers has to be matched there. The functions share
// no state.
double segmentDistance2d(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment with no length in XY leaves t at 0, which measures to a. Otherwise t is the foot
    // of the perpendicular, and the clamp moves it to the nearer end: for p (12, 3) and a segment
    // from (0, 0) to (10, 0), t is 1.2, becomes 1, and the distance is hypot(2, 3).
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double lineDistance2d(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b, bool ray) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Two points that differ only in z project to a single plan point, and dividing by len2 would
    // fail.
    if (len2 == 0.0)
        return std::hypot(p.x - a.x, p.y - a.y);
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    // Behind the base point a ray is as far away as the base itself; an xline keeps the negative
    // t.
    if (ray)
        t = std::max(t, 0.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double chainDistance2d(const AcGePoint3d& p, const OutlineChain& chain) {
    const auto& pts = chain.points;
    // Infinity loses every std::min in planDistance, so an empty chain never decides the result.
    if (pts.empty())
        return std::numeric_limits<double>::infinity();
    if (pts.size() == 1)
        return std::hypot(p.x - pts[0].x, p.y - pts[0].y);
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        best = std::min(best, segmentDistance2d(p, pts[i], pts[i + 1]));
    // A closed chain does not repeat its first point, so its last edge has to be measured
    // separately.
    if (chain.closed)
        best = std::min(best, segmentDistance2d(p, pts.back(), pts.front()));
    return best;
}

// Even-odd crossing count over closed chains in the XY plane.
bool insideChains2d(const AcGePoint3d& p, const std::vector<OutlineChain>& chains) {
    // One flag is shared by all chains, so a point inside a face and also inside its hole is
    // flipped twice and ends up outside.
    bool inside = false;
    for (const OutlineChain& chain : chains) {
        const auto& pts = chain.points;
        // Starting j at the last point tests the closing edge first. For an empty chain the
        // subtraction wraps round, but the loop body never runs.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            // The strict comparison on both ends counts a vertex at exactly p.y as not above, so
            // two edges passing through it give one crossing. It also skips horizontal edges,
            // which keeps the divisor from being zero.
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
    }
    return inside;
}

bool isArea(const RecordedPrimitive& p) {
    if (p.kind == PrimitiveKind::Text)
        return true;
    if (p.traits.fillType != kAcGiFillAlways)
        return false;
    return p.kind == PrimitiveKind::Polygon || p.kind == PrimitiveKind::Shell ||
           p.kind == PrimitiveKind::Arc;
}

// Chain pieces for an arc of `sweep` radians: one per step, at least 4, and no more than a
// full turn at the finest step needs (a sweep read from a file may be huge, or not a number).
int arcStepCount(double sweep, double arcStep) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    constexpr double kFinestStep = kTurn / 4096;
    // The comparison is false for a NaN sweep, which then counts as 0 and gets the minimum of 4
    // pieces.
    const double turned = sweep >= 0.0 ? std::min(sweep, kTurn) : 0.0;
    // The floor on the step keeps a zero arcStep from dividing to infinity and caps the count at
    // 4096.
    return std::max(4, static_cast<int>(std::ceil(turned / std::max(arcStep, kFinestStep))));
}

}  // namespace

// Only ever widens the box, which has no empty state, so the first point must seed both corners as
// primitiveExtents does.
void WorldExtents::add(const AcGePoint3d& p) {
    min.set(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max.set(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
}

AcGePoint3d arcPointAt(const RecordedPrimitive& arc, double t) {
    return arc.origin + arc.xAxis * std::cos(t) + arc.yAxis * std::sin(t);
}

std::optional<std::vector<AcGePoint3d>> textBoxCorners(const RecordedPrimitive& text) {
    const TextMeasure m = measureText(text.text, text.height, text.widthFactor, text.raw);
    // Only a text with neither width nor height has no box; a control code alone, such as %%u, is
    // one case.
    if (m.height == 0.0 && m.width == 0.0)
        return std::nullopt;
    // The measures are in the text's own units; the axes carry the model transform's scale, turn
    // and mirroring.
    const AcGeVector3d u = text.xAxis * m.width;
    const AcGeVector3d v = text.yAxis * m.height;
    return std::vector<AcGePoint3d>{text.origin, text.origin + u, text.origin + u + v, text.origin + v};
}

std::vector<OutlineChain> primitiveOutlines(const RecordedPrimitive& p, double arcStep) {
    std::vector<OutlineChain> chains;
    switch (p.kind) {
    case PrimitiveKind::Polyline:
        chains.push_back({p.points, false});
        break;
    case PrimitiveKind::Polygon:
        chains.push_back({p.points, true});
        break;
    case PrimitiveKind::Arc: {
        OutlineChain chain;
        const bool full = p.isCircle();
        const int steps = arcStepCount(full ? 2.0 * std::numbers::pi : p.sweep, arcStep);
        // A full circle stops one point early because the next would fall on the first. An open
        // arc needs both ends, so 90 pieces take 91 points.
        for (int i = 0; i < (full ? steps : steps + 1); ++i)
            chain.points.push_back(arcPointAt(p, p.sweep * i / steps));
        if (full) {
            chain.closed = true;
        } else if (p.arcType == kAcGiArcSector) {
            // With the centre after the arc's end, the last two edges are the sector's radii; for
            // a chord the closing edge alone is enough.
            chain.points.push_back(p.origin);
            chain.closed = true;
        } else if (p.arcType == kAcGiArcChord) {
            chain.closed = true;
        }
        chains.push_back(std::move(chain));
        break;
    }
    case PrimitiveKind::Shell:
        // Walks count, indices, count, indices: {4,0,1,2,3,-3,4,5,6} puts i at 0, 5 and then 9.
        // Counts and indices are used unchecked, relying on the checks RecordingGeometry::shell
        // makes before it records a list. The sign marking a hole is dropped.
        for (size_t i = 0; i < p.faceList.size();) {
            const int n = std::abs(p.faceList[i]);
            OutlineChain chain;
            chain.closed = true;
            for (int k = 1; k <= n; ++k)
                chain.points.push_back(p.points[p.faceList[i + k]]);
            chains.push_back(std::move(chain));
            i += 1 + n;
        }
        break;
    case PrimitiveKind::Text:
        if (auto corners = textBoxCorners(p))
            chains.push_back({*corners, true});
        break;
    case PrimitiveKind::Xline:
    case PrimitiveKind::Ray:
        break;
    }
    return chains;
}

std::optional<WorldExtents> primitiveExtents(const RecordedPrimitive& p) {
    std::optional<WorldExtents> e;
    auto add = [&e](const AcGePoint3d& pt) {
        if (e)
            e->add(pt);
        else
            e = WorldExtents{pt, pt};
    };
    switch (p.kind) {
    case PrimitiveKind::Polyline:
    case PrimitiveKind::Polygon:
    case PrimitiveKind::Shell:
        for (const AcGePoint3d& pt : p.points)
            add(pt);
        break;
    case PrimitiveKind::Arc: {
        add(arcPointAt(p, 0.0));
        add(arcPointAt(p, p.sweep));
        if (p.arcType == kAcGiArcSector && !p.isCircle())
            add(p.origin);
        // Each coordinate peaks where its derivative -X sin t + Y cos t vanishes.
        for (int axis = 0; axis < 3; ++axis) {
            // This angle and the one opposite are the coordinate's maximum and minimum. For a
            // radius 10 arc from -45 to +45 degrees, x peaks at t = 45 degrees, inside the sweep
            // of 90, while 225 is dropped.
            const double base = std::atan2(p.yAxis[axis], p.xAxis[axis]);
            for (double t : {base, base + std::numbers::pi}) {
                // atan2 can be negative, but the sweep runs up from 0, so t is brought into one
                // positive turn before the comparison.
                t = std::fmod(t, 2.0 * std::numbers::pi);
                if (t < 0.0)
                    t += 2.0 * std::numbers::pi;
                if (t <= p.sweep)
                    add(arcPointAt(p, t));
            }
        }
        break;
    }
    case PrimitiveKind::Text:
        if (auto corners = textBoxCorners(p))
            for (const AcGePoint3d& pt : *corners)
                add(pt);
        break;
    case PrimitiveKind::Xline:
    case PrimitiveKind::Ray:
        break;
    }
    return e;
}

std::optional<WorldExtents> recordExtents(const std::vector<RecordedPrimitive>& record) {
    std::optional<WorldExtents> all;
    for (const RecordedPrimitive& p : record) {
        if (auto e = primitiveExtents(p)) {
            if (all)
                all->add(*e);
            else
                all = e;
        }
    }
    return all;
}

double planDistance(const RecordedPrimitive& p, const AcGePoint3d& point) {
    // Must come before the outlines, which are empty for these kinds and would make them
    // infinitely far.
    if (p.kind == PrimitiveKind::Xline || p.kind == PrimitiveKind::Ray)
        return lineDistance2d(point, p.points[0], p.points[1], p.kind == PrimitiveKind::Ray);
    const std::vector<OutlineChain> chains = primitiveOutlines(p);
    if (chains.empty())
        return std::numeric_limits<double>::infinity();
    if (isArea(p)) {
        std::vector<OutlineChain> closed = chains;
        for (OutlineChain& c : closed)
            c.closed = true;
        if (insideChains2d(point, closed))
            return 0.0;
    }
    double best = std::numeric_limits<double>::infinity();
    for (const OutlineChain& chain : chains)
        best = std::min(best, chainDistance2d(point, chain));
    return best;
}

double planDistanceBound(const RecordedPrimitive& p, const AcGePoint3d& point) {
    switch (p.kind) {
    case PrimitiveKind::Polyline:
    case PrimitiveKind::Polygon:
    case PrimitiveKind::Shell: {
        // The outline's chains join these points only, so they stay within their box.
        if (p.points.empty())
            return std::numeric_limits<double>::infinity();
        double minX = p.points[0].x, maxX = minX, minY = p.points[0].y, maxY = minY;
        for (const AcGePoint3d& pt : p.points) {
            minX = std::min(minX, pt.x);
            maxX = std::max(maxX, pt.x);
            minY = std::min(minY, pt.y);
            maxY = std::max(maxY, pt.y);
        }
        // At most one of the two differences is positive: for a box from 20 to 30, x = 15 gives 5,
        // x = 34 gives 4 and x = 25 gives 0.
        const double dx = std::max(std::max(minX - point.x, 0.0), point.x - maxX);
        const double dy = std::max(std::max(minY - point.y, 0.0), point.y - maxY);
        return std::hypot(dx, dy);
    }
    case PrimitiveKind::Arc: {
        // Every point origin + cos t X + sin t Y (a sector's centre too) lies in the disc
        // of radius |X| + |Y| about the origin, and so does each chord between two of them.
        const double reach = std::hypot(p.xAxis.x, p.xAxis.y) + std::hypot(p.yAxis.x, p.yAxis.y);
        // A circle of radius 5 has a reach of 10, so from 50 away the bound is 40 against a true
        // distance of 45.
        return std::max(0.0, std::hypot(point.x - p.origin.x, point.y - p.origin.y) - reach);
    }
    case PrimitiveKind::Text: {
        // The box runs up to the width along X and the height along Y; no character of the
        // text model is wider than a wide one, and decoding never adds characters.
        const double width = static_cast<double>(p.text.size()) * kWideAdvance * std::abs(p.height * p.widthFactor);
        const double reach = width * std::hypot(p.xAxis.x, p.xAxis.y) + std::abs(p.height) * std::hypot(p.yAxis.x, p.yAxis.y);
        return std::max(0.0, std::hypot(point.x - p.origin.x, point.y - p.origin.y) - reach);
    }
    case PrimitiveKind::Xline:
    case PrimitiveKind::Ray:
        break;
    }
    // A bound of 0 means these kinds are never skipped on its account.
    return 0.0;
}

int pickPrimitive(const std::vector<RecordedPrimitive>& record, const AcGePoint3d& point,
                  double aperture) {
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < record.size(); ++i) {
        const double d = planDistance(record[i], point);
        // The strict comparison lets the earliest drawn primitive win a tie, and keeps one at
        // infinite distance from being picked under any aperture.
        if (d <= aperture && d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace gi
