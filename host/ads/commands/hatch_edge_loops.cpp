// Chaining separate hatch boundary edges into closed loops.
#include "ads/commands/hatch_edge_loops.h"

#include <cstddef>

// Grows a chain from each unused edge, adding whichever unused edge touches its free end, until it
// returns to its first vertex or nothing fits. Edges of a closed loop stay used, so no edge bounds
// two loops. The search takes the first match in input order, so where several edges meet at a
// point the order given decides the path.
std::vector<HatchEdgeLoop> chainHatchEdges(const std::vector<HatchEdge>& edges, double tolerance) {
    std::vector<HatchEdgeLoop> loops;
    std::vector<bool> used(edges.size(), false);
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        if (edges[first].start.distanceTo(edges[first].end) <= tolerance) {
            used[first] = true;  // an edge of no length bounds nothing
            continue;
        }
        std::vector<size_t> taken{first};
        HatchEdgeLoop loop;
        loop.vertices.push_back(edges[first].start);
        loop.bulges.push_back(edges[first].bulge);
        used[first] = true;
        AcGePoint2d at = edges[first].end;
        bool closed = false;
        for (;;) {
            // The closing point is not stored again: a triangle gives three vertices, and the last
            // bulge belongs to the edge back to the first.
            if (at.distanceTo(loop.vertices.front()) <= tolerance) {
                closed = true;
                break;
            }
            size_t next = edges.size();
            bool backwards = false;
            for (size_t i = 0; i < edges.size() && next == edges.size(); ++i) {
                if (used[i] || edges[i].start.distanceTo(edges[i].end) <= tolerance) continue;
                if (edges[i].start.distanceTo(at) <= tolerance) next = i;
                else if (edges[i].end.distanceTo(at) <= tolerance) next = i, backwards = true;
            }
            if (next == edges.size()) break;
            used[next] = true;
            taken.push_back(next);
            loop.vertices.push_back(at);
            // Walked from its end, a counter-clockwise arc turns clockwise, so a bulge of 0.414
            // becomes -0.414.
            loop.bulges.push_back(backwards ? -edges[next].bulge : edges[next].bulge);
            at = backwards ? edges[next].start : edges[next].end;
        }
        if (closed && loop.vertices.size() >= 2) {
            loops.push_back(std::move(loop));
        } else {
            // Give the edges of an open chain back after the first: they may close another
            // loop from a different start.
            for (size_t k = 1; k < taken.size(); ++k) used[taken[k]] = false;
        }
    }
    return loops;
}
