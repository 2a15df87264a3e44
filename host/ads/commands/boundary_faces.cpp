// Faces of a set of segments: split at crossings, vertices merged within the tolerance,
// faces walked with the face kept on the left (the next edge is the sharpest left turn).
#include "ads/commands/boundary_faces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace planegeom {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Parameters along s (0..1) where t crosses or touches it.
void crossings(const BoundarySegment& s, const BoundarySegment& t, double tolerance, std::vector<double>& at) {
    const AcGeVector2d r = s.end - s.start, q = t.end - t.start;
    const double length = r.length();
    if (length <= tolerance) return;
    // End points of t lying on s (this also covers collinear overlaps and T-junctions).
    for (const AcGePoint2d& p : {t.start, t.end}) {
        const AcGeVector2d w = p - s.start;
        const double along = (w.x * r.x + w.y * r.y) / (length * length);
        if (along > 0 && along < 1 && std::fabs(cross(r, w)) / length <= tolerance) at.push_back(along);
    }
    const double denominator = cross(r, q);
    if (std::fabs(denominator) <= 1e-12 * length * std::max(q.length(), 1e-12)) return;
    const AcGeVector2d w = t.start - s.start;
    const double u = cross(w, q) / denominator, v = cross(w, r) / denominator;
    const double slackS = tolerance / length, slackT = tolerance / std::max(q.length(), tolerance);
    if (u > slackS && u < 1 - slackS && v >= -slackT && v <= 1 + slackT) at.push_back(u);
}

class Graph {
public:
    explicit Graph(double tolerance) : m_tolerance(tolerance) {}
    int vertex(const AcGePoint2d& p) {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (m_points[i].distanceTo(p) <= m_tolerance) return static_cast<int>(i);
        m_points.push_back(p);
        m_next.emplace_back();
        return static_cast<int>(m_points.size() - 1);
    }
    void edge(int a, int b) {
        if (a == b) return;
        m_next[a].insert(b);
        m_next[b].insert(a);
    }
    // Takes away vertices with one neighbour until none is left: they close no face.
    void pruneLooseEnds() {
        for (bool pruned = true; pruned;) {
            pruned = false;
            for (size_t v = 0; v < m_next.size(); ++v) {
                if (m_next[v].size() != 1) continue;
                m_next[*m_next[v].begin()].erase(static_cast<int>(v));
                m_next[v].clear();
                pruned = true;
            }
        }
    }
    // The next vertex after walking from u to v with the face on the left.
    int turnLeft(int u, int v) const {
        const AcGeVector2d back = m_points[u] - m_points[v];
        const double backAngle = std::atan2(back.y, back.x);
        int best = u;
        double bestTurn = kTwoPi + 1;
        for (int w : m_next[v]) {
            if (w == u) continue;
            const AcGeVector2d out = m_points[w] - m_points[v];
            double turn = backAngle - std::atan2(out.y, out.x);  // clockwise from the way back
            while (turn <= 0) turn += kTwoPi;
            while (turn > kTwoPi) turn -= kTwoPi;
            if (turn < bestTurn) {
                bestTurn = turn;
                best = w;
            }
        }
        return best;
    }
    std::vector<std::vector<int>> faces() const {
        std::set<std::pair<int, int>> walked;
        std::vector<std::vector<int>> found;
        for (size_t a = 0; a < m_next.size(); ++a) {
            for (int b : m_next[a]) {
                if (walked.count({static_cast<int>(a), b})) continue;
                std::vector<int> face;
                int u = static_cast<int>(a), v = b;
                while (walked.insert({u, v}).second) {
                    face.push_back(u);
                    const int w = turnLeft(u, v);
                    u = v;
                    v = w;
                }
                found.push_back(face);
            }
        }
        return found;
    }
    const AcGePoint2d& point(int v) const { return m_points[v]; }

private:
    double m_tolerance;
    std::vector<AcGePoint2d> m_points;
    std::vector<std::set<int>> m_next;
};

double signedArea(const std::vector<AcGePoint2d>& loop) {
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d& a = loop[i];
        const AcGePoint2d& b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

bool contains(const std::vector<AcGePoint2d>& loop, const AcGePoint2d& p) {
    bool in = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const AcGePoint2d &a = loop[i], &b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<AcGePoint2d> withoutStraightVertices(const std::vector<AcGePoint2d>& loop, double tolerance) {
    std::vector<AcGePoint2d> corners;
    for (size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d& before = loop[(i + loop.size() - 1) % loop.size()];
        const AcGePoint2d& after = loop[(i + 1) % loop.size()];
        const AcGeVector2d in = loop[i] - before, out = after - loop[i];
        const bool straight = std::fabs(cross(in, out)) <= tolerance * (in.length() + out.length()) &&
                              in.x * out.x + in.y * out.y > 0;
        if (!straight) corners.push_back(loop[i]);
    }
    return corners;
}

}  // namespace

std::optional<std::vector<AcGePoint2d>> boundaryAround(const std::vector<BoundarySegment>& segments,
                                                       const AcGePoint2d& inside, double tolerance) {
    Graph graph(tolerance);
    for (size_t i = 0; i < segments.size(); ++i) {
        const BoundarySegment& s = segments[i];
        std::vector<double> at = {0.0, 1.0};
        for (size_t j = 0; j < segments.size(); ++j)
            if (j != i) crossings(s, segments[j], tolerance, at);
        std::sort(at.begin(), at.end());
        const AcGeVector2d r = s.end - s.start;
        for (size_t k = 1; k < at.size(); ++k)
            graph.edge(graph.vertex(s.start + r * at[k - 1]), graph.vertex(s.start + r * at[k]));
    }
    graph.pruneLooseEnds();

    std::optional<std::vector<AcGePoint2d>> best;
    double bestArea = 0;
    for (const std::vector<int>& face : graph.faces()) {
        std::vector<AcGePoint2d> loop;
        for (int v : face) loop.push_back(graph.point(v));
        const double area = signedArea(loop);
        if (area <= tolerance * tolerance || !contains(loop, inside)) continue;
        if (!best || area < bestArea) {
            best = withoutStraightVertices(loop, tolerance);
            bestArea = area;
        }
    }
    return best;
}

}  // namespace planegeom
