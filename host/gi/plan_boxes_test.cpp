// Plan boxes kept for picking follow the drawing: an entity changed since its box was
// taken is drawn again (and its box is back when an undo puts its state back), anything
// else changed (a block's contents, a layer) drops every box; walks in the block's order
// follow a list put in another order.
#include "gi/plan_boxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/tables/other_table_records.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "gi/entity_picking.h"

namespace {

class PlanBoxes : public testing::Test {
protected:
    void SetUp() override { db = new AcDbDatabase(true, true); }
    void TearDown() override { delete db; }

    AcDbObjectId appendTo(AcDbObjectId blockId, AcDbEntity* entity) {
        AcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
        entity->setDatabaseDefaults(db);
        AcDbObjectId id;
        EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        block->close();
        return id;
    }

    AcDbObjectId addBlock(const wchar_t* name) {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord;
        block->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, block), Acad::eOk);
        block->close();
        table->close();
        return id;
    }

    void moveLine(AcDbObjectId id, const AcGePoint3d& start, const AcGePoint3d& end) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
        line->setStartPoint(start);
        line->setEndPoint(end);
        line->close();
    }

    bool known(AcDbObjectId id) { return gi::KnownPlanBoxes(db).find(id) != nullptr; }
    AcDbObjectId pick(double x, double y) { return gi::pickEntity(db, AcGePoint3d(x, y, 0), 0.5); }

    AcDbDatabase* db = nullptr;
};

TEST_F(PlanBoxes, PicksFollowWhatChangedSinceTheBoxesWereTaken) {
    const AcDbObjectId line = appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId block = addBlock(L"PB_POST");
    const AcDbObjectId post = appendTo(block, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0)));
    const AcDbObjectId insert = appendTo(db->modelSpaceId(), new AcDbBlockReference(AcGePoint3d(50, 0, 0), block));

    EXPECT_EQ(pick(5, 0.2), line);  // every entity drawn once, its box kept
    EXPECT_TRUE(known(line));
    EXPECT_TRUE(known(insert));

    // The line moved: its own box goes, the others stay.
    moveLine(line, AcGePoint3d(0, 30, 0), AcGePoint3d(10, 30, 0));
    EXPECT_FALSE(known(line));
    EXPECT_TRUE(known(insert));
    EXPECT_EQ(pick(5, 0.2), AcDbObjectId::kNull);
    EXPECT_EQ(pick(5, 30.2), line);

    // The block's contents changed: the insert is drawn anew, as is every other entity.
    moveLine(post, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    EXPECT_FALSE(known(insert));
    EXPECT_FALSE(known(line));
    EXPECT_EQ(pick(50.2, 4), AcDbObjectId::kNull);
    EXPECT_EQ(pick(53, 0.2), insert);

    // A named coordinate system saved changes no drawing.
    AcDbUCSTable* systems = nullptr;
    ASSERT_EQ(db->getUCSTable(systems, AcDb::kForWrite), Acad::eOk);
    auto* system = new AcDbUCSTableRecord;
    system->setName(L"PB_SAVED");
    ASSERT_EQ(systems->add(system), Acad::eOk);
    system->close();
    systems->close();
    EXPECT_TRUE(known(insert));
    // Nor does the table of registered applications opened for write (as registering one
    // that is there already does).
    AcDbRegAppTable* applications = nullptr;
    ASSERT_EQ(db->getRegAppTable(applications, AcDb::kForWrite), Acad::eOk);
    applications->close();
    EXPECT_TRUE(known(insert));

    // Another current text style (which texts without a style of their own draw with):
    // every box goes.
    EXPECT_EQ(pick(53, 0.2), insert);
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db->getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(L"PB_STYLE");
    AcDbObjectId styleId;
    ASSERT_EQ(styles->add(styleId, style), Acad::eOk);
    style->close();
    styles->close();
    EXPECT_EQ(pick(53, 0.2), insert);
    EXPECT_TRUE(known(insert));
    ASSERT_EQ(db->setTextstyle(styleId), Acad::eOk);
    EXPECT_FALSE(known(insert));
    EXPECT_EQ(pick(53, 0.2), insert);

    // A layer changed: every box goes.
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, db->layerZero(), AcDb::kForWrite), Acad::eOk);
    layer->setColorIndex(3);
    layer->close();
    EXPECT_FALSE(known(insert));
}

TEST_F(PlanBoxes, EntitiesAddedOrErasedSinceAPickAreSeenByTheNext) {
    const AcDbObjectId line = appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(pick(100, 100), AcDbObjectId::kNull);
    EXPECT_TRUE(known(line));
    const AcDbObjectId other = appendTo(db->modelSpaceId(), new AcDbCircle(AcGePoint3d(40, 0, 0), AcGeVector3d::kZAxis, 2));
    EXPECT_FALSE(known(other));
    moveLine(line, AcGePoint3d(0, 30, 0), AcGePoint3d(10, 30, 0));
    EXPECT_FALSE(known(line));
    EXPECT_EQ(pick(5, 30.2), line);
    EXPECT_EQ(pick(42.3, 0), other);
    EXPECT_EQ(pick(5, 0.2), AcDbObjectId::kNull);

    // An erased entity is passed over, and picked again once its erase is taken back.
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, other, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    EXPECT_EQ(pick(42.3, 0), AcDbObjectId::kNull);
    ASSERT_EQ(acdbOpenObject(entity, other, AcDb::kForWrite, true), Acad::eOk);
    entity->erase(false);
    entity->close();
    EXPECT_EQ(pick(42.3, 0), other);
}

TEST_F(PlanBoxes, AnUndoThatPutsAnEntityBackBringsItsBoxBack) {
    const AcDbObjectId line = appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(pick(5, 0.2), line);
    db->undoController().beginStep();
    moveLine(line, AcGePoint3d(0, 30, 0), AcGePoint3d(10, 30, 0));
    db->undoController().endStep();
    EXPECT_FALSE(known(line));
    EXPECT_EQ(pick(5, 30.2), line);
    db->undoController().undo(1);
    EXPECT_TRUE(known(line)) << "the box drawn at the state the undo put back";
    EXPECT_EQ(pick(5, 0.2), line);
    EXPECT_EQ(pick(5, 30.2), AcDbObjectId::kNull);
    // The state after the move is a new one when made again: its box is not the old one's.
    moveLine(line, AcGePoint3d(0, 30, 0), AcGePoint3d(10, 30, 0));
    EXPECT_FALSE(known(line));
}

TEST_F(PlanBoxes, WalksInOrderFollowTheListInAnotherOrder) {
    const AcDbObjectId line = appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId circle = appendTo(db->modelSpaceId(), new AcDbCircle(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, 2));
    EXPECT_EQ(pick(5, 0.2), line);
    EXPECT_TRUE(known(circle));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    space->hostMoveInDrawOrder({line}, true);
    space->close();
    EXPECT_TRUE(known(line) && known(circle)) << "the order of the list changes no drawing";
    // Each entity is found by its own box at its new place.
    EXPECT_EQ(pick(5, 0.2), line);
    EXPECT_EQ(pick(102, 0), circle);
    // The list grown at its end.
    const AcDbObjectId added = appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(10, 50, 0)));
    EXPECT_EQ(pick(5, 50.2), added);
    EXPECT_EQ(pick(5, 0.2), line);
    EXPECT_EQ(pick(102, 0), circle);
}

// A large drawing a pick made (a hatch of some 270 pattern lines) serves the next picks
// while the hatch is as it was: the picks between its lines, on a line, after a move of
// it and after an undo of the move see the hatch as it stands each time.
TEST_F(PlanBoxes, AHatchOfManyLinesIsPickedAsItStandsPickAfterPick) {
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    AcGePoint2dArray corners;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 600.0}, {0.0, 600.0}}) corners.append(AcGePoint2d(x, y));
    hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
    hatch->evaluateHatch();
    ASSERT_GE(hatch->numHatchLines(), 256);
    AcGePoint2d start, end;
    ASSERT_EQ(hatch->getHatchLineDataAt(hatch->numHatchLines() / 2, start, end), Acad::eOk);
    const AcDbObjectId id = appendTo(db->modelSpaceId(), hatch);
    const double x = (start.x + end.x) / 2, y = (start.y + end.y) / 2;  // on a pattern line
    // Half way to the next line (3.175 apart at 45 degrees, 4.49 up) is beyond the aperture.
    const double between = 3.175 * std::sqrt(2.0) / 2;

    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(pick(x, y), id) << again;
        EXPECT_EQ(pick(x, y + between), AcDbObjectId::kNull) << again;
        EXPECT_EQ(pick(x, y + 0.3), id) << again;
    }

    db->undoController().beginStep();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    // Along its lines, so that the point moved with it lies on a line, however the pattern
    // is laid.
    entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1000, 1000, 0)));
    entity->close();
    db->undoController().endStep();
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(pick(x, y), AcDbObjectId::kNull) << again;
        EXPECT_EQ(pick(x + 1000, y + 1000), id) << again;
    }

    db->undoController().undo(1);
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(pick(x + 1000, y + 1000), AcDbObjectId::kNull) << again;
        EXPECT_EQ(pick(x, y), id) << again;
    }

    // Its layer turned off, then on again in another colour (which drops every box).
    for (const bool off : {true, false}) {
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(acdbOpenObject(layer, db->layerZero(), AcDb::kForWrite), Acad::eOk);
        layer->setIsOff(off);
        layer->setColorIndex(off ? 1 : 2);
        layer->close();
        EXPECT_EQ(pick(x, y), off ? AcDbObjectId::kNull : id) << off;
    }
    // The hatch draws from its own data alone: its record outlives the boxes dropped by a
    // change elsewhere (another layer colour), and goes when the hatch itself changes.
    EXPECT_EQ(pick(x, y), id);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, db->layerZero(), AcDb::kForWrite), Acad::eOk);
    layer->setColorIndex(5);
    layer->close();
    EXPECT_EQ(pick(x, y), id);
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(-1000, -1000, 0)));
    entity->close();
    EXPECT_EQ(pick(x, y), AcDbObjectId::kNull);
    EXPECT_EQ(pick(x - 1000, y - 1000), id);
}

// A closed drawing's boxes go with it, whichever drawing was asked about last; a drawing
// made after it starts with none.
TEST_F(PlanBoxes, ADrawingThatGoesTakesItsBoxesWithIt) {
    appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    appendTo(db->modelSpaceId(), new AcDbCircle(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, 2));
    EXPECT_NE(pick(5, 0.2), AcDbObjectId::kNull);
    EXPECT_GE(gi::keptPlanBoxCount(), 2u);

    auto* other = new AcDbDatabase(true, true);
    delete other;  // never asked about: the boxes of db stay
    EXPECT_GE(gi::keptPlanBoxCount(), 2u);

    delete db;
    EXPECT_EQ(gi::keptPlanBoxCount(), 0u);
    db = new AcDbDatabase(true, true);
    const AcDbObjectId line = appendTo(db->modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(pick(5, 0.2), line);
    EXPECT_EQ(gi::keptPlanBoxCount(), 1u);
}

TEST(PlanBox, HoldsEveryPrimitiveAsTheDistanceBoundSeesIt) {
    gi::RecordedPrimitive arc;
    arc.kind = gi::PrimitiveKind::Arc;
    arc.origin = AcGePoint3d(10, 10, 0);
    arc.xAxis = AcGeVector3d(3, 0, 0);
    arc.yAxis = AcGeVector3d(0, 3, 0);
    arc.sweep = 1.0;
    gi::RecordedPrimitive chain;
    chain.points = {AcGePoint3d(-5, 0, 0), AcGePoint3d(0, 2, 0)};
    const gi::PlanBox box = gi::planBoxOf({arc, chain});
    EXPECT_FALSE(box.empty);
    EXPECT_DOUBLE_EQ(box.minX, -5);
    EXPECT_DOUBLE_EQ(box.minY, 0);
    EXPECT_DOUBLE_EQ(box.maxX, 16);  // the disc of reach |X| + |Y| = 6
    EXPECT_DOUBLE_EQ(box.maxY, 16);
    EXPECT_DOUBLE_EQ(box.distanceTo(AcGePoint3d(19, 20, 0)), 5.0);
    EXPECT_EQ(box.distanceTo(AcGePoint3d(0, 1, 0)), 0.0);
    EXPECT_TRUE(std::isinf(gi::planBoxOf({}).distanceTo(AcGePoint3d(0, 0, 0))));
    gi::RecordedPrimitive ray;
    ray.kind = gi::PrimitiveKind::Ray;
    ray.points = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    EXPECT_EQ(gi::planBoxOf({chain, ray}).distanceTo(AcGePoint3d(1e6, -1e6, 0)), 0.0);
}

}  // namespace
