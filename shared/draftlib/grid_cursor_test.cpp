// The rubber grid: defined once from the install's grid drawing, laid out between the
// base point and the cursor, hidden afterwards.
#include "draftlib/grid_cursor.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "ed/document.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/test_folder.h"

namespace {

class GridCursor : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Grid.dwg");
        winCreateDirectories(folder.path(L"support"));
        winCreateDirectories(folder.path(L"base\\elec\\grid"));
        winRegisterModule(&tool, folder.path(L"support\\ZRV_Corelink27.arx"));
        winWriteFileBytes(folder.path(L"base\\elec\\grid\\gridparam.cfg"), "1\t1\t1\t2\t1\t1\r\n");
        currentInputQueue().clear();
    }
    void TearDown() override {
        StopGrid();
        SetGridEnabled(1);
        currentInputQueue().clear();
        winUnregisterModule(&tool);
        acDocManager->destroyDocument(doc);
    }
    AcDbObjectId gridBlock() {
        AcDbBlockTable* table = nullptr;
        acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(L"zrv_wqxgridpoint", id);
        table->close();
        return id;
    }
    // The visible lines of the grid block, and the reference in model space.
    int visibleLines() {
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, gridBlock(), AcDb::kForRead) != Acad::eOk) return -1;
        std::vector<AcDbObjectId> ids = block->hostEntityIds();
        block->close();
        int n = 0;
        for (const AcDbObjectId& id : ids) {
            AcDbLine* line = nullptr;
            acdbOpenObject(line, id, AcDb::kForRead);
            if (line->visibility() == AcDb::kVisible) {
                ++n;
                lastVisible = {line->startPoint(), line->endPoint()};
            }
            line->close();
        }
        return n;
    }
    std::vector<AcDbObjectId> references() {
        std::vector<AcDbObjectId> found;
        AcDbBlockTable* table = nullptr;
        acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        table->getAt(L"*Model_Space", space, AcDb::kForRead);
        table->close();
        for (const AcDbObjectId& id : space->hostEntityIds()) {
            AcDbBlockReference* insert = nullptr;
            if (acdbOpenObject(insert, id, AcDb::kForRead) != Acad::eOk) continue;
            if (insert->blockTableRecord() == gridBlock()) found.push_back(id);
            insert->close();
        }
        space->close();
        return found;
    }
    std::pair<AcGePoint3d, AcGePoint3d> lastVisible;
    TestFolder folder;
    AcApDocument* doc = nullptr;
    int tool = 0;
};

}  // namespace

TEST_F(GridCursor, GridFollowsThePointAndHidesOnStop) {
    ASSERT_EQ(StartGridAt(AcGePoint3d(10, 20, 0), AcGePoint3d(13.5, 22.2, 0)), 1);
    EXPECT_TRUE(winIsFile(folder.path(L"base\\elec\\grid\\zrvgrid.dwg")));
    ASSERT_EQ(references().size(), 1u);
    // 3.5 x 2.2 cells: 6 lines across x (0..5), 5 along y (0..4).
    EXPECT_EQ(visibleLines(), 11);
    EXPECT_EQ(lastVisible.second, AcGePoint3d(5, 4, 0));
    AcDbBlockReference* insert = nullptr;
    ASSERT_EQ(acdbOpenObject(insert, references()[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(insert->position(), AcGePoint3d(10, 20, 0));
    EXPECT_EQ(insert->visibility(), AcDb::kVisible);
    insert->close();

    // Far points use the 60 lines of the pool, half each way.
    ASSERT_EQ(UpdateGridDisplay(AcGePoint3d(-90, -80, 0)), 1);
    EXPECT_EQ(visibleLines(), 60);
    EXPECT_EQ(lastVisible.second, AcGePoint3d(-29, -29, 0));

    AcDbObjectId reference = references()[0];
    StopGrid();
    ASSERT_EQ(acdbOpenObject(insert, reference, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(insert->visibility(), AcDb::kInvisible);
    AcDbObjectId layer;
    EXPECT_EQ(insert->layerId(), GetGridLayer(layer, 1));
    insert->close();
    EXPECT_EQ(UpdateGridDisplay(AcGePoint3d(1, 1, 0)), 0);  // nothing remembered

    // The block and its reference are reused, not made again.
    ASSERT_EQ(GetGridBlock(), 1);
    EXPECT_EQ(IsGridBlockValid(), 1);
    EXPECT_EQ(references().size(), 1u);
}

TEST_F(GridCursor, SwitchAndMissingInstall) {
    SetGridEnabled(0);
    EXPECT_EQ(StartGridAt(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), 0);
    SetGridEnabled(1);
    winUnregisterModule(&tool);
    EXPECT_EQ(GetGridBlock(), 0);
    EXPECT_TRUE(gridBlock().isNull());
}

TEST_F(GridCursor, PickedPointComesBackAndTheGridIsHidden) {
    currentInputQueue().push(InputEntry::makePoint(4, 5));
    AcGePoint3d point;
    ASSERT_EQ(GetPointWithGrid(AcGePoint3d(0, 0, 0), L"\nPoint: ", point), 1);
    EXPECT_EQ(point, AcGePoint3d(4, 5, 0));
    std::vector<AcDbObjectId> found = references();
    ASSERT_EQ(found.size(), 1u);
    AcDbBlockReference* insert = nullptr;
    ASSERT_EQ(acdbOpenObject(insert, found[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(insert->visibility(), AcDb::kInvisible);
    insert->close();
    EXPECT_EQ(GetPointWithGrid(AcGePoint3d(0, 0, 0), L"\nPoint: ", point), 0);  // nothing typed
}
