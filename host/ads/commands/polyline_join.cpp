// Chaining polylines end to end.
#include "ads/commands/polyline_join.h"

#include "ads/commands/grid_cell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace planegeom {

namespace {

// Joins open chains whose ends lie within a fuzz distance into longer ones and closes those that
// come back to their start. joinChains takes the unused chains in index order as seeds and keeps
// asking EndIndex for the nearest free end, turning the found chain round with reversed where
// needed before append adds it. The used flags are shared between growing and searching, so no
// chain is joined twice. Two limits apply: fuzz decides whether ends may be joined, kSame whether
// they are one point.
constexpr double kSame = 1e-9;

bool near(const AcGePoint2d& a, const AcGePoint2d& b, double fuzz) { return a.distanceTo(b) <= fuzz + kSame; }

// Appends `tail` after `head`, merging the meeting vertices when they coincide.
void append(Chain& head, const Chain& tail) {
    // When the points coincide, head's last vertex goes and tail's first stays, because that one
    // carries the bulge of the segment leaving it. Otherwise both stay and a straight segment
    // bridges the gap.
    const bool same = head.vertices.back().point.distanceTo(tail.vertices.front().point) <= kSame;
    if (same) head.vertices.pop_back();
    else head.vertices.back().bulge = 0.0;
    head.vertices.insert(head.vertices.end(), tail.vertices.begin(), tail.vertices.end());
    head.members.insert(head.members.end(), tail.members.begin(), tail.members.end());
}

// The open chains' end points in cells of the fuzz distance, to find a chain ending near
// a point without a walk over all of them.
class EndIndex {
public:
    // Cells are at least as wide as the search distance fuzz + kSame, so an end within reach lies
    // in the point's cell or one of its eight neighbours. The lower bound keeps the cell size
    // usable when fuzz is 0. The chains are held by reference and must outlive the index.
    EndIndex(const std::vector<Chain>& chains, double fuzz) : m_chains(chains), m_cell(std::max(fuzz, 1e-6) + kSame) {
        for (size_t i = 0; i < chains.size(); ++i) {
            if (!joinable(chains[i])) continue;
            // Both ends are entered, so a chain can be met twice in one search; that is harmless,
            // as its distance is taken from the nearer end either way.
            m_cells[key(chains[i].vertices.front().point)].push_back(i);
            m_cells[key(chains[i].vertices.back().point)].push_back(i);
        }
    }
    static bool joinable(const Chain& c) { return !c.closed && c.vertices.size() >= 2; }
    // The unused chain with the end nearest the point, when within fuzz; or none.
    std::optional<size_t> nearest(const AcGePoint2d& point, double fuzz, const std::vector<bool>& used) const {
        const auto [cx, cy] = key(point);
        std::optional<size_t> best;
        double bestDistance = fuzz + kSame;
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                auto found = m_cells.find({cx + dx, cy + dy});
                if (found == m_cells.end()) continue;
                for (size_t i : found->second) {
                    if (used[i]) continue;
                    const Chain& c = m_chains[i];
                    const double d = std::min(c.vertices.front().point.distanceTo(point),
                                              c.vertices.back().point.distanceTo(point));
                    // The first candidate may lie exactly at the limit; after it only a nearer
                    // one, or an equally near one with a lower index, replaces it. The result
                    // therefore does not depend on the order in which cells are visited.
                    if (d <= bestDistance && (!best || d < bestDistance || i < *best)) {
                        best = i;
                        bestDistance = d;
                    }
                }
            }
        return best;
    }

private:
    std::pair<long long, long long> key(const AcGePoint2d& p) const { return {gridCell(p.x, m_cell), gridCell(p.y, m_cell)}; }
    const std::vector<Chain>& m_chains;
    double m_cell;
    std::map<std::pair<long long, long long>, std::vector<size_t>> m_cells;
};

}  // namespace

// Meant for open chains, as the last vertex gets bulge 0. A bulge belongs to the segment leaving
// its vertex, so it moves by one place and changes sign: A(1), B(0.5), C(0) becomes C(-0.5),
// B(-1), A(0).
Chain reversed(const Chain& chain) {
    Chain result = chain;
    const size_t n = chain.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        result.vertices[i].point = chain.vertices[n - 1 - i].point;
        // The segment leaving new vertex i is the old one arriving at old vertex n-1-i.
        result.vertices[i].bulge = i + 1 < n ? -chain.vertices[n - 2 - i].bulge : 0.0;
    }
    return result;
}

std::vector<Chain> joinChains(const std::vector<Chain>& chains, double fuzz) {
    const EndIndex ends(chains, fuzz);
    std::vector<Chain> result;
    std::vector<bool> used(chains.size(), false);
    for (size_t i = 0; i < chains.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        Chain chain = chains[i];
        chain.members = {i};
        // Closed chains and those with fewer than two vertices pass through unchanged, with
        // themselves as the only member.
        if (EndIndex::joinable(chain)) {
            // Grow at the end, then at the start (by growing the reversed chain).
            for (int side = 0; side < 2; ++side) {
                // The end is read anew on each turn, since every appended chain moves it.
                while (auto j = ends.nearest(chain.vertices.back().point, fuzz, used)) {
                    used[*j] = true;
                    Chain other = chains[*j];
                    other.members = {*j};
                    const AcGePoint2d end = chain.vertices.back().point;
                    // The nearer end of the found chain has to come first; at equal distances it
                    // keeps its direction.
                    const bool forward =
                        end.distanceTo(other.vertices.front().point) <= end.distanceTo(other.vertices.back().point);
                    append(chain, forward ? other : reversed(other));
                }
                const std::vector<size_t> members = chain.members;
                // Two passes reverse the chain twice, so the seed ends up in its original
                // direction. Members stay in the order of joining: the seed, those added at its
                // end, then those added at its start.
                chain = reversed(chain);
                chain.members = members;
            }
            // A chain that was joined with nothing stays open even if its ends meet.
            if (chain.members.size() > 1 && chain.vertices.size() > 2 &&
                near(chain.vertices.front().point, chain.vertices.back().point, fuzz)) {
                // A closed chain returns to its first vertex by itself, so a coinciding last one
                // would leave a zero-length segment. Ends that are merely within fuzz both stay,
                // and the closing segment is straight.
                if (chain.vertices.front().point.distanceTo(chain.vertices.back().point) <= kSame)
                    chain.vertices.pop_back();
                chain.closed = true;
            }
        }
        result.push_back(chain);
    }
    return result;
}

}  // namespace planegeom
