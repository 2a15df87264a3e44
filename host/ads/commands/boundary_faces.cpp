// Faces of a set of pieces: split where they meet, vertices merged within the tolerance,
// faces walked with the face kept on the left (at each vertex the next piece is the one
// met first turning clockwise from the way back; pieces leaving in one direction are told
// apart by their curvature).
#include "ads/commands/boundary_faces.h"

#include "ads/commands/boundary_box_index.h"
#include "ads/commands/boundary_face_walk.h"
#include "ads/commands/grid_cell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace planegeom {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Positions along each piece where another piece crosses it, touches it or ends on it.
// Pieces are paired only when their boxes overlap, found by a sweep along x.
std::vector<std::vector<double>> splitPositions(const std::vector<BoundarySegment>& pieces, double tolerance) {
    std::vector<std::vector<double>> at(pieces.size(), std::vector<double>{0.0, 1.0});
    std::vector<Box> boxes;
    for (const BoundarySegment& piece : pieces) boxes.push_back(pieceBox(piece, tolerance));
    std::vector<size_t> byLeft(pieces.size());
    std::iota(byLeft.begin(), byLeft.end(), size_t{0});
    // Ties in the order of the pieces, so that a part of the pieces pairs them as the whole does.
    std::sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) {
        return boxes[a].minX != boxes[b].minX ? boxes[a].minX < boxes[b].minX : a < b;
    });
    auto mark = [&](size_t i, const AcGePoint2d& p) {
        double along = 0;
        if (positionOn(pieces[i], p, tolerance, along) && along > 0 && along < 1) at[i].push_back(along);
    };
    for (size_t k = 0; k < byLeft.size(); ++k) {
        const size_t i = byLeft[k];
        for (size_t m = k + 1; m < byLeft.size() && boxes[byLeft[m]].minX <= boxes[i].maxX; ++m) {
            const size_t j = byLeft[m];
            if (boxes[j].minY > boxes[i].maxY || boxes[j].maxY < boxes[i].minY) continue;
            for (const AcGePoint2d& p : meetingPoints(pieces[i], pieces[j], tolerance)) {
                mark(i, p);
                mark(j, p);
            }
            // End points lying on the other piece: T-junctions and overlaps.
            for (const AcGePoint2d& p : {pieces[j].start, pieces[j].end}) mark(i, p);
            for (const AcGePoint2d& p : {pieces[i].start, pieces[i].end}) mark(j, p);
        }
    }
    for (std::vector<double>& positions : at) std::sort(positions.begin(), positions.end());
    return at;
}

class Graph {
public:
    explicit Graph(double tolerance) : m_tolerance(tolerance) {}

    void add(const BoundarySegment& piece) {
        const int a = vertex(piece.start), b = vertex(piece.end);
        if (a == b) return;
        const AcGePoint2d middle = midPoint(piece);
        for (int h : m_out[a])
            if (head(h) == b && midPoint(halfPiece(h)).distanceTo(middle) <= m_tolerance) return;  // drawn twice
        const int e = static_cast<int>(m_edges.size());
        m_edges.push_back({a, b, piece.bulge, true});
        m_out[a].push_back(2 * e);
        m_out[b].push_back(2 * e + 1);
    }

    // Takes away pieces with a loose end until none is left: they close no face.
    void pruneLooseEnds() {
        std::vector<int> degree(m_points.size(), 0), loose;
        for (size_t v = 0; v < m_out.size(); ++v) {
            degree[v] = static_cast<int>(m_out[v].size());
            if (degree[v] == 1) loose.push_back(static_cast<int>(v));
        }
        while (!loose.empty()) {
            const int v = loose.back();
            loose.pop_back();
            for (int h : m_out[v]) {
                Edge& e = m_edges[h / 2];
                if (!e.live) continue;
                e.live = false;
                --degree[v];
                if (--degree[head(h)] == 1) loose.push_back(head(h));
            }
        }
    }

    // Closed walks with the face on the left; bounded faces run counter-clockwise, the
    // outline of each connected part clockwise.
    std::vector<std::vector<int>> faces() {
        orderAroundVertices();
        // Walks start from the vertices in the order they were made, towards their
        // neighbours in that order, so a loop begins where the drawing's lines do.
        std::vector<int> starts;
        for (size_t v = 0; v < m_out.size(); ++v) {
            std::vector<int> leaving;
            for (int h : m_out[v])
                if (m_edges[h / 2].live) leaving.push_back(h);
            std::sort(leaving.begin(), leaving.end(),
                      [&](int a, int b) { return std::pair(head(a), a) < std::pair(head(b), b); });
            starts.insert(starts.end(), leaving.begin(), leaving.end());
        }
        std::vector<bool> walked(2 * m_edges.size(), false);
        std::vector<std::vector<int>> found;
        for (int start : starts) {
            if (walked[start]) continue;
            std::vector<int> face;
            for (int h = start; !walked[h]; h = next(h)) {
                walked[h] = true;
                face.push_back(h);
            }
            found.push_back(std::move(face));
        }
        return found;
    }

    BoundarySegment halfPiece(int h) const {
        const Edge& e = m_edges[h / 2];
        return h % 2 == 0 ? BoundarySegment{m_points[e.from], m_points[e.to], e.bulge}
                          : BoundarySegment{m_points[e.to], m_points[e.from], -e.bulge};
    }

    // Connected part of each vertex.
    std::vector<int> parts() const {
        std::vector<int> part(m_points.size());
        std::iota(part.begin(), part.end(), 0);
        auto root = [&](int v) {
            while (part[v] != v) v = part[v] = part[part[v]];
            return v;
        };
        for (const Edge& e : m_edges)
            if (e.live) part[root(e.from)] = root(e.to);
        for (size_t v = 0; v < part.size(); ++v) part[v] = root(static_cast<int>(v));
        return part;
    }
    int tail(int h) const { return h % 2 == 0 ? m_edges[h / 2].from : m_edges[h / 2].to; }

private:
    struct Edge {
        int from, to;
        double bulge;
        bool live;
    };

    int head(int h) const { return h % 2 == 0 ? m_edges[h / 2].to : m_edges[h / 2].from; }

    // Vertices closer than the tolerance are one; a grid of cells twice the tolerance wide
    // finds them without comparing every pair.
    int vertex(const AcGePoint2d& p) {
        const double cell = 2 * m_tolerance;
        const long long cx = gridCell(p.x, cell);
        const long long cy = gridCell(p.y, cell);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                auto found = m_cells.find({cx + dx, cy + dy});
                if (found == m_cells.end()) continue;
                for (int v : found->second)
                    if (m_points[v].distanceTo(p) <= m_tolerance) return v;
            }
        m_points.push_back(p);
        m_out.emplace_back();
        const int v = static_cast<int>(m_points.size() - 1);
        m_cells[{cx, cy}].push_back(v);
        return v;
    }

    // The live pieces leaving each vertex, counter-clockwise by direction and, in one
    // direction, by curvature (a piece turning more to the left lies further round).
    void orderAroundVertices() {
        m_position.assign(2 * m_edges.size(), -1);
        m_around.assign(m_points.size(), {});
        for (size_t v = 0; v < m_out.size(); ++v) {
            std::vector<std::pair<LeavingKey, int>> keyed;
            for (int h : m_out[v])
                if (m_edges[h / 2].live) keyed.push_back({leavingKey(halfPiece(h)), h});
            std::sort(keyed.begin(), keyed.end(),
                      [](const auto& a, const auto& b) { return leavesBefore(a.first, b.first); });
            for (const auto& k : keyed) {
                m_position[k.second] = static_cast<int>(m_around[v].size());
                m_around[v].push_back(k.second);
            }
        }
    }

    // After arriving along h, the piece met first turning clockwise from the way back.
    int next(int h) const {
        const std::vector<int>& around = m_around[head(h)];
        const int back = h ^ 1;
        const int n = static_cast<int>(around.size());
        return around[(m_position[back] + n - 1) % n];
    }

    double m_tolerance;
    std::vector<AcGePoint2d> m_points;
    std::vector<std::vector<int>> m_out;  // half-edges leaving each vertex: 2e along edge e, 2e+1 against it
    std::vector<Edge> m_edges;
    std::map<std::pair<long long, long long>, std::vector<int>> m_cells;
    std::vector<std::vector<int>> m_around;
    std::vector<int> m_position;
};

bool mergeable(const BoundarySegment& a, const BoundarySegment& b, double tolerance) {
    if ((a.bulge == 0.0) != (b.bulge == 0.0)) return false;
    if (a.bulge == 0.0) {
        const AcGeVector2d in = a.end - a.start, out = b.end - b.start;
        return std::fabs(cross(in, out)) <= tolerance * (in.length() + out.length()) &&
               in.x * out.x + in.y * out.y > 0;
    }
    if ((a.bulge > 0) != (b.bulge > 0)) return false;
    AcGePoint2d ca, cb;
    double ra = 0, rb = 0;
    circleOf(a, ca, ra);
    circleOf(b, cb, rb);
    return ca.distanceTo(cb) <= tolerance && std::fabs(ra - rb) <= tolerance &&
           std::fabs(sweepOf(a)) + std::fabs(sweepOf(b)) < kTwoPi - 1e-9;
}

// The loop as polyline vertices, with the vertices between pieces that continue one
// another taken out.
BoundaryLoop simplified(const std::vector<BoundarySegment>& pieces, double tolerance) {
    const size_t n = pieces.size();
    size_t first = 0;
    while (first < n && mergeable(pieces[(first + n - 1) % n], pieces[first], tolerance)) ++first;
    if (first == n) {
        // One whole circle: two half circles, the second starting opposite the first.
        AcGePoint2d center;
        double radius = 0;
        circleOf(pieces[0], center, radius);
        const double bulge = pieces[0].bulge > 0 ? 1.0 : -1.0;
        const AcGePoint2d p = pieces[0].start;
        return {{p, bulge}, {{2 * center.x - p.x, 2 * center.y - p.y}, bulge}};
    }
    BoundaryLoop loop;
    BoundarySegment current = pieces[first];
    for (size_t k = 1; k <= n; ++k) {
        const BoundarySegment& following = pieces[(first + k) % n];
        if (k < n && mergeable(current, following, tolerance)) {
            const double bulge =
                current.bulge == 0.0 ? 0.0 : std::tan((sweepOf(current) + sweepOf(following)) / 4);
            current = {current.start, following.end, bulge};
            continue;
        }
        loop.push_back({current.start, current.bulge});
        current = following;
    }
    return loop;
}

// The region around the point among these pieces alone, with the box of its outer loop.
std::optional<BoundaryRegion> regionAmong(const std::vector<BoundarySegment>& pieces, const AcGePoint2d& inside,
                                          double tolerance, Box& outerBox) {
    const std::vector<std::vector<double>> at = splitPositions(pieces, tolerance);
    Graph graph(tolerance);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t k = 1; k < at[i].size(); ++k)
            if (at[i][k] > at[i][k - 1]) graph.add(partBetween(pieces[i], at[i][k - 1], at[i][k]));
    graph.pruneLooseEnds();

    struct Face {
        std::vector<BoundarySegment> pieces;
        double area;
        int part;
    };
    const std::vector<int> partOf = graph.parts();
    std::vector<Face> faces;
    for (const std::vector<int>& walk : graph.faces()) {
        Face face{{}, 0.0, partOf[graph.tail(walk.front())]};
        for (int h : walk) face.pieces.push_back(graph.halfPiece(h));
        face.area = loopArea(face.pieces);
        faces.push_back(std::move(face));
    }

    const double tiny = tolerance * tolerance;
    const Face* region = nullptr;
    for (const Face& face : faces)
        if (face.area > tiny && (!region || face.area < region->area) && loopContains(face.pieces, inside))
            region = &face;
    if (!region) return std::nullopt;

    // Islands: the outline of each other connected part lying inside the region, unless it
    // lies inside another island.
    std::map<int, const Face*> outlines;
    for (const Face& face : faces) {
        if (face.part == region->part || face.area >= -tiny) continue;
        const Face*& outline = outlines[face.part];
        if (!outline || face.area < outline->area) outline = &face;
    }
    std::vector<const Face*> islands;
    for (const auto& [part, outline] : outlines)
        if (loopContains(region->pieces, outline->pieces.front().start)) islands.push_back(outline);
    outerBox = pieceBox(region->pieces.front(), tolerance);
    for (const BoundarySegment& piece : region->pieces) outerBox.add(pieceBox(piece, tolerance));
    BoundaryRegion found{simplified(region->pieces, tolerance), {}};
    for (const Face* island : islands) {
        const bool nested = std::any_of(islands.begin(), islands.end(), [&](const Face* other) {
            return other != island && loopContains(other->pieces, island->pieces.front().start);
        });
        if (!nested) found.islands.push_back(simplified(island->pieces, tolerance));
    }
    return found;
}

// Whether a piece comes within the tolerance of the ray (a segment from the point to the
// edge of the box of all pieces): crossing it, touching it or lying along it.
bool meetsRay(const BoundarySegment& ray, const BoundarySegment& piece, double tolerance) {
    double along = 0;
    return !meetingPoints(ray, piece, tolerance).empty() || positionOn(ray, piece.start, tolerance, along) ||
           positionOn(ray, piece.end, tolerance, along) || positionOn(piece, ray.start, tolerance, along);
}

// Whether the point lies outside every closed face: outside the box of all pieces, or with
// one of its four rays along the axes running out of that box without meeting a piece
// (every loop round the point would cross each of its rays). Such a point has no region,
// and the answer comes without growing the search over the whole drawing.
bool outsideEveryFace(const BoxIndex& index, const std::vector<BoundarySegment>& pieces, const AcGePoint2d& p,
                      double tolerance) {
    const Box all = index.bounds();
    if (!all.holds(Box{p.x, p.y, p.x, p.y})) return true;
    // The box of all pieces already reaches the tolerance past each of them.
    const AcGePoint2d edges[] = {{all.maxX, p.y}, {all.minX, p.y}, {p.x, all.maxY}, {p.x, all.minY}};
    for (const AcGePoint2d& edge : edges) {
        if (p.distanceTo(edge) <= tolerance) continue;  // on the edge: left to the search
        const BoundarySegment ray{p, edge};
        const Box along{std::min(p.x, edge.x) - tolerance, std::min(p.y, edge.y) - tolerance,
                        std::max(p.x, edge.x) + tolerance, std::max(p.y, edge.y) + tolerance};
        const std::vector<size_t> near = index.meeting(along);
        if (std::none_of(near.begin(), near.end(), [&](size_t i) { return meetsRay(ray, pieces[i], tolerance); }))
            return true;
    }
    return false;
}

}  // namespace

// Pieces a window may hold before the point's face is walked instead of split whole: a
// few dozen pieces split at once cost less than a walk along long ones.
constexpr size_t kWindowPiecesBeforeWalk = 64;

// The region is looked for among the pieces near the point first: those whose boxes meet
// a window around it. A region found there whose outer loop keeps well inside the window
// is the region among all pieces: a piece outside the window comes nowhere near the loop
// or anything inside it, and the pieces that do are split and walked as among all (their
// order kept). Otherwise the window grows, up to one holding every piece; a point that a
// ray from it shows to lie outside every face is answered before any of that. Once a
// window holds many pieces, the outline of the point's face is walked instead
// (boundary_face_walk.h), so that a point in no closed face, or in a large one, is answered
// from the outlines round it.
std::optional<BoundaryRegion> boundaryAround(const std::vector<BoundarySegment>& segments,
                                             const AcGePoint2d& inside, double tolerance, BoundarySearchWork* work) {
    // Arcs flatter than the tolerance count as lines.
    std::vector<BoundarySegment> pieces;
    for (BoundarySegment s : segments) {
        const double chord = s.start.distanceTo(s.end);
        if (chord <= tolerance) continue;
        if (std::fabs(s.bulge) * chord / 2 <= tolerance) s.bulge = 0.0;
        pieces.push_back(s);
    }
    std::vector<Box> boxes;
    boxes.reserve(pieces.size());
    for (const BoundarySegment& piece : pieces) boxes.push_back(pieceBox(piece, tolerance));
    const BoxIndex index(boxes);
    Box outerBox{};
    auto among = [&](const std::vector<BoundarySegment>& these) {
        if (work) work->piecesSplit += these.size();
        return regionAmong(these, inside, tolerance, outerBox);
    };
    if (index.empty()) return among(pieces);
    if (outsideEveryFace(index, pieces, inside, tolerance)) return std::nullopt;
    const double margin = 4 * tolerance;
    // The region among the pieces meeting the window (these places of them), when its
    // outer loop keeps inside the window.
    auto regionWithin = [&](const Box& window, const std::vector<size_t>& meeting) -> std::optional<BoundaryRegion> {
        std::vector<BoundarySegment> near;
        for (size_t i : meeting) near.push_back(pieces[i]);
        const Box within{window.minX + margin, window.minY + margin, window.maxX - margin, window.maxY - margin};
        auto region = among(near);
        if (region && within.holds(outerBox)) return region;
        return std::nullopt;
    };
    const Box all = index.bounds();
    // A small start: a window holding no region costs little, and one that holds many
    // crossings much (each doubling at most the work of the last).
    const double side = std::max(all.maxX - all.minX, all.maxY - all.minY);
    double half = std::max(side / static_cast<double>(pieces.size()), 64 * tolerance);
    bool walked = false;
    for (;;) {
        const Box window{inside.x - half, inside.y - half, inside.x + half, inside.y + half};
        if (window.holds(all)) return among(pieces);
        // A window past the range of reals grows no more: the box of pieces reaching past
        // that range (a far circle's) holds numbers no window holds, and gives no region.
        if (!std::isfinite(half)) return std::nullopt;
        // Once the windows hold many pieces, the outline of the point's face is walked from
        // a ray instead: no outline, no region; with one, the region among the pieces its
        // box meets (its islands among them). A walk that cannot tell leaves the windows
        // to grow.
        const std::vector<size_t> meeting = index.meeting(window);
        if (!walked && meeting.size() > kWindowPiecesBeforeWalk) {
            walked = true;
            const FaceOutline outline = outlineOfFaceAround(pieces, boxes, index, inside, tolerance);
            if (outline.kind == FaceOutline::Kind::Open) return std::nullopt;
            if (outline.kind == FaceOutline::Kind::Closed) {
                const Box& box = outline.box;
                const Box around{box.minX - 2 * margin, box.minY - 2 * margin, box.maxX + 2 * margin,
                                 box.maxY + 2 * margin};
                if (auto region = regionWithin(around, index.meeting(around))) return region;
            }
        }
        if (auto region = regionWithin(window, meeting)) return region;
        half *= 2;
    }
}

}  // namespace planegeom
