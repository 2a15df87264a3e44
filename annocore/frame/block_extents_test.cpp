// Block contents extents: multiline texts by their box at each attachment point, other
// entities by their extents, and the failures that leave the caller's corners.
#include "annocore/frame/block_extents.h"

#include <gtest/gtest.h>

#include <numbers>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/mtext.h"

namespace {

// Places one multiline text of known location in a new definition, reads its actual size back, and
// derives the expected rectangle from that size instead of fixed numbers. Further cases mix a
// turned text with a circle, check that the corners survive when nothing is measured, and test the
// point-list function without a drawing.
class BlockExtentsTest : public AnnoLibraryTest {
protected:
    // A block holding one multiline text at (5, 2); its actual size comes back.
    AcDbObjectId mtextBlock(const ACHAR* name, AcDbMText::AttachmentPoint attachment, double rotation,
                            double& width, double& height) {
        AcDbObjectId id = defineBlock(name, {});
        AcDbBlockTableRecord* block = nullptr;
        acdbOpenObject(block, id, AcDb::kForWrite);
        auto* text = new AcDbMText();
        text->setLocation(AcGePoint3d(5, 2, 0));
        text->setContents(L"Ten chars!");
        text->setTextHeight(2.0);
        text->setAttachment(attachment);
        text->setRotation(rotation);
        block->appendAcDbEntity(text);
        // The size is read from the text while it is still open, after contents, height and
        // attachment are set, since it depends on them.
        width = text->actualWidth();
        height = text->actualHeight();
        text->close();
        block->close();
        return id;
    }
};

TEST_F(BlockExtentsTest, MultilineTextsAreMeasuredByTheirBox) {
    using M = AcDbMText;
    // Lower-left corner of the box relative to the location, in units of width and height.
    struct Case {
        M::AttachmentPoint attachment;
        double left;    // in widths
        double bottom;  // in heights
    } cases[] = {
        {M::kTopLeft, 0, -1},      {M::kTopCenter, -0.5, -1},   {M::kTopRight, -1, -1},
        {M::kMiddleLeft, 0, -0.5}, {M::kMiddleCenter, -0.5, -0.5}, {M::kMiddleRight, -1, -0.5},
        {M::kBottomLeft, 0, 0},    {M::kBottomCenter, -0.5, 0}, {M::kBottomRight, -1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        double w = 0;
        double h = 0;
        // Each case needs its own block name, because every pass defines a new block in the same
        // drawing.
        std::wstring name = L"MT" + std::to_wstring(n++);
        AcDbObjectId block = mtextBlock(name.c_str(), c.attachment, 0.0, w, h);
        // With a zero width or height, all attachment points would give the same corner and the
        // checks below would prove little.
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        AcGePoint2d low;
        AcGePoint2d high;
        ASSERT_EQ(GetBlockExtents(block, low, high), 0);
        // For the middle right case the box must start at x = 5 - w and y = 2 - h / 2.
        EXPECT_NEAR(low.x, 5 + c.left * w, 1e-9) << c.attachment;
        EXPECT_NEAR(low.y, 2 + c.bottom * h, 1e-9) << c.attachment;
        EXPECT_NEAR(high.x - low.x, w, 1e-9) << c.attachment;
        EXPECT_NEAR(high.y - low.y, h, 1e-9) << c.attachment;
    }
}

TEST_F(BlockExtentsTest, ARotatedBoxAndOtherEntitiesTogether) {
    double w = 0;
    double h = 0;
    AcDbObjectId block = mtextBlock(L"Turned", AcDbMText::kTopLeft, std::numbers::pi / 2, w, h);
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    // Centre (-20, 0) and radius 1 give x from -21 to -19 and y from -1 to 1, well to the left of
    // the text.
    auto* circle = new AcDbCircle(AcGePoint3d(-20, 0, 0), AcGeVector3d::kZAxis, 1);
    record->appendAcDbEntity(circle);
    circle->close();
    record->close();
    // The text runs up from (5, 2) and its lines stack towards +x.
    AcGePoint2d low;
    AcGePoint2d high;
    ASSERT_EQ(GetBlockExtents(block, low, high), 0);
    // The low corner comes from the circle and the high corner from the text, so the check fails
    // if either entity is left out or replaces the other.
    EXPECT_NEAR(low.x, -21, 1e-9);
    EXPECT_NEAR(low.y, -1, 1e-9);
    EXPECT_NEAR(high.x, 5 + h, 1e-9);
    EXPECT_NEAR(high.y, 2 + w, 1e-9);
}

TEST_F(BlockExtentsTest, NothingToMeasureKeepsTheCallersCorners) {
    AcGePoint2d low(7, 7);
    AcGePoint2d high(8, 8);
    // An empty definition still counts as success, and the corners keep the values set above.
    EXPECT_EQ(GetBlockExtents(defineBlock(L"Empty", {}), low, high), 0);
    EXPECT_EQ(low, AcGePoint2d(7, 7));
    EXPECT_EQ(high, AcGePoint2d(8, 8));
    // The null id fails when the definition is opened, before the corners are touched.
    EXPECT_NE(GetBlockExtents(AcDbObjectId(), low, high), 0);
    EXPECT_EQ(low, AcGePoint2d(7, 7));
}

TEST(PointsExtents2d, SmallestAndLargestCoordinates) {
    AcGePoint3dArray points;
    // The z values 9 and -9 must have no effect, and the smallest x and smallest y come from
    // different points.
    points.append(AcGePoint3d(3, -1, 9));
    points.append(AcGePoint3d(-2, 4, -9));
    points.append(AcGePoint3d(1, 1, 0));
    AcGePoint2d low;
    AcGePoint2d high;
    GetPointsExtents2d(points, low, high);
    EXPECT_EQ(low, AcGePoint2d(-2, -1));
    EXPECT_EQ(high, AcGePoint2d(3, 4));
}

}  // namespace
