// Segment shapes of lightweight polylines (see pline_shapes.h).
#include "gi/pline_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gi {
namespace {

// Bands of arc segments are outlined in steps of at most five degrees.
constexpr double kBandStep = std::numbers::pi / 36.0;

AcGePoint2d polar(const AcGePoint2d& centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// The caller must pass two distinct ends: the chord length divides both direction vectors below,
// so a zero chord would give no usable direction.
PlineShape segmentShape(const PlineVertex& a, const AcGePoint2d& b) {
    PlineShape shape;
    shape.start = a.point;
    shape.end = b;
    const double chord = a.point.distanceTo(b);
    // A width at one end is enough, so a segment tapering to a point is still a band.
    const bool wide = a.startWidth > 0.0 || a.endWidth > 0.0;
    if (a.bulge == 0.0) {
        if (!wide)
            return shape;
        shape.kind = PlineShape::Kind::Band;
        const AcGeVector2d along = (b - a.point) / chord;
        const AcGeVector2d left(-along.y, along.x);
        // Down the left side, then back along the right, so the four corners form one loop that
        // doesn't cross itself.
        shape.outline = {a.point + left * (a.startWidth / 2), b + left * (a.endWidth / 2),
                         b - left * (a.endWidth / 2), a.point - left * (a.startWidth / 2)};
        return shape;
    }
    const double sweep = 4.0 * std::atan(a.bulge);
    const AcGePoint2d middle((a.point.x + b.x) / 2, (a.point.y + b.y) / 2);
    const AcGeVector2d left(-(b.y - a.point.y) / chord, (b.x - a.point.x) / chord);
    // The tangent carries the sign of the sweep, and turns negative again past a half turn, which
    // puts the centre on the correct side. From (10, 0) to (20, 10) with a quarter turn, the
    // middle (15, 5) moves 7.07 to the left, giving (10, 10).
    shape.centre = middle + left * (chord / 2 / std::tan(sweep / 2));
    shape.radius = chord / 2 / std::fabs(std::sin(sweep / 2));
    shape.sweep = sweep;
    if (!wide) {
        shape.kind = PlineShape::Kind::Arc;
        return shape;
    }
    shape.kind = PlineShape::Kind::Band;
    const double startAngle = std::atan2(a.point.y - shape.centre.y, a.point.x - shape.centre.x);
    // A 12 degree sweep takes 3 steps; tiny sweeps still get 2, so the band keeps a point between
    // its ends.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / kBandStep)));
    std::vector<AcGePoint2d> inner;
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        const double halfWidth = (a.startWidth + (a.endWidth - a.startWidth) * f) / 2;
        const double angle = startAngle + sweep * f;
        shape.outline.push_back(polar(shape.centre, shape.radius + halfWidth, angle));
        // Where half the width exceeds the radius, the inner edge collapses onto the centre
        // instead of crossing to the far side.
        inner.push_back(polar(shape.centre, std::max(0.0, shape.radius - halfWidth), angle));
    }
    shape.outline.insert(shape.outline.end(), inner.rbegin(), inner.rend());
    return shape;
}

}  // namespace

std::vector<PlineShape> plineShapes(const std::vector<PlineVertex>& vertices, bool closed, unsigned fromIndex,
                                    unsigned numSegs) {
    std::vector<PlineShape> shapes;
    const size_t n = vertices.size();
    const size_t segments = n < 2 ? 0 : (closed ? n : n - 1);
    if (fromIndex >= segments)
        return shapes;
    const size_t last = numSegs == 0 ? segments : std::min<size_t>(segments, fromIndex + numSegs);
    for (size_t i = fromIndex; i < last; ++i) {
        const PlineVertex& a = vertices[i];
        const AcGePoint2d& b = vertices[(i + 1) % n].point;
        // A skipped segment still counts towards numSegs, so a range can return fewer shapes than
        // asked for.
        if (a.point.isEqualTo(b))
            continue;
        shapes.push_back(segmentShape(a, b));
    }
    return shapes;
}

}  // namespace gi
