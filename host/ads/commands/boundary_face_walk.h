// The outline of the face a BOUNDARY pick stands in, walked along the pieces themselves
// instead of found among all the faces of a window: from the first piece that a ray from
// the point meets, the pieces are followed with the point's face on the left, each piece
// split only where the walk comes onto it. A walk that closes counter-clockwise round the
// point is the outer loop of the point's face. One that closes otherwise is the outline
// of pieces the point lies outside of; the ray goes on past it to the next piece. When
// the ray runs out of the pieces the point lies in no closed face. The work grows with
// the outlines walked, not with the drawing, so that a point ringed by pieces that close
// no loop is answered without splitting every piece.
#pragma once

#include <vector>

#include "ads/commands/boundary_box_index.h"
#include "ads/commands/boundary_curves.h"

namespace planegeom {

struct FaceOutline {
    enum class Kind {
        Closed,   // the outer loop of the point's face, within `box`
        Open,     // the point's face has no outer loop: no region
        Unknown,  // the walk cannot tell (the point on a piece, a ray along one, a walk too long)
    };
    Kind kind = Kind::Unknown;
    Box box{};  // the box of the closed outline, each piece's grown by the tolerance
};

// `boxes` are the pieces' boxes grown by the tolerance, as `index` holds them.
FaceOutline outlineOfFaceAround(const std::vector<BoundarySegment>& pieces, const std::vector<Box>& boxes,
                                const BoxIndex& index, const AcGePoint2d& point, double tolerance);

}  // namespace planegeom
