// The drawing context's faces: hidden edges on each target, boxes, and extrusions along
// a direction (none along Z).
#include <gtest/gtest.h>

#include "annocore/entity/dim_draw_context_test_support.h"
#include "db/entities/face.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordingWorldDraw;

// Reads the four edge flags in order, entry i standing for the edge that starts at corner i. The
// flag is preset to false, so a read that leaves it untouched counts as hidden and fails a check
// that expects a visible edge.
std::vector<bool> visibleEdges(const AcDbFace& face) {
    std::vector<bool> visible;
    for (Adesk::UInt16 i = 0; i < 4; ++i) {
        Adesk::Boolean shown = false;
        face.isEdgeVisibleAt(i, shown);
        visible.push_back(shown);
    }
    return visible;
}

// A face has four corner slots even when it is a triangle, so a three-cornered face comes back
// with a repeated corner and not with a shorter list.
std::vector<AcGePoint3d> faceCorners(const AcDbFace& face) {
    std::vector<AcGePoint3d> corners(4);
    for (Adesk::UInt16 i = 0; i < 4; ++i) face.getVertexAt(i, corners[i]);
    return corners;
}

// A square of side 60, counter-clockwise from the lower left. In the preview picture x maps to
// column x + 1 and y to row 199 - y, so A (20, 20) is pixel (21, 179) and C (80, 80) is pixel (81,
// 119).
const AcGePoint3d kA(20, 20, 0), kB(80, 20, 0), kC(80, 80, 0), kD(20, 80, 0);

TEST_F(DimDrawContextTest, HiddenEdgesOfAFaceOnEachTarget) {
    // Preview: edge 3 (from D back to A, the column x = 21) is not drawn.
    PreviewPicture picture;
    DimDrawContext preview;
    picture.bind(preview);
    preview.DrawQuadFace(kA, kB, kC, kD, arrayOf({3}));
    // Row 179 is y = 20, the side A-B. Columns 30 to 70 are 41 pixels well inside that side, so
    // neither corner nor neighbouring edge can add to the count; asking for more than 30 leaves
    // some slack.
    EXPECT_GT(picture.paintedInRow(179, 30, 70), 30) << "edge 0 drawn";
    EXPECT_GT(picture.paintedInColumn(81, 130, 170), 30) << "edge 1 drawn";
    EXPECT_EQ(picture.paintedInColumn(21, 130, 170), 0) << "edge 3 hidden";

    // Display: a shell whose edge 3 is invisible; entries outside the corners are ignored.
    RecordingWorldDraw draw;
    DimDrawContext display;
    display.mode = kDrawDisplay;
    display.worldDraw = &draw;
    display.colorIndex = 2;
    // Valid edge numbers are 0 to 3. The 7 and the -1 must be dropped before they index the
    // visibility flags, and they must not disturb the valid 3 beside them.
    display.DrawQuadFace(kA, kB, kC, kD, arrayOf({3, 7, -1}));
    ASSERT_EQ(draw.primitives().size(), 1u);
    const gi::RecordedPrimitive& shell = draw.primitives()[0];
    EXPECT_EQ(shell.kind, PrimitiveKind::Shell);
    // The face list begins with the corner count, 4, followed by the indexes of the corners. The
    // edge flags below use the same order, so the 0 in the last place is the edge D-A.
    EXPECT_EQ(shell.faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
    EXPECT_EQ(shell.edgeVisibility, (std::vector<Adesk::UInt8>{1, 1, 1, 0}));
    EXPECT_EQ(shell.faceColors, (std::vector<short>{2}));
    EXPECT_EQ(shell.traits.fillType, kAcGiFillNever) << "the fill type is left as it is";

    // Block: the face keeps edge 3 hidden; loose entities show every edge.
    DimDrawContext block;
    block.mode = kDrawBlock;
    AcDbObjectId blockId;
    // The block has to be begun before the face is drawn and ended before its contents are read.
    // The assertion stops here on failure, since blockId would then name nothing to look into.
    ASSERT_EQ(block.BeginBlock(blockId, L"", AcGePoint3d::kOrigin), 0);
    block.DrawQuadFace(kA, kB, kC, kD, arrayOf({3, 9}));
    block.EndBlock();
    const std::vector<AcDbObjectId> ids = blockContents(blockId);
    ASSERT_EQ(ids.size(), 1u);
    // The face stays open until close() below. The checks in between are EXPECTs, which carry on
    // after a failure, so the close is still reached.
    AcDbFace* inBlock = openAs<AcDbFace>(ids[0]);
    ASSERT_NE(inBlock, nullptr);
    EXPECT_EQ(visibleEdges(*inBlock), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(faceCorners(*inBlock), (std::vector<AcGePoint3d>{kA, kB, kC, kD}));
    inBlock->close();

    DimDrawContext loose;
    loose.mode = kDrawEntities;
    // The same edge list as on the other targets, yet the loose face is expected with four visible
    // edges: here the hidden edge has no effect.
    loose.DrawQuadFace(kA, kB, kC, kD, arrayOf({3}));
    std::vector<AcDbEntity*> made = take(loose);
    ASSERT_EQ(made.size(), 1u);
    auto* face = AcDbFace::cast(made[0]);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(visibleEdges(*face), (std::vector<bool>{true, true, true, true}));
}

TEST_F(DimDrawContextTest, TriangleFaces) {
    PreviewPicture picture;
    DimDrawContext preview;
    picture.bind(preview);
    preview.DrawTriangleFace(kA, kB, kD, AcGeIntArray());
    EXPECT_GT(picture.paintedInRow(179, 30, 70), 30) << "A-B";
    EXPECT_GT(picture.paintedInColumn(21, 130, 170), 30) << "D-A";
    // The side B-D runs diagonally from (80, 20) to (20, 80). Its middle (50, 50) is pixel (51,
    // 149), and one column either side is accepted because rounding may shift a sloped line.
    EXPECT_TRUE(picture.painted(51, 149) || picture.painted(50, 149) || picture.painted(52, 149)) << "B-D";

    DimDrawContext loose;
    loose.mode = kDrawEntities;
    loose.DrawTriangleFace(kA, kB, kD, AcGeIntArray());
    loose.DrawFaces(pointsOf({kA, kB}), AcGeIntArray());                // too few
    // Two points and five points must add nothing, so the single entity counted below is the
    // triangle drawn first.
    loose.DrawFaces(pointsOf({kA, kB, kC, kD, kA + AcGeVector3d(0, 1, 0)}), AcGeIntArray());  // too many
    std::vector<AcDbEntity*> made = take(loose);
    ASSERT_EQ(made.size(), 1u);
    auto* face = AcDbFace::cast(made[0]);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(faceCorners(*face), (std::vector<AcGePoint3d>{kA, kB, kD, kD})) << "the third corner repeated";
}

TEST_F(DimDrawContextTest, BoxesAreSixFacesAboutTheirCentre) {
    DimDrawContext context;
    context.mode = kDrawEntities;
    // With angle 0 the sizes 4, 2 and 6 lie along X, Y and Z. They are halved about the centre (0,
    // 0, 10), giving x from -2 to 2, y from -1 to 1 and z from 7 to 13.
    context.DrawBox(AcGePoint3d(0, 0, 10), 4.0, 2.0, 6.0, 0.0);
    std::vector<AcDbEntity*> made = take(context);
    ASSERT_EQ(made.size(), 6u);
    const AcGePoint3d b0(-2, -1, 7), b1(2, -1, 7), b2(2, 1, 7), b3(-2, 1, 7);
    const AcGeVector3d up(0, 0, 6);
    // The order is part of the expectation: bottom, top, then the four sides, each starting with
    // its bottom edge and returning along the top one.
    const std::vector<AcGePoint3d> expected[6] = {
        {b0, b1, b2, b3},
        {b0 + up, b1 + up, b2 + up, b3 + up},
        {b0, b1, b1 + up, b0 + up},
        {b1, b2, b2 + up, b1 + up},
        {b2, b3, b3 + up, b2 + up},
        {b3, b0, b0 + up, b3 + up},
    };
    for (size_t i = 0; i < 6; ++i) {
        auto* face = AcDbFace::cast(made[i]);
        ASSERT_NE(face, nullptr) << i;
        const std::vector<AcGePoint3d> corners = faceCorners(*face);
        for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(corners[k].isEqualTo(expected[i][k])) << "face " << i << " corner " << k;
        EXPECT_EQ(visibleEdges(*face), (std::vector<bool>(4, true))) << i;
    }
}

TEST_F(DimDrawContextTest, ExtrusionsStandTheProfileAcrossTheDirection) {
    // Along +X the profile's X axis is -Y and its Y axis -Z.
    const AcGePoint3dArray profile = pointsOf({AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)});
    DimDrawContext context;
    context.mode = kDrawEntities;
    // The profile point (1, 0) lands on (10, -1, 0) and (0, 1) on (10, 0, -1), both in the plane x
    // = 10. The length 5 then carries the far end to x = 15, and the two final ones ask for the
    // caps.
    context.DrawExtrusion(profile, AcGePoint3d(10, 0, 0), 5.0, AcGeVector3d(1, 0, 0), 1, 1);
    std::vector<AcDbEntity*> made = take(context);
    ASSERT_EQ(made.size(), 5u) << "three sides and two caps";
    const AcGePoint3d m0(10, 0, 0), m1(10, -1, 0), m2(10, 0, -1);
    const AcGeVector3d along(5, 0, 0);
    // Sides come first, the third wrapping from the last profile point to the first, then the near
    // cap and the far cap. Each cap is a triangle, so its last corner appears twice.
    const std::vector<AcGePoint3d> expected[5] = {
        {m0, m1, m1 + along, m0 + along},
        {m1, m2, m2 + along, m1 + along},
        {m2, m0, m0 + along, m2 + along},
        {m0, m1, m2, m2},
        {m0 + along, m1 + along, m2 + along, m2 + along},
    };
    for (size_t i = 0; i < 5; ++i) {
        auto* face = AcDbFace::cast(made[i]);
        ASSERT_NE(face, nullptr) << i;
        const std::vector<AcGePoint3d> corners = faceCorners(*face);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_TRUE(corners[k].isEqualTo(expected[i][k]))
                << "face " << i << " corner " << k << ": " << corners[k].x << "," << corners[k].y << "," << corners[k].z;
    }

    // Without caps only the sides; along Z there is no profile plane and nothing is drawn.
    context.DrawPrism(profile, 2.0, AcGeVector3d(0, 0, 1), 0, 0);
    // Taking the entities also empties the context's list, which lets the length check after the
    // next call count that call alone.
    EXPECT_EQ(take(context).size(), 3u);
    context.DrawExtrusion(profile, AcGePoint3d(10, 0, 0), 5.0, AcGeVector3d(0, 0, 3), 1, 1);
    EXPECT_EQ(context.entities.length(), 0);
}

}  // namespace
