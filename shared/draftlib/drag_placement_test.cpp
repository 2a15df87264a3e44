// DragAlongCurve through the host's drag and input queue: moves then a left click give
// the click's point (the drag restarting on the way), every other end gives RTNONE.
#include "draftlib/drag_placement.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"
#include "mfc/win_messages.h"

namespace {

class DragPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        AcApDocument* doc = acDocManager->createDocument(L"Drawing1.dwg");
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, doc->database()->modelSpaceId(), AcDb::kForWrite);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        AcDbObjectId id;
        space->appendAcDbEntity(id, line);
        line->close();
        space->close();
        acdbGetAdsName(entity, id);
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    static void Queue(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    ads_name entity = {0, 0};
};

TEST_F(DragPlacementTest, MovesThenALeftClickGiveTheClickPoint) {
    Queue({InputEntry::makeCursorMove(1, 1), InputEntry::makeCursorMove(2, 2), InputEntry::makeCursorMove(3, 3),
           InputEntry::makeCursorMove(4, 4), InputEntry::makeCursorMove(5, 5), InputEntry::makePickAt(30, 40)});
    ads_point point = {-1, -1, -1};
    EXPECT_EQ(DragAlongCurve(entity, L"\n请点取插入点<回车退出>:", point), RTNORM);
    EXPECT_DOUBLE_EQ(point[0], 30);
    EXPECT_DOUBLE_EQ(point[1], 40);
    EXPECT_NE(currentTranscript().text().find(L"请点取插入点<回车退出>:"), std::wstring::npos);
    EXPECT_TRUE(currentInputQueue().empty());
}

TEST_F(DragPlacementTest, AClickAtTheViewsCornerIsAPickToo) {
    // The default view's world origin lies on its bottom edge.
    for (const bool moved : {true, false}) {
        if (moved) Queue({InputEntry::makeCursorMove(20, 10), InputEntry::makeCursorMove(40, 20)});
        Queue({InputEntry::makePickAt(0, 0)});
        ads_point point = {-1, -1, -1};
        EXPECT_EQ(DragAlongCurve(entity, L"\n请点取插入点<回车退出>:", point), RTNORM) << moved;
        EXPECT_DOUBLE_EQ(point[0], 0) << moved;
        EXPECT_DOUBLE_EQ(point[1], 0) << moved;
        currentInputQueue().clear();
    }
}

// The default view shows no negative y: a click there is off the drawing window and no
// placement; once the view shows the point, it is.
TEST_F(DragPlacementTest, AClickAtNegativeCoordinatesPlacesWhereTheViewShowsIt) {
    for (const bool shown : {false, true}) {
        if (shown) hostSetView(0, 0, 200);
        Queue({InputEntry::makeCursorMove(-20, -10), InputEntry::makePickAt(-35, -35)});
        ads_point point = {-1, -1, -1};
        const int expected = shown ? static_cast<int>(RTNORM) : static_cast<int>(RTNONE);
        EXPECT_EQ(DragAlongCurve(entity, L"\n请点取插入点<回车退出>:", point), expected) << shown;
        EXPECT_DOUBLE_EQ(point[1], shown ? -35 : -1) << shown;
        currentInputQueue().clear();
    }
}

TEST_F(DragPlacementTest, EveryOtherEndGivesNoPoint) {
    const struct {
        const char* what;
        InputEntry end;
    } cases[] = {{"Esc", InputEntry::makeCancel()},
                 {"Enter", InputEntry::makeEnter()},
                 {"a typed point", InputEntry::makePoint(7, 8)},
                 {"a right click", InputEntry::makeMouseButton(WM_RBUTTONDOWN, 7, 8)}};
    for (const auto& c : cases) {
        Queue({InputEntry::makeCursorMove(1, 1), c.end});
        ads_point point = {-1, -1, -1};
        EXPECT_EQ(DragAlongCurve(entity, L"\n请点取插入点<回车退出>:", point), RTNONE) << c.what;
        EXPECT_DOUBLE_EQ(point[0], -1) << c.what;
        currentInputQueue().clear();
    }
}

}  // namespace

