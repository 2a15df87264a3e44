// The display draws what each command step added or changed when the step ends, and a
// drawing when it is opened: entities that compute state as they draw rely on it. An
// entity of a class drawn when needed is drawn just before its next change instead.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/commands/command_test_fixture.h"
#include "gi/display_update.h"
#include "gi/entity_picking.h"
#include "gi/plan_boxes.h"
#include "gi/world_draw.h"
#include "lisp/lisp_engine.h"
#include "rx/rx_class.h"

namespace {

// A pointer about the origin that keeps its direction as a quarter (1 east, 2 north, 3
// west, 4 south) and places its tip only when drawn; a transform turns the tip last drawn
// and takes the quarter from it, as older symbols do. Drawn once per display update.
class QuarterPointer : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QuarterPointer);
    int quarter() const { assertReadEnabled(); return m_quarter; }
    int draws() const { return m_draws; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        assertWriteEnabled();
        AcDbEntity::dwgInFields(filer);
        Adesk::Int32 quarter = 1;
        filer->readInt32(&quarter);
        m_quarter = quarter;
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        assertReadEnabled();
        AcDbEntity::dwgOutFields(filer);
        filer->writeInt32(m_quarter);
        return filer->filerStatus();
    }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
        ++m_draws;
        const double angle = (m_quarter - 1) * M_PI / 2;
        m_tip = AcGePoint3d(10 * std::cos(angle), 10 * std::sin(angle), 0);
        const AcGePoint3d line[2] = {AcGePoint3d::kOrigin, m_tip};
        mode->geometry().polyline(2, line);
        return Adesk::kTrue;
    }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override {
        assertWriteEnabled();
        AcGePoint3d tip = m_tip;
        tip.transformBy(transform);
        const double angle = std::atan2(tip.y, tip.x);
        m_quarter = static_cast<int>(std::lround((angle < -0.1 ? angle + 2 * M_PI : angle) / (M_PI / 2))) % 4 + 1;
        return Acad::eOk;
    }

private:
    int m_quarter = 1;
    AcGePoint3d m_tip{10, 0, 0};
    int m_draws = 0;
};

ACRX_DXF_DEFINE_MEMBERS(QuarterPointer, AcDbEntity, 31, 8, 0, QUARTERPOINTER, HostTests)

// A mark drawn per view: its world draw leaves the picture to the viewport draw. Counts
// both draws (not filed).
class ViewMark : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(ViewMark);
    std::pair<int, int> draws() const { return {m_worldDraws, m_viewportDraws}; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override {
        ++m_worldDraws;
        return Adesk::kFalse;
    }
    void subViewportDraw(AcGiViewportDraw* mode) override {
        ++m_viewportDraws;
        mode->geometry().circle(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis);
    }

private:
    int m_worldDraws = 0;
    int m_viewportDraws = 0;
};

ACRX_DXF_DEFINE_MEMBERS(ViewMark, AcDbEntity, 31, 8, 0, VIEWMARK, HostTests)

class DisplayUpdate : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        if (!acrxFindClass(L"QuarterPointer")) {
            QuarterPointer::rxInit();
            ViewMark::rxInit();
            acrxBuildClassHierarchy();
        }
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* added = new QuarterPointer;
        space->appendAcDbEntity(pointerId, added);
        added->close();
        space->close();
        lineId = addLine(0, 20, 10, 20);
        gi::drawOpenedDrawing(db);  // as shown when the drawing opens
    }
    // The pointer's quarter and how often it was drawn (erased or not).
    std::pair<int, int> pointer() {
        QuarterPointer* p = nullptr;
        if (acdbOpenObject(p, pointerId, AcDb::kForRead, true) != Acad::eOk) return {0, 0};
        const std::pair<int, int> seen{p->quarter(), p->draws()};
        p->close();
        return seen;
    }
    // A block of the name holding a new entity: the block's and the entity's ids.
    std::pair<AcDbObjectId, AcDbObjectId> blockHolding(const wchar_t* name, AcDbEntity* held) {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord;
        block->setName(name);
        AcDbObjectId blockId, heldId;
        EXPECT_EQ(table->add(blockId, block), Acad::eOk);
        table->close();
        block->appendAcDbEntity(heldId, held);
        held->close();
        block->close();
        return {blockId, heldId};
    }
    AcDbObjectId referenceTo(AcDbObjectId blockId) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, blockId);
        AcDbObjectId id;
        space->appendAcDbEntity(id, reference);
        reference->close();
        space->close();
        return id;
    }
    // Whether a draw of the entity left its box for picks.
    bool drawn(AcDbObjectId id) { return gi::KnownPlanBoxes(db).find(id) != nullptr; }

    AcDbObjectId pointerId, lineId;
};

}  // namespace

TEST_F(DisplayUpdate, EachCommandDrawsWhatItChangedOnce) {
    ASSERT_EQ(pointer(), std::make_pair(1, 1));
    const wchar_t* rotate = L"(command \"_ROTATE\" (ssget \"X\" '((0 . \"QUARTERPOINTER\"))) \"\" \"0,0\" \"90\")";
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(2, 2));
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(3, 3)) << "the second quarter turn starts where the first one was drawn";

    // A command that changes something else leaves it alone; U puts the turn back and
    // shows it.
    ASSERT_EQ(hostExecuteCommandString(L"_MOVE L  0,0 5,0\n"), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(3, 3));
    ASSERT_EQ(hostExecuteCommandString(L"U\nU\n"), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(2, 4));
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(3, 5));
}

TEST_F(DisplayUpdate, ErasedAndOpenEntitiesAreLeftToLater) {
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, pointerId, AcDb::kForWrite), Acad::eOk);
    open->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis));
    gi::drawChangedEntities(db);
    open->close();
    EXPECT_EQ(pointer(), std::make_pair(2, 1)) << "not drawn while it was open";
    gi::drawChangedEntities(db);
    EXPECT_EQ(pointer(), std::make_pair(2, 2)) << "drawn once it was closed";

    ASSERT_EQ(hostExecuteCommandString(L"_ERASE ALL \n"), RTNORM);
    EXPECT_TRUE(entities().empty());
    EXPECT_EQ(pointer(), std::make_pair(2, 2)) << "what is erased is not drawn";
}

TEST_F(DisplayUpdate, TheDisplayWorldDrawsAndShowsNoViewport) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId markId;
    auto* added = new ViewMark;
    space->appendAcDbEntity(markId, added);
    added->close();
    space->close();
    gi::drawChangedEntities(db);
    gi::drawOpenedDrawing(db);
    ViewMark* mark = nullptr;
    ASSERT_EQ(acdbOpenObject(mark, markId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(mark->draws(), std::make_pair(2, 0)) << "world draws when changed and when opened, no viewport draw";
    mark->close();
}

TEST_F(DisplayUpdate, AClassDrawnWhenNeededIsDrawnJustBeforeItsNextChange) {
    gi::drawWhenNeeded(QuarterPointer::desc(), true);
    const wchar_t* rotate = L"(command \"_ROTATE\" (ssget \"X\" '((0 . \"QUARTERPOINTER\"))) \"\" \"0,0\" \"90\")";
    gi::drawOpenedDrawing(db);
    EXPECT_EQ(pointer(), std::make_pair(1, 1)) << "not drawn when the drawing opens";
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(2, 2)) << "drawn as the turn opened it, not when the command ended";
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(3, 3)) << "the second turn starts where it was drawn just before";

    // An undo owes the draw of what it put back; a command that changes something else
    // leaves it alone.
    ASSERT_EQ(hostExecuteCommandString(L"U\n_MOVE L  0,0 5,0\n"), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(2, 3));
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(3, 4));

    // A class no longer drawn when needed has what it owes drawn at once, and is drawn by
    // the display as it changes.
    gi::drawWhenNeeded(QuarterPointer::desc(), false);
    EXPECT_EQ(pointer(), std::make_pair(3, 5));
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(4, 6));
}

// A class that tells when its draw would change nothing has no owed draw made then.
TEST_F(DisplayUpdate, AnOwedDrawThatWouldChangeNothingIsNotMade) {
    static bool nothing = true;
    nothing = true;
    gi::drawWhenNeeded(QuarterPointer::desc(), true, [](const AcDbObject*) { return nothing; });
    const wchar_t* rotate = L"(command \"_ROTATE\" (ssget \"X\" '((0 . \"QUARTERPOINTER\"))) \"\" \"0,0\" \"90\")";
    gi::drawOpenedDrawing(db);
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(2, 1)) << "the turn starts from the tip drawn when the test began";
    nothing = false;
    ASSERT_EQ(lispEvaluate(rotate), RTNORM);
    EXPECT_EQ(pointer(), std::make_pair(3, 2)) << "drawn before the turn";
    gi::drawWhenNeeded(QuarterPointer::desc(), false);
}

TEST_F(DisplayUpdate, TheHostsOwnKindsAreLeftToWhatNeedsTheirGraphics) {
    EXPECT_FALSE(drawn(lineId)) << "a line keeps nothing of a draw: opening the drawing does not draw it";
    EXPECT_TRUE(drawn(pointerId));
    ASSERT_EQ(hostExecuteCommandString(L"_MOVE L  0,0 5,0\n"), RTNORM);
    EXPECT_FALSE(drawn(lineId)) << "nor does a command that moves it";

    // A reference draws its block: it is drawn when what the block holds may keep
    // something of the draw, and left alone when the block holds the host's own kinds.
    const auto [pointerBlock, nestedPointer] = blockHolding(L"DU_POINTER", new QuarterPointer);
    const auto [lineBlock, nestedLine] =
        blockHolding(L"DU_LINE", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0)));
    gi::drawChangedEntities(db);
    const auto nestedDraws = [this, id = nestedPointer] {
        QuarterPointer* nested = nullptr;
        if (acdbOpenObject(nested, id, AcDb::kForRead) != Acad::eOk) return -1;
        const int draws = nested->draws();
        nested->close();
        return draws;
    };
    EXPECT_EQ(nestedDraws(), 1) << "drawn as it changed";
    const AcDbObjectId pointerReference = referenceTo(pointerBlock);
    const AcDbObjectId lineReference = referenceTo(lineBlock);
    gi::drawChangedEntities(db);
    EXPECT_EQ(nestedDraws(), 2) << "drawn again through the new reference";
    EXPECT_TRUE(drawn(pointerReference));
    EXPECT_FALSE(drawn(lineReference));

    // A pick still finds what the display left undrawn.
    EXPECT_EQ(gi::pickEntity(db, AcGePoint3d(10, 20.1, 0), 0.5), lineId);
    EXPECT_EQ(gi::pickEntity(db, AcGePoint3d(0.1, 3, 0), 0.5), lineReference);
}
