// The block-reference jig driven by queued input: the reference point of the extents on
// the cursor, typed scales giving the same factor in every reference-point position, a
// rotation, the turn onto a nearby line, and a cancelled last drag appending nothing.
#include "annocore/commands/block_reference_jig.h"

#include <cmath>

#include "ads/input_queue.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/block_reference.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class BlockReferenceJigTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        block = defineRectangleBlock(L"JIGBLOCK", 20, 10);
    }
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    // The appended reference's position, scale and rotation.
    static void placed(AcDbObjectId id, AcGePoint3d& position, AcGeScale3d& scale, double& rotation) {
        AcDbBlockReference* reference = nullptr;
        ASSERT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
        position = reference->position();
        scale = reference->scaleFactors();
        rotation = reference->rotation();
        reference->close();
    }
    AcDbObjectId block;
};

TEST_F(BlockReferenceJigTest, SchemesPositionsScalesAndRotations) {
    struct Case {
        const char* name;
        int scheme;
        int position;
        std::vector<InputEntry> input;
        AcGePoint3d position_;
        double sx, sy, rotation;
    } cases[] = {
        {"defaults: the centre on the cursor", 0, 5, {InputEntry::makePoint(100, 50)}, {90, 45, 0}, 1, 1, 0},
        {"position 0: the cursor is the insertion point", 0, 0, {InputEntry::makePoint(100, 50)}, {100, 50, 0}, 1, 1, 0},
        {"typed scale 2, then a rotation point straight up", 2, 5,
         {InputEntry::makePoint(100, 50), InputEntry::makeNumber(2), InputEntry::makePoint(100, 60)},
         {110, 30, 0}, 2, 2, kPi / 2},
        {"a typed factor gives that scale also at a corner", 1, 7,
         {InputEntry::makePoint(100, 50), InputEntry::makeNumber(3)}, {100, 50, 0}, 3, 3, 0},
        {"X and Y apart at the top right", 3, 3,
         {InputEntry::makePoint(100, 50), InputEntry::makeNumber(2), InputEntry::makeNumber(0.5)},
         {60, 45, 0}, 2, 0.5, 0},
    };
    for (const Case& c : cases) {
        BlockReferenceJig jig(block);
        EXPECT_DOUBLE_EQ(jig.blockWidth, 20) << c.name;
        EXPECT_DOUBLE_EQ(jig.blockHeight, 10) << c.name;
        jig.promptScheme = c.scheme;
        jig.referencePosition = c.position;
        for (const InputEntry& e : c.input) currentInputQueue().push(e);
        jig.Run();
        ASSERT_EQ(jig.status, 5100) << c.name;
        AcGePoint3d position;
        AcGeScale3d scale;
        double rotation = -1;
        placed(jig.resultId, position, scale, rotation);
        EXPECT_TRUE(position.isEqualTo(c.position_, AcGeTol(1e-9, 1e-9)))
            << c.name << ": " << position.x << "," << position.y;
        EXPECT_NEAR(scale.sx, c.sx, 1e-9) << c.name;
        EXPECT_NEAR(scale.sy, c.sy, 1e-9) << c.name;
        EXPECT_NEAR(rotation, c.rotation, 1e-9) << c.name;
    }
}

TEST_F(BlockReferenceJigTest, ANearbyLineTurnsTheBlockAndACancelAppendsNothing) {
    addLine(AcGePoint3d(150, 0, 0), AcGePoint3d(250, 0, 0));
    BlockReferenceJig onLine(block);
    onLine.referencePosition = 0;
    queue({InputEntry::makePoint(200, 1)});
    onLine.Run();
    ASSERT_EQ(onLine.status, 5100);
    AcGePoint3d position;
    AcGeScale3d scale;
    double rotation = 0;
    placed(onLine.resultId, position, scale, rotation);
    EXPECT_NEAR(rotation, kPi / 2, 1e-9) << "across the horizontal line";

    ads_name before, after;
    ASSERT_EQ(acdbEntLast(before), RTNORM);
    BlockReferenceJig cancelled(block);
    cancelled.promptScheme = 1;
    queue({InputEntry::makePoint(10, 10), InputEntry::makeCancel()});
    cancelled.Run();
    EXPECT_EQ(cancelled.status, -5002);
    EXPECT_TRUE(cancelled.resultId.isNull());
    ASSERT_EQ(acdbEntLast(after), RTNORM);
    EXPECT_TRUE(ads_name_equal(before, after)) << "nothing appended";
}

}  // namespace
