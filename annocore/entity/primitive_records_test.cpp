// Primitive entity records: filled from host entities (classes taken and refused, hatch
// loops and solid fills, text alignments) and moved by matrices (scaling, rotation and
// mirroring of circles, arcs, bulged polylines and texts).
#include "annocore/entity/primitive_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"
#include "db/entities/hatch.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/entities/polyline.h"
#include "db/entities/solid.h"
#include "db/entities/text.h"
#include "ge/circ_arc2d.h"
#include "ge/linear_ent2d.h"

namespace {

using dimtest::DimEntityTest;
constexpr double kPi = std::numbers::pi;

// One line record is used for both the circle and the ellipse, so the second check also shows that
// a refusal keeps what the first call took.
TEST(PrimitiveRecords, RecordsTakeTheirOwnClassAndRefuseOthers) {
    AcDbCircle circle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2);
    circle.setColorIndex(3);
    CommonEntity_DataLine line;
    // A point away from the origin, so that a record whose points were reset would be noticed.
    line.startPoint.set(1, 1, 0);
    EXPECT_EQ(line.SetFromEntity(&circle), 0);
    EXPECT_EQ(line.colorIndex, 3);
    EXPECT_EQ(line.startPoint, AcGePoint3d(1, 1, 0)) << "a circle gives a line record no points";

    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
    // A colour other than the circle's 3, so that a write made before the class check would show
    // up.
    ellipse.setColorIndex(5);
    EXPECT_EQ(line.SetFromEntity(&ellipse), kIllegalEntityType);
    EXPECT_EQ(line.colorIndex, 3);

    CommonEntity_DataCircle fromCircle;
    EXPECT_EQ(fromCircle.SetFromEntity(&circle), 0);
    EXPECT_EQ(fromCircle.centre, AcGePoint3d(5, 5, 0));
    EXPECT_EQ(fromCircle.radius, 2);

    // A solid's corners follow its outline: 0, 1, 3, 2.
    AcDbSolid solid(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(4, 2, 0));
    CommonEntity_DataSolid corners;
    // A stray corner that no host entity here has, to prove that the list is emptied.
    corners.corners.append(AcGePoint3d(9, 9, 9));
    EXPECT_EQ(corners.SetFromEntity(&ellipse), kIllegalEntityType);
    EXPECT_EQ(corners.corners.length(), 0) << "emptied before the check";
    ASSERT_EQ(corners.SetFromEntity(&solid), 0);
    ASSERT_EQ(corners.corners.length(), 4);
    // Index 2 of the record is the solid's corner 3, and index 3 is its corner 2.
    EXPECT_EQ(corners.corners[2], AcGePoint3d(4, 2, 0));
    EXPECT_EQ(corners.corners[3], AcGePoint3d(0, 2, 0));

    AcDbPolyline polyline;
    // The arguments after the point are the bulge, the start width and the end width. The bulge
    // ends up as the third value of the vertex and the widths in the list beside it.
    polyline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1, 2);
    polyline.addVertexAt(1, AcGePoint2d(10, 0));
    polyline.setClosed(true);
    CommonEntity_DataPolyline vertices;
    ASSERT_EQ(vertices.SetFromEntity(&polyline), 0);
    EXPECT_EQ(vertices.closed, 1);
    EXPECT_EQ(vertices.vertexCount, 2);
    EXPECT_EQ(vertices.vertices[0], AcGePoint3d(0, 0, 0.5));
    EXPECT_EQ(vertices.widths[0], AcGePoint3d(1, 2, 0));
}

TEST(PrimitiveRecords, HatchLoopsBecomeChainedVertices) {
    AcDbHatch hatch;
    // The lower-case name exercises the comparison without case: it must still be treated as a
    // solid fill.
    hatch.setPattern(AcDbHatch::kPreDefined, L"solid");
    AcGeVoidPointerArray edges;
    AcGeIntArray types;
    const AcGePoint2d square[] = {{0, 0}, {30, 0}, {30, 40}, {0, 40}};
    for (int i = 0; i < 4; ++i) {
        // The third edge is given backwards; the chain still follows the outline.
        edges.append(i == 2 ? new AcGeLineSeg2d(square[3], square[2]) : new AcGeLineSeg2d(square[i], square[(i + 1) % 4]));
        types.append(AcDbHatch::kLine);
    }
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
    for (int i = 0; i < edges.length(); ++i) delete static_cast<AcGeLineSeg2d*>(edges[i]);
    // A half disc: a line along the diameter and the arc back over the top.
    AcGeVoidPointerArray disc;
    AcGeIntArray discTypes = {AcDbHatch::kLine, AcDbHatch::kCirArc};
    disc.append(new AcGeLineSeg2d(AcGePoint2d(10, 10), AcGePoint2d(20, 10)));
    // The arc runs from angle 0 at (20,10) to a half turn at (10,10), so its start meets the end
    // of the line and it is chained forwards with a positive bulge.
    disc.append(new AcGeCircArc2d(AcGePoint2d(15, 10), 5, 0, kPi));
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, disc, discTypes), Acad::eOk);
    delete static_cast<AcGeLineSeg2d*>(disc[0]);
    delete static_cast<AcGeCircArc2d*>(disc[1]);

    CommonEntity_DataHatch record;
    ASSERT_EQ(record.SetFromEntity(&hatch), 0);
    EXPECT_EQ(std::wstring(record.patternName), L"ANSI31");
    // The square measures 30 by 40 and contains the half disc, so the diagonal is 50 and the scale
    // 0.25.
    EXPECT_DOUBLE_EQ(record.patternScale, 50.0 / 200) << "the extents' diagonal over 200";
    EXPECT_EQ(record.patternAngle, 0);
    EXPECT_EQ(record.loopCount, 2);
    ASSERT_EQ(record.loopVertexCounts.length(), 2);
    EXPECT_EQ(record.loopVertexCounts[0], 5) << "four lines: the first point again at the end";
    // This is the far end of the edge given backwards. Had the chain taken that edge's own end
    // point, (30,40) would stand here a second time.
    EXPECT_EQ(record.vertices[3], AcGePoint3d(0, 40, 0));
    EXPECT_EQ(record.vertices[4], AcGePoint3d(0, 0, 0));
    // Two vertices from the line and one from the arc. They follow the square's five in the shared
    // list, at indexes 5, 6 and 7, so index 6 is the end of the line.
    EXPECT_EQ(record.loopVertexCounts[1], 3);
    // The arc starts where the line ended (its start angle point): the line's end takes
    // the arc's bulge, a half turn counter-clockwise.
    EXPECT_NEAR(record.vertices[6].z, 1.0, 1e-12);
    // The finish of the arc closes the half disc on its first point, with bulge 0 because no
    // further arc starts there.
    EXPECT_EQ(record.vertices[7], AcGePoint3d(10, 10, 0));
}

// Both kinds of text go through the same record type. Multiline texts are checked by attachment,
// single-line texts by their pair of modes and by which of their two points is kept.
TEST_F(DimEntityTest, TextAlignmentCodesAndKeptPoints) {
    struct MCase {
        AcDbMText::AttachmentPoint attachment;
        int code;
    } mtexts[] = {{AcDbMText::kMiddleCenter, 0}, {AcDbMText::kMiddleRight, 2}, {AcDbMText::kTopLeft, 7},
                  {AcDbMText::kBottomRight, 5}};
    for (const MCase& c : mtexts) {
        AcDbMText mtext;
        mtext.setContents(L"M10");
        mtext.setLocation(AcGePoint3d(3, 4, 0));
        mtext.setAttachment(c.attachment);
        CommonEntity_DataText record;
        ASSERT_EQ(record.SetFromEntity(&mtext), 0);
        EXPECT_EQ(record.alignment, c.code) << c.attachment;
        // The location is kept unchanged for each attachment; only the code differs.
        EXPECT_EQ(record.position, AcGePoint3d(3, 4, 0));
        EXPECT_EQ(std::wstring(record.text), L"M10");
    }
    struct TCase {
        AcDb::TextHorzMode horizontal;
        AcDb::TextVertMode vertical;
        int code;
        bool atAlignmentPoint;
    } texts[] = {
        {AcDb::kTextCenter, AcDb::kTextVertMid, 4, false},  // middle-centre is no listed pair
        {AcDb::kTextLeft, AcDb::kTextBase, 4, false},
        {AcDb::kTextMid, AcDb::kTextBase, 0, true},
        {AcDb::kTextRight, AcDb::kTextBottom, 5, true},
        {AcDb::kTextLeft, AcDb::kTextTop, 7, true},
        {AcDb::kTextFit, AcDb::kTextBase, 4, false},
    };
    // The cases cover low and high rules and the fall-through. Right with bottom gives 5 through
    // the low test, while centre with middle and fit with baseline match no rule and give 4 with
    // the text's own position.
    for (const TCase& c : texts) {
        AcDbText text(AcGePoint3d(1, 2, 0), L"ABC", AcDbObjectId::kNull, 5, 0);
        text.setHorizontalMode(c.horizontal);
        text.setVerticalMode(c.vertical);
        // The alignment point differs from the insertion point (1,2), so the two can be told
        // apart.
        text.setAlignmentPoint(AcGePoint3d(8, 9, 0));
        CommonEntity_DataText record;
        ASSERT_EQ(record.SetFromEntity(&text), 0);
        EXPECT_EQ(record.alignment, c.code) << c.horizontal << "/" << c.vertical;
        // The expected point is asked from the text after its modes are set, so the test does not
        // depend on how the host adjusts either point.
        EXPECT_EQ(record.position, c.atAlignmentPoint ? text.alignmentPoint() : text.position());
        EXPECT_EQ(record.height, 5);
    }
}

TEST(PrimitiveRecords, CirclesAndArcsUnderScalingRotationAndMirroring) {
    CommonEntity_DataCircle circle;
    circle.centre.set(4, 0, 0);
    circle.radius = 2;
    // Scaling by 3 about (1,1) takes the centre's offset (3,-1) to (9,-3), hence (10,-2), and the
    // radius from 2 to 6.
    circle.TransformBy(AcGeMatrix3d::scaling(3, AcGePoint3d(1, 1, 0)));
    EXPECT_NEAR(circle.radius, 6, 1e-12);
    EXPECT_TRUE(circle.centre.isEqualTo(AcGePoint3d(10, -2, 0)));

    CommonEntity_DataArc arc;
    arc.radius = 5;
    arc.startAngle = 0;
    arc.endAngle = kPi / 2;
    // Each motion works on its own copy, because TransformBy changes the record in place.
    CommonEntity_DataArc turned = arc;
    turned.TransformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
    // The ends (5,0) and (0,5) move to (0,5) and (-5,0), at 90 and 180 degrees. The angles are
    // read back from the moved points, so they are compared with a tolerance.
    EXPECT_NEAR(turned.startAngle, kPi / 2, 1e-12);
    EXPECT_NEAR(turned.endAngle, kPi, 1e-12);
    EXPECT_NEAR(turned.radius, 5, 1e-12);

    // Mirrored in the X axis, the quarter from 0 to 90 degrees becomes the one from 270 to
    // 360, still counter-clockwise from start to end.
    CommonEntity_DataArc mirrored = arc;
    // The start (5,0) stays where it is and the end (0,5) moves to (0,-5). Without the swap of the
    // two angles the arc would run from 0 to 270 degrees, three quarters instead of one.
    mirrored.TransformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis)));
    // Folded into one turn, so that -90 and 270 degrees count as the same angle.
    EXPECT_NEAR(std::fmod(mirrored.startAngle + 2 * kPi, 2 * kPi), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(std::fmod(mirrored.endAngle + 2 * kPi, 2 * kPi), 0, 1e-12);
}

TEST(PrimitiveRecords, BulgesKeepTheirSenseUnderRotationAndTurnUnderMirroring) {
    CommonEntity_DataPolyline polyline;
    polyline.closed = 1;
    polyline.vertices.append(AcGePoint3d(0, 0, 0.4));
    polyline.vertices.append(AcGePoint3d(10, 0, 0));
    polyline.vertices.append(AcGePoint3d(10, 10, 0));
    CommonEntity_DataPolyline turned = polyline;
    // The turn is about (2,2), so the vertices are shifted as well as rotated, and the bulge must
    // depend on neither.
    turned.TransformBy(AcGeMatrix3d::rotation(kPi / 3, AcGeVector3d::kZAxis, AcGePoint3d(2, 2, 0)));
    // The bulge is worked out afresh from three moved points of the arc, hence the tolerance. The
    // straight segment below gets a plain 0 and can be compared exactly.
    EXPECT_NEAR(turned.vertices[0].z, 0.4, 1e-9);
    EXPECT_EQ(turned.vertices[1].z, 0);
    CommonEntity_DataPolyline mirrored = polyline;
    mirrored.TransformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis)));
    // A mirroring reverses the sense of the arc: the same size of bulge with the opposite sign.
    EXPECT_NEAR(mirrored.vertices[0].z, -0.4, 1e-9);
    // The third value of a vertex is a bulge and not a height, so the point is rebuilt with z 0
    // before it is compared.
    EXPECT_TRUE(AcGePoint3d(mirrored.vertices[1].x, mirrored.vertices[1].y, 0).isEqualTo(AcGePoint3d(-10, 0, 0)));

    // A hatch loop is moved as a closed polyline.
    CommonEntity_DataHatch hatch;
    // The loops are found through this list, not through loopCount, which stays 0 here. Without
    // the entry no vertex would be moved.
    hatch.loopVertexCounts.append(3);
    hatch.vertices = polyline.vertices;
    hatch.TransformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis)));
    EXPECT_NEAR(hatch.vertices[0].z, -0.4, 1e-9);
}

TEST(PrimitiveRecords, TextsTurnWithTheMatrixAndKeepTheirHeight) {
    CommonEntity_DataText text;
    text.position.set(10, 0, 0);
    // The new rotation is read from a point one height along the text, so the height must not be
    // 0: the two points would coincide and give no direction.
    text.height = 3.5;
    text.rotation = 0.1;
    // The right-hand factor acts first: the scaling takes (10,0) to (20,0), then the turn carries
    // it round the origin at the same distance of 20.
    const AcGeMatrix3d turnAndScale =
        AcGeMatrix3d::rotation(kPi / 6, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2);
    text.TransformBy(turnAndScale);
    // Scaling moves the point along the text further out but does not change its direction, so
    // only the 30 degrees of the turn are added.
    EXPECT_NEAR(text.rotation, 0.1 + kPi / 6, 1e-12);
    EXPECT_EQ(text.height, 3.5);
    EXPECT_NEAR(text.position.distanceTo(AcGePoint3d(0, 0, 0)), 20, 1e-9);

    CommonEntity_DataSolid solid;
    solid.corners.append(AcGePoint3d(1, 0, 7));
    // The corner is moved as (1,0,0) to (1,1,5), and only x and y are written back, so neither its
    // own 7 nor the shift of 5 affects the result.
    solid.TransformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 5)));
    EXPECT_EQ(solid.corners[0], AcGePoint3d(1, 1, 7)) << "x and y move; z stays";
}

}  // namespace
