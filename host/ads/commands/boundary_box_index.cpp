// The packed tree of boxes (see boundary_box_index.h).
#include "ads/commands/boundary_box_index.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace planegeom {

namespace {

constexpr size_t kFanOut = 16;

double middleX(const Box& b) { return (b.minX + b.maxX) / 2; }
double middleY(const Box& b) { return (b.minY + b.maxY) / 2; }

// Sorts the items into vertical slices by x and each slice by y, so that runs of kFanOut
// items lie close together.
template <class BoxOf>
void packOrder(std::vector<size_t>& items, BoxOf boxOf) {
    const size_t runs = (items.size() + kFanOut - 1) / kFanOut;
    const size_t slices = std::max<size_t>(1, static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(runs)))));
    const size_t perSlice = slices * kFanOut;
    std::sort(items.begin(), items.end(), [&](size_t a, size_t b) {
        const double xa = middleX(boxOf(a)), xb = middleX(boxOf(b));
        return xa != xb ? xa < xb : a < b;
    });
    for (size_t from = 0; from < items.size(); from += perSlice) {
        const auto end = items.begin() + static_cast<long>(std::min(items.size(), from + perSlice));
        std::sort(items.begin() + static_cast<long>(from), end, [&](size_t a, size_t b) {
            const double ya = middleY(boxOf(a)), yb = middleY(boxOf(b));
            return ya != yb ? ya < yb : a < b;
        });
    }
}

}  // namespace

void Box::add(const Box& other) {
    minX = std::min(minX, other.minX);
    minY = std::min(minY, other.minY);
    maxX = std::max(maxX, other.maxX);
    maxY = std::max(maxY, other.maxY);
}

BoxIndex::BoxIndex(const std::vector<Box>& boxes) : m_boxes(boxes), m_order(boxes.size()) {
    if (boxes.empty()) return;
    std::iota(m_order.begin(), m_order.end(), size_t{0});
    packOrder(m_order, [&](size_t i) -> const Box& { return m_boxes[i]; });
    // The leaves over runs of boxes, then each level over runs of the level below.
    size_t levelFirst = 0;
    for (size_t from = 0; from < m_order.size(); from += kFanOut) {
        Node node{m_boxes[m_order[from]], from, std::min(kFanOut, m_order.size() - from), true};
        for (size_t k = 1; k < node.count; ++k) node.box.add(m_boxes[m_order[from + k]]);
        m_nodes.push_back(node);
    }
    size_t levelSize = m_nodes.size();
    while (levelSize > 1) {
        std::vector<size_t> below(levelSize);
        std::iota(below.begin(), below.end(), levelFirst);
        packOrder(below, [&](size_t i) -> const Box& { return m_nodes[i].box; });
        // The nodes of the level below are put in their packed order, so that a parent's
        // children lie side by side.
        std::vector<Node> reordered;
        for (size_t i : below) reordered.push_back(m_nodes[i]);
        std::copy(reordered.begin(), reordered.end(), m_nodes.begin() + static_cast<long>(levelFirst));
        const size_t nextFirst = m_nodes.size();
        for (size_t from = 0; from < levelSize; from += kFanOut) {
            Node node{m_nodes[levelFirst + from].box, levelFirst + from, std::min(kFanOut, levelSize - from), false};
            for (size_t k = 1; k < node.count; ++k) node.box.add(m_nodes[levelFirst + from + k].box);
            m_nodes.push_back(node);
        }
        levelFirst = nextFirst;
        levelSize = m_nodes.size() - nextFirst;
    }
}

Box pieceBox(const BoundarySegment& piece, double tolerance) {
    if (piece.bulge == 0.0)
        return {std::min(piece.start.x, piece.end.x) - tolerance, std::min(piece.start.y, piece.end.y) - tolerance,
                std::max(piece.start.x, piece.end.x) + tolerance, std::max(piece.start.y, piece.end.y) + tolerance};
    AcGePoint2d center;
    double radius = 0;
    circleOf(piece, center, radius);
    radius += tolerance;
    return {center.x - radius, center.y - radius, center.x + radius, center.y + radius};
}

std::vector<size_t> BoxIndex::meeting(const Box& window) const {
    std::vector<size_t> found;
    if (m_nodes.empty()) return found;
    std::vector<size_t> open{m_nodes.size() - 1};
    while (!open.empty()) {
        const Node& node = m_nodes[open.back()];
        open.pop_back();
        if (!node.box.meets(window)) continue;
        for (size_t k = 0; k < node.count; ++k) {
            if (!node.leaf) {
                open.push_back(node.first + k);
                continue;
            }
            const size_t i = m_order[node.first + k];
            if (m_boxes[i].meets(window)) found.push_back(i);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace planegeom
