// PEDIT Join on plain values: open polylines whose ends lie within the fuzz distance are
// chained into one (reversed where needed; a gap is bridged by a straight segment), and a
// chain whose two ends meet within the fuzz distance is closed.
#pragma once

#include <vector>

#include "ads/commands/plane_geometry.h"

namespace planegeom {

struct Chain {
    std::vector<Vertex> vertices;  // the last vertex's bulge is unused while open
    bool closed = false;
    std::vector<size_t> members;   // the input chains joined into this one, the kept one first
};

// Joins the chains (closed ones and chains of fewer than two vertices stay as they are);
// the result lists each input in exactly one chain's members.
std::vector<Chain> joinChains(const std::vector<Chain>& chains, double fuzz);

// The same chain run backwards.
Chain reversed(const Chain& chain);

}  // namespace planegeom
