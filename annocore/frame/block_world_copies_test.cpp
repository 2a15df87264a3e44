// Block references flattened into world copies.
#include "annocore/frame/block_world_copies.h"

#include <gtest/gtest.h>

#include <numbers>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/mtext.h"
#include "db/entities/polyline_2d.h"
#include "db/entities/text.h"
#include "rx/rx_class.h"

namespace {

// Builds small definitions, places them, flattens the reference with ExplodeBlockToWorld and
// checks the kind, number and position of the resulting entities. The first test mixes the kinds
// that are exploded, followed or copied whole; the second isolates the order of base point, block
// transform and given transform. The returned array holds plain pointers, so each test ends by
// handing it to DeleteWorldCopies.
class BlockWorldCopiesTest : public AnnoLibraryTest {};

TEST_F(BlockWorldCopiesTest, NestedBlocksPolylinesAndTextsBecomePlainWorldGeometry) {
    AcDbObjectId inner = defineBlock(L"Inner", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))});
    AcGePoint3dArray vertices;
    vertices.append(AcGePoint3d(0, 0, 0));
    vertices.append(AcGePoint3d(2, 0, 0));
    vertices.append(AcGePoint3d(2, 2, 0));
    auto* polyline = new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices);
    auto* text = new AcDbMText();
    text->setLocation(AcGePoint3d(0, 5, 0));
    // "\P" is the paragraph break of multiline text, so exploding gives two single-line texts, "A"
    // and "B".
    text->setContents(L"A\\PB");
    text->setTextHeight(1);
    // Placed at x 10, the inner line from 0 to 1 runs from 10 to 11 in the outer definition; the
    // quarter turn then lays it along y.
    auto* nested = new AcDbBlockReference(AcGePoint3d(10, 0, 0), inner);
    auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 3, 0, std::numbers::pi / 2);
    AcDbObjectId symbol = defineBlock(L"Symbol", {polyline, text, nested, arc});
    // Turned a quarter turn and placed at (100, 0).
    AcDbObjectId reference = insertBlock(symbol, AcGePoint3d(100, 0, 0), std::numbers::pi / 2);

    AcDbVoidPtrArray copies;
    ASSERT_EQ(ExplodeBlockToWorld(reference, AcGeMatrix3d::kIdentity, copies), 1);
    int lines = 0, texts = 0, arcs = 0;
    bool nestedLineFound = false;
    for (void* item : copies) {
        auto* entity = static_cast<AcDbEntity*>(item);
        EXPECT_EQ(entity->database(), nullptr) << "copies belong to no drawing";
        if (auto* line = AcDbLine::cast(entity)) {
            ++lines;
            // The nested line from (10,0)-(11,0) lies at (100,10)-(100,11).
            if (line->startPoint().isEqualTo(AcGePoint3d(100, 10, 0)) && line->endPoint().isEqualTo(AcGePoint3d(100, 11, 0)))
                nestedLineFound = true;
        } else if (AcDbText::cast(entity)) {
            ++texts;
        } else if (auto* a = AcDbArc::cast(entity)) {
            ++arcs;
            // The arc is centred on the definition's origin, which lands on the insertion point,
            // so the turn does not move its centre.
            EXPECT_TRUE(a->center().isEqualTo(AcGePoint3d(100, 0, 0)));
        } else {
            // A polyline, multiline text or block reference still in the result ends up here, so
            // this also proves that nothing stayed unexploded.
            ADD_FAILURE() << "unexpected piece " << entity->isA()->name();
        }
    }
    // The polyline is open, so its three vertices give two segments, and the nested line makes
    // three.
    EXPECT_EQ(lines, 3) << "the 2D polyline's two segments and the nested line";
    EXPECT_EQ(texts, 2) << "the multiline text's two lines";
    EXPECT_EQ(arcs, 1);
    EXPECT_TRUE(nestedLineFound);
    DeleteWorldCopies(copies);
    EXPECT_TRUE(copies.isEmpty());

    // A line's id does not open as a block reference, so the result is 0 and the array, emptied
    // just above, must stay empty.
    EXPECT_EQ(ExplodeBlockToWorld(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), AcGeMatrix3d::kIdentity, copies), 0);
    EXPECT_TRUE(copies.isEmpty());
}

TEST_F(BlockWorldCopiesTest, TheBasePointAndTheGivenTransformApply) {
    AcDbObjectId block = defineBlock(L"Shifted", {new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 5, 0))});
    AcDbBlockTableRecord* record = nullptr;
    acdbOpenObject(record, block, AcDb::kForWrite);
    // The base point equals the line's start, so the block transform must take (5, 5) to the
    // insertion point (0, 0).
    record->setOrigin(AcGePoint3d(5, 5, 0));
    record->close();
    AcDbObjectId reference = insertBlock(block, AcGePoint3d(0, 0, 0));
    AcDbVoidPtrArray copies;
    ASSERT_EQ(ExplodeBlockToWorld(reference, AcGeMatrix3d::translation(AcGeVector3d(0, 0, 7)), copies), 1);
    ASSERT_EQ(copies.length(), 1);
    auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(copies[0]));
    ASSERT_NE(line, nullptr);
    // The block transform gives (0, 0, 0) and the given translation lifts it to z 7. Taking the
    // base point off twice would give (-5, -5, 7).
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 0, 7)));
    DeleteWorldCopies(copies);
}

}  // namespace
