// C:FDTK: no frame gives the message, one frame is left alone; frames of different
// heights end up one height, edge to edge from the leftmost frame's corner, each with
// what stood inside it as one anonymous block reference.
#include "annocore/publish/frame_scaling.h"

#include <algorithm>

#include "annocore/frame/library_test_fixture.h"
#include "db/db_extents.h"

namespace {

// Runs the command on rectangles that carry title data and then measures the references left in
// model space.
class FrameScalingTest : public AnnoLibraryTest {
protected:
    // Returns ids only, with model space closed again, so callers can open the entities
    // themselves. The iterator skips erased entities by default, so originals that the command
    // erased are not listed.
    static std::vector<AcDbObjectId> modelSpace() {
        std::vector<AcDbObjectId> ids;
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            it->getEntityId(id);
            ids.push_back(id);
        }
        delete it;
        space->close();
        return ids;
    }
    // One title item with a name and a value is enough to make the block reference a frame; no
    // size data is attached.
    AcDbObjectId frame(const wchar_t* block, double width, double height, AcGePoint3d at) {
        auto* reference = new AcDbBlockReference(at, defineRectangleBlock(block, width, height));
        acdbRegApp(L"qdn_title_table_data");
        resbuf* data = acutBuildList(1001, L"qdn_title_table_data", 1000, L"图样代号 A", 0);
        reference->setXData(data);
        acutRelRb(data);
        return add(reference);
    }
    // The extents of the block references of model space, left to right.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> references() {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> boxes;
        for (AcDbObjectId id : modelSpace()) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            AcDbExtents extents;
            if (AcDbBlockReference::cast(e) && e->getGeomExtents(extents) == Acad::eOk)
                boxes.emplace_back(extents.minPoint(), extents.maxPoint());
            e->close();
        }
        // The command places frames from right to left, so the order of creation says nothing
        // about position and the boxes are sorted by left edge.
        std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.first.x < b.first.x; });
        return boxes;
    }
};

TEST_F(FrameScalingTest, NoFrameSaysSoAndOneFrameStays) {
    EXPECT_EQ(command(L"FDTK"), RTNORM);
    EXPECT_NE(transcript().find(L"[Alert] 当前的图形中没有可以处理的图框。"), std::wstring::npos);
    // Placed away from the origin, so a move to (0, 0) would show in the check below.
    frame(L"F1", 100, 100, {10, 10, 0});
    EXPECT_EQ(command(L"FDTK"), RTNORM);
    ASSERT_EQ(references().size(), 1u);
    EXPECT_DOUBLE_EQ(references()[0].first.x, 10);
}

TEST_F(FrameScalingTest, FramesAreScaledToTheTallestAndLinedUpFromTheLeftmost) {
    // The right-hand frame is made first and stands 50 higher, so the test covers both the
    // ordering and the common base line. With 200 as the tallest height, SMALL gets the factor 2
    // and BIG the factor 1.
    frame(L"BIG", 200, 200, {500, 50, 0});
    frame(L"SMALL", 100, 100, {0, 0, 0});
    // Lies wholly inside the small frame, so the window selection picks it up together with the
    // frame.
    addLine({10, 10, 0}, {20, 20, 0});
    EXPECT_EQ(command(L"FDTK"), RTNORM);
    const auto boxes = references();
    // Still two references: the originals are erased once their blocks are inserted.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].first.x, 0, 1e-6);
    EXPECT_NEAR(boxes[0].first.y, 0, 1e-6);
    EXPECT_NEAR(boxes[0].second.x, 200, 1e-6) << "the small frame doubled";
    EXPECT_NEAR(boxes[0].second.y, 200, 1e-6);
    EXPECT_NEAR(boxes[1].first.x, 200, 1e-6) << "against the first one's right edge";
    // The large frame came down from y = 50 to the base of the leftmost one.
    EXPECT_NEAR(boxes[1].first.y, 0, 1e-6);
    EXPECT_NEAR(boxes[1].second.x, 400, 1e-6);
    int lines = 0;
    // Counts lines standing directly in model space; one inside a block definition is not reached
    // by this walk.
    for (AcDbObjectId id : modelSpace()) lines += id.objectClass() == AcDbLine::desc();
    EXPECT_EQ(lines, 0) << "the line went into the small frame's block";
}

}  // namespace
