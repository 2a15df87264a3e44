// The boxes of a BOUNDARY pick's pieces, packed into a tree once (sorted into slices by x,
// each slice into runs by y, sixteen boxes a node), so that the pieces whose boxes meet a
// window are found without looking at every piece.
#pragma once

#include <cstddef>
#include <vector>

#include "ads/commands/boundary_curves.h"

namespace planegeom {

struct Box {
    double minX, minY, maxX, maxY;

    bool meets(const Box& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    bool holds(const Box& other) const {
        return minX <= other.minX && other.maxX <= maxX && minY <= other.minY && other.maxY <= maxY;
    }
    void add(const Box& other);
};

// The box of a piece (of its whole circle for an arc), grown by the tolerance.
Box pieceBox(const BoundarySegment& piece, double tolerance);

class BoxIndex {
public:
    explicit BoxIndex(const std::vector<Box>& boxes);

    // The places (in the vector given) of the boxes that meet the window, in order.
    std::vector<size_t> meeting(const Box& window) const;
    // The box of all boxes (none when empty).
    bool empty() const { return m_nodes.empty(); }
    const Box& bounds() const { return m_nodes.back().box; }

private:
    struct Node {
        Box box;
        size_t first, count;  // children: nodes, or on the lowest level the boxes' places
        bool leaf;
    };

    std::vector<Box> m_boxes;
    std::vector<size_t> m_order;  // the boxes' places in the order of the leaves
    std::vector<Node> m_nodes;    // level by level, the root last
};

}  // namespace planegeom
