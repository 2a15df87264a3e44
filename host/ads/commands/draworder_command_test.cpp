// DRAWORDER Front and Back: the block's entity order changes (the order the renderer draws
// and DXF writes), UNDO gives it back, and a DXF file keeps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/commands/command_test_fixture.h"
#include "db/tables/block_table_record.h"
#include "gi/render_database.h"

namespace {

// Checks the order of model space entities in three places: the block itself, the recorded drawing
// and a DXF file read back. Index 0 is the back, drawn first.
class DrawOrderCommand : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        hostSetVarInt(L"CMDECHO", 0);
    }
    std::vector<AcDbObjectId> order() {
        AcDbBlockTableRecord* space = nullptr;
        // The space is opened for reading and closed again before returning; left open, it would
        // block the next command from opening it for write.
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        std::vector<AcDbObjectId> ids = space->hostEntityIds();
        space->close();
        return ids;
    }
    static void drawOrder(AcDbObjectId id, const wchar_t* option) {
        ads_name n;
        acdbGetAdsName(n, id);
        // The entity name is the selection, the empty answer ends it, and then the option is read.
        ASSERT_EQ(acedCommandS(RTSTR, L"_.DRAWORDER", RTENAME, n, RTSTR, L"", RTSTR, option, RTNONE), RTNORM);
    }
};

TEST_F(DrawOrderCommand, FrontAndBackReorderTheBlockAndUndoTakesItBack) {
    const AcDbObjectId a = addLine(0, 0, 10, 0), b = addLine(0, 1, 10, 1), c = addLine(0, 2, 10, 2);
    // Traced from a, b, c: a to the front gives b, c, a; then c to the back gives c, b, a.
    drawOrder(a, L"F");
    EXPECT_EQ(order(), (std::vector<AcDbObjectId>{b, c, a}));
    drawOrder(c, L"B");
    EXPECT_EQ(order(), (std::vector<AcDbObjectId>{c, b, a}));
    // The renderer draws in that order: the first primitive is the one at y = 2.
    const auto record = gi::recordModelSpace(db);
    ASSERT_EQ(record.size(), 3u);
    ASSERT_FALSE(record.front().points.empty());
    EXPECT_DOUBLE_EQ(record.front().points.front().y, 2);
    EXPECT_DOUBLE_EQ(record.back().points.front().y, 0);
    // Each DRAWORDER is a step of its own, so the orders come back one at a time.
    ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_EQ(order(), (std::vector<AcDbObjectId>{b, c, a}));
    ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_EQ(order(), (std::vector<AcDbObjectId>{a, b, c}));
}

TEST_F(DrawOrderCommand, ADxfFileKeepsTheOrder) {
    addLine(0, 0, 10, 0);
    const AcDbObjectId b = addLine(0, 5, 10, 5);
    drawOrder(b, L"B");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "draworder_test.dxf";
    ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk);
    // No default drawing is built, since dxfIn fills the database itself.
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(file.wstring().c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    ASSERT_EQ(ids.size(), 2u);
    AcDbLine* first = nullptr;
    ASSERT_EQ(acdbOpenObject(first, ids[0], AcDb::kForRead), Acad::eOk);
    // The entities read back are new objects, so the line is known by its y of 5 and not by the id
    // in b.
    EXPECT_DOUBLE_EQ(first->startPoint().y, 5) << "the line sent back is written first";
    first->close();
    std::filesystem::remove(file);
}

}  // namespace
