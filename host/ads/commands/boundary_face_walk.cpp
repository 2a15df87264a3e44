// The face walk of a BOUNDARY pick: a ray from the point, the pieces it meets in order,
// and the walk of each outline met, with each piece's split places worked out once.
#include "ads/commands/boundary_face_walk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace planegeom {

namespace {

// The ray's direction: a slope no drawing's lines are likely to run along.
constexpr double kRayAngle = 0.6180339887498949;
// Outlines the ray may pass before the walk gives up (many islands in a row).
constexpr size_t kMostOutlines = 4096;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// A piece leaving a point: forward (towards its end) or back, from a place along it.
struct Leaving {
    size_t piece;
    double at;
    bool forward;
};

// A part of a piece between two neighbouring split places, in the way it is walked.
struct HalfEdge {
    size_t piece;
    size_t from;  // the split place it starts at
    bool forward;
    bool operator==(const HalfEdge&) const = default;
};

class FaceWalker {
public:
    FaceWalker(const std::vector<BoundarySegment>& pieces, const std::vector<Box>& boxes, const BoxIndex& index,
               const AcGePoint2d& point, double tolerance)
        : m_pieces(pieces), m_boxes(boxes), m_index(index), m_point(point), m_tolerance(tolerance),
          m_direction(std::cos(kRayAngle), std::sin(kRayAngle)) {
        const Box& all = index.bounds();
        for (const AcGePoint2d& corner : {AcGePoint2d(all.minX, all.minY), AcGePoint2d(all.maxX, all.minY),
                                          AcGePoint2d(all.minX, all.maxY), AcGePoint2d(all.maxX, all.maxY)})
            m_rayLength = std::max(m_rayLength, point.distanceTo(corner) + tolerance);
        const double side = std::max(all.maxX - all.minX, all.maxY - all.minY);
        m_firstReach = std::max(side / static_cast<double>(pieces.size()), 64 * tolerance);
        m_mostSteps = 64 * pieces.size() + 4096;
    }

    FaceOutline run() {
        FaceOutline unknown;
        double after = 0;
        for (size_t outlines = 0; outlines < kMostOutlines; ++outlines) {
            const std::optional<std::pair<double, size_t>> hit = firstHitAfter(after);
            if (!hit) return {FaceOutline::Kind::Open, {}};
            if (hit->first <= m_tolerance) return unknown;  // the point lies on a piece
            const std::optional<HalfEdge> start = startAt(hit->second, m_point + m_direction * hit->first);
            if (!start) return unknown;
            std::vector<BoundarySegment> outline;
            if (!walk(*start, outline)) return unknown;
            if (loopArea(outline) > m_tolerance * m_tolerance) {
                if (!loopContains(outline, m_point)) return unknown;
                Box box = pieceBox(outline.front(), m_tolerance);
                for (const BoundarySegment& part : outline) box.add(pieceBox(part, m_tolerance));
                return {FaceOutline::Kind::Closed, box};
            }
            // An outline the point lies outside of: the ray leaves it for the last time at
            // its farthest crossing; the next piece beyond lies on the point's face too.
            after = hit->first;
            const BoundarySegment ray = rayBetween(0, m_rayLength);
            for (const BoundarySegment& part : outline)
                for (const AcGePoint2d& q : meetingPoints(ray, part, m_tolerance)) after = std::max(after, along(q));
            after += m_tolerance;
        }
        return unknown;
    }

private:
    double along(const AcGePoint2d& q) const { return (q - m_point).dotProduct(m_direction); }
    BoundarySegment rayBetween(double from, double to) const {
        return {m_point + m_direction * from, m_point + m_direction * to};
    }
    // The nearest piece the ray meets farther than `after` along it, and how far: looked
    // for in lengths of the ray that double, so that a near piece is found among few.
    std::optional<std::pair<double, size_t>> firstHitAfter(double after) const {
        for (double reach = m_firstReach;; reach *= 2) {
            const double to = std::min(after + reach, m_rayLength);
            const BoundarySegment ray = rayBetween(after, to);
            const Box window = pieceBox(ray, m_tolerance);
            std::optional<std::pair<double, size_t>> nearest;
            for (size_t i : m_index.meeting(window))
                for (const AcGePoint2d& q : meetingPoints(ray, m_pieces[i], m_tolerance)) {
                    const double t = along(q);
                    if (t > after && (!nearest || t < nearest->first)) nearest = std::pair(t, i);
                }
            if (nearest || to >= m_rayLength) return nearest;
        }
    }

    // The places along the piece where the others meet it or end on it, from 0 to 1, no
    // two within the tolerance of one another.
    const std::vector<double>& splitsOf(size_t i) {
        if (auto found = m_splits.find(i); found != m_splits.end()) return found->second;
        const BoundarySegment& piece = m_pieces[i];
        std::vector<double> at;
        auto mark = [&](const AcGePoint2d& p) {
            double t = 0;
            if (positionOn(piece, p, m_tolerance, t) && t > 0 && t < 1) at.push_back(t);
        };
        for (size_t j : m_index.meeting(m_boxes[i])) {
            if (j == i) continue;
            for (const AcGePoint2d& p : meetingPoints(piece, m_pieces[j], m_tolerance)) mark(p);
            mark(m_pieces[j].start);
            mark(m_pieces[j].end);
        }
        std::sort(at.begin(), at.end());
        std::vector<double> kept{0.0};
        for (double t : at) {
            const AcGePoint2d p = pointAt(piece, t);
            if (p.distanceTo(pointAt(piece, kept.back())) > m_tolerance && p.distanceTo(piece.end) > m_tolerance)
                kept.push_back(t);
        }
        kept.push_back(1.0);
        return m_splits.emplace(i, std::move(kept)).first->second;
    }

    BoundarySegment partOf(const HalfEdge& h) {
        const std::vector<double>& at = splitsOf(h.piece);
        return partBetween(m_pieces[h.piece], at[h.from], at[h.forward ? h.from + 1 : h.from - 1]);
    }

    // The pieces leaving the point, each way it runs on from there.
    std::vector<std::pair<LeavingKey, Leaving>> leavingAt(const AcGePoint2d& v) const {
        std::vector<std::pair<LeavingKey, Leaving>> found;
        const Box around{v.x - m_tolerance, v.y - m_tolerance, v.x + m_tolerance, v.y + m_tolerance};
        for (size_t m : m_index.meeting(around)) {
            const BoundarySegment& piece = m_pieces[m];
            double at = 0;
            if (!positionOn(piece, v, m_tolerance, at)) continue;
            at = std::clamp(at, 0.0, 1.0);
            if (v.distanceTo(piece.end) > m_tolerance)
                found.push_back({leavingKey(partBetween(piece, at, 1)), {m, at, true}});
            if (v.distanceTo(piece.start) > m_tolerance)
                found.push_back({leavingKey(partBetween(piece, at, 0)), {m, at, false}});
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return leavesBefore(a.first, b.first);
        });
        // Pieces drawn over one another leave as one.
        found.erase(std::unique(found.begin(), found.end(),
                                [](const auto& a, const auto& b) { return leaveAlike(a.first, b.first); }),
                    found.end());
        return found;
    }

    // The half-edge a piece leaving the point starts.
    std::optional<HalfEdge> halfEdgeOf(const Leaving& leaving, const AcGePoint2d& v) {
        const std::vector<double>& at = splitsOf(leaving.piece);
        const auto above = std::lower_bound(at.begin(), at.end(), leaving.at);
        size_t k = static_cast<size_t>(above - at.begin());
        if (k == at.size() || (k > 0 && leaving.at - at[k - 1] < at[k] - leaving.at)) --k;
        if (pointAt(m_pieces[leaving.piece], at[k]).distanceTo(v) > 2 * m_tolerance) return std::nullopt;
        if (leaving.forward ? k + 1 >= at.size() : k == 0) return std::nullopt;
        return HalfEdge{leaving.piece, k, leaving.forward};
    }

    // At the point, the piece met first turning clockwise from the way back.
    std::optional<HalfEdge> turnAt(const AcGePoint2d& v, const LeavingKey& wayBack) {
        const std::vector<std::pair<LeavingKey, Leaving>> leaving = leavingAt(v);
        if (leaving.empty()) return std::nullopt;
        const auto first = std::partition_point(leaving.begin(), leaving.end(), [&](const auto& l) {
            return leavesBefore(l.first, wayBack) && !leaveAlike(l.first, wayBack);
        });
        const size_t n = leaving.size(), at = static_cast<size_t>(first - leaving.begin());
        return halfEdgeOf(leaving[(at + n - 1) % n].second, v);
    }

    // The half-edge the walk starts on: at the place where the ray meets the piece, the
    // way along it with the point on the left.
    std::optional<HalfEdge> startAt(size_t piece, const AcGePoint2d& q) {
        double t = 0;
        if (!positionOn(m_pieces[piece], q, m_tolerance, t)) return std::nullopt;
        t = std::clamp(t, 0.0, 1.0);
        const AcGeVector2d back = -m_direction;
        const std::vector<double>& at = splitsOf(piece);
        for (double s : at)
            if (pointAt(m_pieces[piece], s).distanceTo(q) <= m_tolerance) {
                // At a vertex: the ray's way back to the point is the way in.
                double direction = std::atan2(back.y, back.x);
                if (direction < 0) direction += 2 * std::numbers::pi;
                return turnAt(pointAt(m_pieces[piece], s), LeavingKey{direction, 0.0});
            }
        const double leaves = startDirection(partBetween(m_pieces[piece], t, 1));
        const double side = cross(AcGeVector2d(std::cos(leaves), std::sin(leaves)), back);
        if (std::fabs(side) < 1e-9) return std::nullopt;  // the ray runs along the piece
        const size_t k = static_cast<size_t>(std::upper_bound(at.begin(), at.end(), t) - at.begin()) - 1;
        const size_t interval = std::min(k, at.size() - 2);
        return side > 0 ? HalfEdge{piece, interval, true} : HalfEdge{piece, interval + 1, false};
    }

    // Follows the outline from the half-edge until it comes back to it.
    bool walk(const HalfEdge& start, std::vector<BoundarySegment>& outline) {
        HalfEdge h = start;
        do {
            if (outline.size() >= m_mostSteps) return false;
            const BoundarySegment part = partOf(h);
            outline.push_back(part);
            const std::optional<HalfEdge> next = turnAt(part.end, leavingKey({part.end, part.start, -part.bulge}));
            if (!next) return false;
            h = *next;
        } while (!(h == start));
        return true;
    }

    const std::vector<BoundarySegment>& m_pieces;
    const std::vector<Box>& m_boxes;
    const BoxIndex& m_index;
    AcGePoint2d m_point;
    double m_tolerance;
    AcGeVector2d m_direction;
    double m_rayLength = 0;
    double m_firstReach = 0;
    size_t m_mostSteps = 0;
    std::map<size_t, std::vector<double>> m_splits;
};

}  // namespace

FaceOutline outlineOfFaceAround(const std::vector<BoundarySegment>& pieces, const std::vector<Box>& boxes,
                                const BoxIndex& index, const AcGePoint2d& point, double tolerance) {
    if (index.empty()) return {};
    return FaceWalker(pieces, boxes, index, point, tolerance).run();
}

}  // namespace planegeom
