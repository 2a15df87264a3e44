// Editing operations of the built-in curves: split at parameters, extend to a parameter
// and offset by a distance (lines, arcs, circles and lightweight polylines).
#include <algorithm>
#include <cmath>

#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

namespace {

// Sorted parameters inside (from, to), without repeats.
std::vector<double> innerParams(const AcGeDoubleArray& params, double from, double to) {
    std::vector<double> out;
    // The bounds are exclusive with a margin of 1e-9. A cut on an end of the curve is dropped,
    // because it would make a piece of no length.
    for (int i = 0; i < params.length(); ++i)
        if (params[i] > from + 1e-9 && params[i] < to - 1e-9) out.push_back(params[i]);
    std::sort(out.begin(), out.end());
    // This removes only neighbours, so it relies on the sort above. Of values closer than 1e-9 the
    // first is kept: 7, 3, 3, 20 between 0 and 10 gives 3, 7.
    out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), out.end());
    return out;
}

}  // namespace

// Line: parameters are distances from the start.

Acad::ErrorStatus AcDbLine::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
    assertReadEnabled();
    const double length = m_start.distanceTo(m_end);
    if (length == 0.0) return Acad::eDegenerateGeometry;
    std::vector<double> cuts = innerParams(params, 0.0, length);
    // With both ends added, each neighbouring pair of cuts bounds one piece. If no parameter falls
    // inside, the result is one piece as long as the whole line.
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(length);
    // A unit vector, so a parameter can be used directly as a distance. The length check above
    // keeps this from dividing by zero.
    const AcGeVector3d dir = (m_end - m_start) / length;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        auto* piece = new AcDbLine(m_start + dir * cuts[i], m_start + dir * cuts[i + 1]);
        // Thickness and normal belong to the line and not to the properties shared by all
        // entities, so they are set separately.
        piece->setPropertiesFrom(this);
        piece->setThickness(m_thickness);
        piece->setNormal(m_normal);
        // The caller owns the pieces. They are appended in order from start to end, and whatever
        // the array already held stays in front.
        curveSegments.append(piece);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(double newParam) {
    const double length = m_start.distanceTo(m_end);
    // Without a length there is no direction to extend in.
    if (length == 0.0) return Acad::eDegenerateGeometry;
    assertWriteEnabled();
    const AcGeVector3d dir = (m_end - m_start) / length;
    // A negative parameter moves the start backwards, one above the length moves the end forwards,
    // and a value from 0 to the length is refused. On a line from 0 to 10, 12 puts the end at 12
    // and -2 puts the start at -2. Moving the start also moves parameter 0, so parameters taken
    // earlier no longer fit.
    if (newParam < 0.0) m_start = m_start + dir * newParam;
    else if (newParam > length) m_end = m_start + dir * newParam;
    else return Acad::eInvalidInput;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    assertReadEnabled();
    const AcGeVector3d dir = m_end - m_start;
    if (dir.isZeroLength()) return Acad::eDegenerateGeometry;
    // Normal cross direction points to the left seen from the tip of the normal. With normal Z and
    // direction X that is +Y, so a distance of 2 raises the line to y = 2 and a negative distance
    // moves it to the right.
    const AcGeVector3d left = m_normal.crossProduct(dir).normal() * offsetDist;
    auto* copy = new AcDbLine(m_start + left, m_end + left);
    copy->setPropertiesFrom(this);
    copy->setNormal(m_normal);
    offsetCurves.append(copy);
    return Acad::eOk;
}

// Arc: parameters are angles.

Acad::ErrorStatus AcDbArc::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
    assertReadEnabled();
    const double start = curvegeom::normalizeAngle(m_startAngle);
    // The end is counted on from the start and may pass two pi. From 270 to 90 degrees the range
    // becomes 270 to 450, so that it always rises.
    const double end = start + curvegeom::sweepAngle(m_startAngle, m_endAngle);
    AcGeDoubleArray unwrapped;
    for (int i = 0; i < params.length(); ++i) {
        double t = curvegeom::normalizeAngle(params[i]);
        // Angles below the start are lifted by one turn into the same range. For the arc from 270
        // to 90 degrees, a cut at 0 becomes 360 and lies inside. Angles off the arc end up beyond
        // its end and are dropped by the filter.
        if (t < start) t += curvegeom::kTwoPi;
        unwrapped.append(t);
    }
    std::vector<double> cuts = innerParams(unwrapped, start, end);
    cuts.insert(cuts.begin(), start);
    cuts.push_back(end);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // The cuts may still be above two pi here. Their difference is the sweep of the piece, and
        // they rise, so each piece runs the same way round as the arc.
        auto* piece = new AcDbArc(center(), m_normal, m_radius, cuts[i], cuts[i + 1]);
        piece->setPropertiesFrom(this);
        piece->setThickness(m_thickness);
        curveSegments.append(piece);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(double newParam) {
    assertWriteEnabled();
    // The new angle lengthens the arc at the end it is nearer to, going round.
    const double t = curvegeom::normalizeAngle(newParam);
    // Both distances are measured counter-clockwise and normalised: from the end on to the new
    // angle, and from the new angle on to the start. For an arc from 0 to 90 degrees, 135 is 45
    // past the end but 225 before the start, so the end moves. For an angle of -14 degrees the
    // distances are 256 and 14, so the start moves.
    const double beyondEnd = curvegeom::normalizeAngle(t - m_endAngle);
    const double beforeStart = curvegeom::normalizeAngle(m_startAngle - t);
    // On a tie the end is moved.
    if (beyondEnd <= beforeStart) m_endAngle = t;
    else m_startAngle = t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    assertReadEnabled();
    // A positive distance grows the arc and a negative one shrinks it, whatever side is left. A
    // radius of zero or less is refused before anything is allocated, and the output array stays
    // as it was.
    if (m_radius + offsetDist <= 0.0) return Acad::eInvalidOffset;
    auto* copy = new AcDbArc(center(), m_normal, m_radius + offsetDist, m_startAngle, m_endAngle);
    copy->setPropertiesFrom(this);
    offsetCurves.append(copy);
    return Acad::eOk;
}

// Circle: at least two angles cut it into arcs.

Acad::ErrorStatus AcDbCircle::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
    assertReadEnabled();
    std::vector<double> cuts;
    for (int i = 0; i < params.length(); ++i) cuts.push_back(curvegeom::normalizeAngle(params[i]));
    // Sorted angles make neighbours in the list neighbours on the circle, which the pairing below
    // depends on.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), cuts.end());
    // A circle has no ends to add, so the cuts alone bound the pieces. A single one would give an
    // arc that starts and ends at the same angle.
    if (cuts.size() < 2) return Acad::eInvalidInput;
    for (size_t i = 0; i < cuts.size(); ++i) {
        // The modulo joins the last cut to the first, so that piece runs through 0 degrees. Cuts
        // at 0 and 180 give the arcs 0 to 180 and 180 to 0, as many pieces as cuts.
        auto* piece = new AcDbArc(center(), m_normal, m_radius, cuts[i], cuts[(i + 1) % cuts.size()]);
        piece->setPropertiesFrom(this);
        curveSegments.append(piece);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    assertReadEnabled();
    // The same sign rule as for the arc: a radius of 2 with a distance of -3 would give -1 and is
    // refused.
    if (m_radius + offsetDist <= 0.0) return Acad::eInvalidOffset;
    auto* copy = new AcDbCircle(center(), m_normal, m_radius + offsetDist);
    copy->setPropertiesFrom(this);
    offsetCurves.append(copy);
    return Acad::eOk;
}

// Ellipse: parameters are the ellipse's own angles; a closed one needs two of them, an
// elliptical arc is cut inside its sweep.

Acad::ErrorStatus AcDbEllipse::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
    assertReadEnabled();
    if (isNull()) return Acad::eDegenerateGeometry;
    std::vector<double> cuts;
    if (isClosed()) {
        for (int i = 0; i < params.length(); ++i) cuts.push_back(curvegeom::normalizeAngle(params[i]));
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                   cuts.end());
        if (cuts.size() < 2) return Acad::eInvalidInput;
        // The first cut is repeated one turn later, so the loop below can treat the closed case
        // like an open one. Cuts at 1 and 3 become 1, 3 and 7.28, which gives the pieces 1 to 3
        // and 3 to 7.28.
        cuts.push_back(cuts.front() + curvegeom::kTwoPi);
    } else {
        AcGeDoubleArray unwrapped;
        for (int i = 0; i < params.length(); ++i) {
            // The start parameter is used as stored and not normalised, so the angle is raised by
            // as many turns as it takes to reach it.
            double t = curvegeom::normalizeAngle(params[i]);
            while (t < m_startParam) t += curvegeom::kTwoPi;
            unwrapped.append(t);
        }
        cuts = innerParams(unwrapped, m_startParam, m_endParam);
        cuts.insert(cuts.begin(), m_startParam);
        cuts.push_back(m_endParam);
    }
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        auto* piece = new AcDbEllipse();
        // The geometry is copied member by member, which works on another object because it is of
        // the same class.
        piece->m_center = m_center;
        piece->m_majorAxis = m_majorAxis;
        piece->m_normal = m_normal;
        piece->m_ratio = m_ratio;
        piece->m_startParam = curvegeom::normalizeAngle(cuts[i]);
        // The end is built from the normalised start plus the span, not normalised by itself. The
        // piece keeps its sweep, though its end may lie above two pi, as for 3 to 7.28.
        piece->m_endParam = piece->m_startParam + (cuts[i + 1] - cuts[i]);
        piece->setPropertiesFrom(this);
        curveSegments.append(piece);
    }
    return Acad::eOk;
}

// Lightweight polyline: parameters are vertex indexes plus the fraction along a segment.

Acad::ErrorStatus AcDbPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
    assertReadEnabled();
    const size_t n = m_vertices.size();
    // A closed polyline has one more segment, from the last vertex back to the first. Fewer than
    // two vertices give none.
    const size_t segments = n < 2 ? 0 : (isClosed() ? n : n - 1);
    if (segments == 0) return Acad::eDegenerateGeometry;
    std::vector<double> cuts = innerParams(params, 0.0, static_cast<double>(segments));
    // Vertex 0 is always a boundary. A closed polyline with one inner cut therefore gives two open
    // pieces and not one that runs through its start.
    cuts.insert(cuts.begin(), 0.0);
    cuts.push_back(static_cast<double>(segments));
    // The vertex at a parameter and the bulge of the part of its segment from there.
    auto vertexAt = [&](double param, double until) {
        // The whole part of the parameter picks the segment. The clamp keeps a parameter equal to
        // the segment count on the last segment with fraction 1, instead of an index past it.
        const size_t i = std::min(static_cast<size_t>(std::floor(param)), segments - 1);
        const double f = param - static_cast<double>(i);
        const Vertex& a = m_vertices[i];
        const Vertex& b = m_vertices[(i + 1) % n];
        // The segment is built flat at z = 0 with the Z axis as normal, so the points stay in the
        // polyline's own plane coordinates.
        const curvegeom::CurvePiece piece = curvegeom::bulgeSegment(a.point, b.point, a.bulge, 0.0, AcGeVector3d::kZAxis);
        AcGePoint2d p = a.point;
        // At fraction 0 the stored vertex point is used as it is, so original vertices pass
        // through without rounding.
        if (f > 0.0) {
            const AcGePoint3d q = piece.isLine() ? piece.start + (piece.end - piece.start) * f
                                                 : piece.pointAtParam(piece.startParam + f * (piece.endParam - piece.startParam));
            p.set(q.x, q.y);
        }
        // The part ends at the next cut or at the end of this segment, whichever comes first.
        const double to = std::min(until, static_cast<double>(i + 1));
        const double sweep = 4.0 * std::atan(a.bulge);
        // A bulge is the tangent of a quarter of the sweep, so a part gets the tangent of a
        // quarter of its share. Half of a half circle (bulge 1, sweep pi) gives tan(pi / 8), about
        // 0.414. Widths are interpolated along the segment: from 0 to 2, a cut in the middle gives
        // 1.
        Vertex v{p, std::tan(sweep * (to - param) / 4.0), a.startWidth + (a.endWidth - a.startWidth) * f,
                 a.startWidth + (a.endWidth - a.startWidth) * (to - static_cast<double>(i))};
        return v;
    };
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        auto* piece = new AcDbPolyline();
        piece->setPropertiesFrom(this);
        piece->setElevation(m_elevation);
        piece->setNormal(m_normal);
        piece->setThickness(m_thickness);
        double param = cuts[k];
        unsigned int index = 0;
        // The last point is left for the code after the loop. The margin keeps rounding from
        // adding a vertex on top of it.
        while (param < cuts[k + 1] - 1e-9) {
            const Vertex v = vertexAt(param, cuts[k + 1]);
            piece->addVertexAt(index++, v.point, v.bulge, v.startWidth, v.endWidth);
            // Goes on to the next vertex or to the cut if that is nearer. From 1.5 with a cut at
            // 3, the vertices are taken at 1.5 and 2, and the loop ends at 3.
            param = std::min(std::floor(param + 1e-9) + 1.0, cuts[k + 1]);
        }
        AcGePoint3d endPoint;
        curveparams::pointAtParam(curvePieces(), curveparams::ParamKind::Index, cuts[k + 1], endPoint);
        // The curve pieces give the end point in world coordinates, while vertices are stored in
        // the plane of the normal, so it has to be converted back.
        const AcGePoint3d ocs = entitysupport::toOcs(endPoint, m_normal);
        piece->addVertexAt(index, AcGePoint2d(ocs.x, ocs.y));
        curveSegments.append(piece);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    assertReadEnabled();
    const size_t n = m_vertices.size();
    if (n < 2) return Acad::eDegenerateGeometry;
    const bool closed = isClosed();
    const size_t segments = closed ? n : n - 1;
    // Each segment moved to its left: lines sideways, arcs to a concentric arc.
    struct Moved {
        // The ends after the move but before trimming to the neighbours. The centre, radius and
        // direction count only when the segment is an arc.
        AcGePoint2d a, b;
        bool arc = false;
        AcGePoint2d center;
        double radius = 0.0;
        bool clockwise = false;
        size_t vertex = 0;  // the original vertex the segment starts at
    };
    std::vector<Moved> moved;
    for (size_t i = 0; i < segments; ++i) {
        const Vertex& va = m_vertices[i];
        const AcGePoint2d& a = va.point;
        const AcGePoint2d& b = m_vertices[(i + 1) % n].point;
        // Repeated points have no direction and are skipped. From here on, positions in the moved
        // list may differ from vertex numbers, so each entry remembers its vertex.
        if (a.isEqualTo(b)) continue;
        Moved m;
        m.vertex = i;
        if (std::fabs(va.bulge) > 1e-12) {
            const curvegeom::BulgeArc arc = curvegeom::bulgeToArc(a, b, va.bulge);
            // Left of the way round is towards the centre for a counter-clockwise arc.
            const double radius = arc.clockwise ? arc.radius + offsetDist : arc.radius - offsetDist;
            // One arc that would shrink to nothing refuses the whole offset. The copy is made only
            // at the end, so nothing has been allocated or appended yet. A half circle of radius 2
            // allows a distance of 1 but not 3.
            if (radius <= 1e-12) return Acad::eInvalidOffset;
            m.arc = true;
            m.center = arc.center;
            m.radius = radius;
            m.clockwise = arc.clockwise;
            // Scaling from the centre keeps the angles of both ends, so the moved arc has the same
            // sweep as the old one.
            m.a = arc.center + (a - arc.center) * (radius / arc.radius);
            m.b = arc.center + (b - arc.center) * (radius / arc.radius);
        } else {
            const AcGeVector2d d = b - a;
            // The direction turned by 90 degrees and scaled to the distance. For (10, 0) and a
            // distance of 1 this is (0, 10) times 0.1, or (0, 1).
            const AcGeVector2d left = AcGeVector2d(-d.y, d.x) * (offsetDist / d.length());
            m.a = a + left;
            m.b = b + left;
        }
        moved.push_back(m);
    }
    if (moved.empty()) return Acad::eDegenerateGeometry;
    auto piece = [](const Moved& m) {
        if (!m.arc) return curvegeom::CurvePiece::line(AcGePoint3d(m.a.x, m.a.y, 0), AcGePoint3d(m.b.x, m.b.y, 0));
        // The full circle is used and not just the arc, because the crossing may lie beyond the
        // arc's own ends.
        return curvegeom::CurvePiece::fullCircle(AcGePoint3d(m.center.x, m.center.y, 0), m.radius, AcGeVector3d::kZAxis);
    };
    // Where two neighbours meet: the crossing of their lines or circles nearest the
    // original vertex; none when they do not cross (the gap is bridged by a straight).
    auto join = [&](const Moved& s, const Moved& t, AcGePoint2d& p) {
        const AcGePoint2d& corner = m_vertices[t.vertex].point;
        bool found = false;
        double best = 0.0;
        // A line and a circle can cross twice, so the crossing nearest the corner decides. The
        // other one would lead the outline round the wrong side.
        for (const AcGePoint3d& q : curvegeom::intersect(piece(s), true, piece(t), true)) {
            const double dist = corner.distanceTo(AcGePoint2d(q.x, q.y));
            if (!found || dist < best) {
                best = dist;
                p.set(q.x, q.y);
                found = true;
            }
        }
        return found;
    };
    // The output as points with the bulge of the segment that starts there.
    std::vector<std::pair<AcGePoint2d, double>> out;
    std::vector<AcGePoint2d> starts(moved.size()), ends(moved.size());
    std::vector<bool> bridged(moved.size(), false);
    for (size_t i = 0; i < moved.size(); ++i) {
        starts[i] = moved[i].a;
        ends[i] = moved[i].b;
    }
    for (size_t i = 0; i < moved.size(); ++i) {
        // The first segment of an open polyline has no predecessor, so its start stays where the
        // move put it.
        if (!closed && i == 0) continue;
        const size_t prev = (i + moved.size() - 1) % moved.size();
        AcGePoint2d p;
        // The crossing is computed from the untrimmed segments, so the order in which corners are
        // handled does not change the result. The point becomes both the end of one segment and
        // the start of the next, which leaves no gap.
        if (join(moved[prev], moved[i], p)) {
            ends[prev] = p;
            starts[i] = p;
        } else {
            // Both ends keep their moved positions, and the output loop fills the gap between
            // them.
            bridged[i] = true;
        }
    }
    auto bulgeOf = [](const Moved& m, const AcGePoint2d& from, const AcGePoint2d& to) {
        if (!m.arc) return 0.0;
        // Trimming has changed where an arc starts and ends, so its bulge is worked out anew from
        // the angles of the new ends.
        const double a0 = std::atan2(from.y - m.center.y, from.x - m.center.x);
        const double a1 = std::atan2(to.y - m.center.y, to.x - m.center.x);
        // Measured in the direction of travel, which gives a sweep that is not negative. From (10,
        // 1) to (10, 3) around (10, 2), counter-clockwise, it is pi, so the bulge is tan(pi / 4) =
        // 1. The sign added below marks the clockwise case.
        const double sweep = m.clockwise ? curvegeom::normalizeAngle(a0 - a1) : curvegeom::normalizeAngle(a1 - a0);
        return (m.clockwise ? -1.0 : 1.0) * std::tan(sweep / 4.0);
    };
    for (size_t i = 0; i < moved.size(); ++i) {
        if (bridged[i]) {
            const size_t prev = (i + moved.size() - 1) % moved.size();
            out.push_back({ends[prev], 0.0});  // a straight across the gap
        }
        out.push_back({starts[i], bulgeOf(moved[i], starts[i], ends[i])});
    }
    // Each entry so far is only the start of a segment, so an open polyline still needs its last
    // end point. A closed one gets its last segment from the closed flag.
    if (!closed) out.push_back({ends.back(), 0.0});
    else if (bridged[0]) {
        // The gap before the first segment closes the loop: move its straight to the end.
        out.push_back(out.front());
        // The loop keeps its shape. Only its first vertex changes, so that it again begins with
        // the first moved segment.
        out.erase(out.begin());
    }
    auto* copy = new AcDbPolyline();
    copy->setPropertiesFrom(this);
    copy->setElevation(m_elevation);
    copy->setNormal(m_normal);
    copy->setClosed(closed);
    for (size_t i = 0; i < out.size(); ++i) copy->addVertexAt(static_cast<unsigned int>(i), out[i].first, out[i].second);
    offsetCurves.append(copy);
    return Acad::eOk;
}
