// The model-space index against a walk of model space over random edits: appends,
// changes, erases, undo, entities of no interest, an entity held open for write while
// the index is asked, another working drawing, and the drawing cleared and built again.
#include "annocore/frame/model_space_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "annocore/frame/block_walk.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/undo/undo_controller.h"

namespace {

// The facts of a circle: its radius, rounded.
struct Radius {
    int value = 0;
};

bool ReadRadius(AcDbEntity* entity, Radius& facts) {
    const AcDbCircle* circle = AcDbCircle::cast(entity);
    if (!circle) return false;
    facts.value = static_cast<int>(circle->radius() + 0.5);
    return true;
}

class ModelSpaceIndexTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        own = acdbHostApplicationServices()->workingDatabase();
        drawing = new AcDbDatabase(true);
        acdbHostApplicationServices()->setWorkingDatabase(drawing);
    }
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(own);
        delete drawing;
        AnnoLibraryTest::TearDown();
    }

    // The circles of model space of that radius, not erased, in stored order.
    static AcDbObjectIdArray walk(int radius) {
        AcDbObjectIdArray ids;
        AcDbObjectId space;
        EXPECT_EQ(GetModelSpaceId(space), Acad::eOk);
        AcDbObjectIdArray all;
        GetBlockEntityIds(space, all);
        for (const AcDbObjectId& id : all) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
            Radius facts;
            if (ReadRadius(entity, facts) && facts.value == radius) ids.append(id);
            entity->close();
        }
        return ids;
    }

    AcDbObjectIdArray circles() {
        AcDbObjectIdArray ids;
        for (int r = 1; r <= 3; ++r) ids.append(walk(r));
        return ids;
    }

    AcDbDatabase* own = nullptr;
    AcDbDatabase* drawing = nullptr;
};

TEST_F(ModelSpaceIndexTest, AnswersAsAWalkOverRandomEdits) {
    ModelSpaceIndex<Radius> index(ReadRadius);
    std::mt19937 random(37);
    AcDbDatabase other(true);
    for (int step = 0; step < 400; ++step) {
        // 0 a circle (1: and still open), 2 a line, 3 a circle changed (4: and still open), 5 one erased,
        // 6 undo of one to three steps, 7 another working drawing, 8 now and then the
        // drawing cleared and built again (as a drawing read into it is).
        const int action = static_cast<int>(random() % 9);
        const double radius = 1 + static_cast<int>(random() % 3);
        const AcDbObjectIdArray existing = circles();
        const AcDbObjectId some = existing.isEmpty() ? AcDbObjectId() : existing[static_cast<int>(random() % existing.length())];
        AcDbUndoController& undo = drawing->undoController();
        AcDbCircle* held = nullptr;
        if (action == 8 && random() % 8 == 0) {
            drawing->hostClear();
            drawing->hostBuildDefaultDrawing();
        }
        undo.beginStep();
        switch (action) {
        case 0: addCircle(AcGePoint3d(step, 0, 0), radius); break;
        case 1:
            // Still open when the index first meets it.
            acdbOpenObject(held, addCircle(AcGePoint3d(step, 0, 0), radius), AcDb::kForWrite);
            break;
        case 2: addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(step, 1, 0)); break;
        case 3:
        case 4:
            if (!some.isNull() && acdbOpenObject(held, some, AcDb::kForWrite) == Acad::eOk) {
                held->setRadius(radius);
                // Half of the time the circle is still open when the index is asked.
                if (action == 3) {
                    held->close();
                    held = nullptr;
                }
            }
            break;
        case 5:
            if (!some.isNull() && acdbOpenObject(held, some, AcDb::kForWrite) == Acad::eOk) {
                held->erase();
                held->close();
                held = nullptr;
            }
            break;
        case 6: break;
        case 7:
            // Another drawing is the working one for a question, then this one again.
            acdbHostApplicationServices()->setWorkingDatabase(&other);
            {
                AcDbObjectIdArray ids;
                ASSERT_TRUE(index.Candidates([](const Radius&) { return true; }, ids));
                EXPECT_EQ(ids, circles());
            }
            acdbHostApplicationServices()->setWorkingDatabase(drawing);
            break;
        case 8: break;
        }
        undo.endStep();
        if (action == 6) undo.undo(1 + static_cast<int>(random() % 3));

        for (int r = 1; r <= 3; ++r) {
            AcDbObjectIdArray ids;
            ASSERT_TRUE(index.Candidates([&](const Radius& f) { return f.value == r; }, ids));
            AcDbObjectIdArray expected = walk(r);
            // An entity open for write is passed over by a walk and by whoever opens the
            // candidates; the index may name it or not.
            if (held) ids.remove(held->objectId());
            EXPECT_EQ(ids, expected) << "step " << step << " radius " << r;
            // Answered from the facts, opening only what was not read: the same circles.
            AcDbObjectIdArray answered;
            ASSERT_TRUE(index.EachWithFacts([&](const Radius* facts, AcDbObjectId id) {
                Radius read;
                AcDbEntity* entity = nullptr;
                if (!facts && acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
                    if (ReadRadius(entity, read)) facts = &read;
                    entity->close();
                }
                if (facts && facts->value == r) answered.append(id);
            }));
            if (held) answered.remove(held->objectId());
            EXPECT_EQ(answered, expected) << "step " << step << " radius " << r;
        }
        if (held) held->close();
    }
}

}  // namespace
