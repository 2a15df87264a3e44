// Offsets of polylines on plain values: corners of straight neighbours, arcs keeping
// their sweep, the side of a point.
#include "ads/commands/offset_geometry.h"

#include <gtest/gtest.h>

namespace {

using planegeom::Vertex;

TEST(OffsetGeometry, ClosedRectangleGrowsAtItsCornersAndOpenEndsMoveSquare) {
    const std::vector<Vertex> square = {{AcGePoint2d(0, 0), 0}, {AcGePoint2d(10, 0), 0}, {AcGePoint2d(10, 5), 0},
                                        {AcGePoint2d(0, 5), 0}};
    // Counter-clockwise: its outside is on the right.
    const auto grown = planegeom::offsetVertices(square, true, -1.0);
    const AcGePoint2d corners[] = {AcGePoint2d(-1, -1), AcGePoint2d(11, -1), AcGePoint2d(11, 6), AcGePoint2d(-1, 6)};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(grown[i].point.isEqualTo(corners[i])) << i;

    const auto open = planegeom::offsetVertices({square[0], square[1], square[2]}, false, 2.0);
    EXPECT_TRUE(open[0].point.isEqualTo(AcGePoint2d(0, 2)));
    EXPECT_TRUE(open[1].point.isEqualTo(AcGePoint2d(8, 2)));
    EXPECT_TRUE(open[2].point.isEqualTo(AcGePoint2d(8, 5)));
}

TEST(OffsetGeometry, HalfCircleSegmentKeepsItsBulgeAndShrinksOnItsInside) {
    // From (10,0) to (-10,0) counter-clockwise about the origin: the centre is on the left.
    const auto moved = planegeom::offsetVertices({{AcGePoint2d(10, 0), 1.0}, {AcGePoint2d(-10, 0), 0}}, false, 2.0);
    EXPECT_TRUE(moved[0].point.isEqualTo(AcGePoint2d(8, 0)));
    EXPECT_TRUE(moved[1].point.isEqualTo(AcGePoint2d(-8, 0)));
    EXPECT_DOUBLE_EQ(moved[0].bulge, 1.0);
    EXPECT_EQ(planegeom::sideOfSegment(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(5, -1)), -1);
    EXPECT_EQ(planegeom::nearestSegment({{AcGePoint2d(0, 0), 0}, {AcGePoint2d(10, 0), 0}, {AcGePoint2d(10, 5), 0}},
                                        false, AcGePoint2d(11, 4)),
              1u);
}

}  // namespace
