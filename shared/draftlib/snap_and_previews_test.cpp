// Running object snaps, throttled block previews, entity arrays and block shifts.
#include "draftlib/snap_and_previews.h"

#include <gtest/gtest.h>

#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_makers.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/temp_vectors.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"

namespace {

// Exercises the snap, preview, entity-array and block-shift helpers against a simulated drawing
// and checks results through the ads and database calls. Each test gets a new document with a
// fixed screen and view, so that a pixel aperture always covers the same drawing distance.
// Definitions are made by sending BLOCK, its entities and ENDBLK in that order. Drawn previews are
// counted in the vectors of the host's temporary graphics.
class SnapAndPreviews : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Snaps.dwg");
        hostSetScreenSize(1000, 1000);
        hostSetView(5, 0, 20);
    }
    // The preview block is remembered between calls, outside this fixture, so it is cleared while
    // its document still exists and cannot reach the next test.
    void TearDown() override {
        ClearPreviewBlock();
        acDocManager->destroyDocument(doc);
    }
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(SnapAndPreviews, RunningModesSnapWithinTheAperture) {
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 1);
    AcGePoint3d snapped;
    hostSetVarInt(L"OSMODE", 1);
    // The point lies about 0.11 units from the end (10, 0, 0), which is near enough; the point (7,
    // 0.05, 0) used last is 3 units away and is not.
    ASSERT_EQ(SnapPointByOsmode(AcGePoint3d(9.9, 0.05, 0), snapped), 1);
    EXPECT_EQ(snapped, AcGePoint3d(10, 0, 0));
    hostSetVarInt(L"OSMODE", 1 | 16384);
    EXPECT_EQ(SnapPointByOsmode(AcGePoint3d(9.9, 0.05, 0), snapped), 1);  // the modes still apply
    hostSetVarInt(L"OSMODE", 0);
    EXPECT_EQ(SnapPointByOsmode(AcGePoint3d(9.9, 0.05, 0), snapped), 0);
    hostSetVarInt(L"OSMODE", 1);
    EXPECT_EQ(SnapPointByOsmode(AcGePoint3d(7, 0.05, 0), snapped), 0);  // the end is far outside the aperture
}

TEST_F(SnapAndPreviews, PreviewsOfManyPointsAreThrottled) {
    const double o[3] = {0, 0, 0}, e[3] = {1, 0, 0};
    // In this list 70, 0 is the flags group with its value and the last 0 ends the list. Entities
    // made from here until ENDBLK go into the definition, not into the drawing.
    resbuf* list = acutBuildList(RTDXF0, L"BLOCK", 2, L"P", 10, o, 70, 0, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"LINE", 10, o, 11, e, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"ENDBLK", 0);
    acdbEntMake(list);
    acutRelRb(list);
    // Made after ENDBLK, so the reference lands in the drawing itself and is what acdbEntLast
    // returns.
    list = acutBuildList(RTDXF0, L"INSERT", 2, L"P", 10, o, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name reference;
    acdbEntLast(reference);
    AcGePoint3dArray hundred;
    for (int i = 0; i < 100; ++i) hundred.append(AcGePoint3d(i, 0, 0));
    EXPECT_EQ(PreviewBlockAtPoints(hundred), 0);  // no preview block yet
    ASSERT_EQ(SetPreviewBlock(reference), 1);
    std::vector<bool> drawn;
    for (int call = 0; call < 10; ++call) {
        // Emptied before each call, so that vectors present afterwards can only come from this
        // call.
        hostTempGraphics().vectors.clear();
        EXPECT_EQ(PreviewBlockAtPoints(hundred), 1);
        drawn.push_back(!hostTempGraphics().vectors.empty());
    }
    // For 100 points the step is 100 / 25 = 4: four calls draw and the next is skipped. A skipped
    // call still returns 1, and the call refused above for want of a preview block does not shift
    // the pattern.
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, true, true, false, true, true, true, true, false}));
    AcGePoint3dArray few{{0, 0, 0}, {5, 0, 0}};
    hostTempGraphics().vectors.clear();
    PreviewBlockAtPoints(few);
    // One line in the block times two points gives two vectors. The tenth call above was a skipped
    // one, so this also checks that a call with few points draws at once and takes the throttled
    // mark back.
    EXPECT_EQ(hostTempGraphics().vectors.size(), 2u);
    EXPECT_EQ(IsPreviewThrottled(), 0);
}

TEST_F(SnapAndPreviews, EntityArraysAndBlockShifts) {
    AcDbVoidPtrArray entities;
    // Not deleted here: once appended, the entities belong to the database.
    entities.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    entities.append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2));
    ads_name set;
    ASSERT_EQ(AppendEntityArrayToModelSpace(entities, set), 1);
    int32_t n = 0;
    acedSSLength(set, &n);
    EXPECT_EQ(n, 2);
    SetSelectionVisibility(set, 0);
    ads_name first;
    acedSSName(set, 0, first);
    resbuf* data = acdbEntGet(first);
    int invisible = 0;
    // Group 60 counts the other way round from the `visible` argument: 1 means invisible, and a
    // visible entity may lack the group, hence the start value 0.
    GetResbufShort(data, 60, invisible);
    acutRelRb(data);
    EXPECT_EQ(invisible, 1);
    SetEntityVisible(first);
    acedSSFree(set);
    AcDbVoidPtrArray none;
    EXPECT_EQ(AppendEntityArrayToModelSpace(none, set), 0);
    EXPECT_FALSE(DeleteEntityArray(none));

    const double o[3] = {0, 0, 0}, e[3] = {10, 0, 0};
    resbuf* list = acutBuildList(RTDXF0, L"BLOCK", 2, L"S", 10, o, 70, 0, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"LINE", 10, o, 11, e, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"ENDBLK", 0);
    acdbEntMake(list);
    acutRelRb(list);
    resbuf* record = acdbTblSearch(L"BLOCK", L"S", 0);
    ads_name inner;
    // Group -2 of a block's table record is the name of its first entity. It is copied out because
    // the list is released on the next line.
    ads_name_set(FindResbuf(record, -2)->resval.rlname, inner);
    acutRelRb(record);
    AcDbObjectId innerId, blockId;
    acdbGetObjectId(innerId, inner);
    AcDbEntity* line = nullptr;
    acdbOpenObject(line, innerId, AcDb::kForRead);
    blockId = line->ownerId();
    // Closed before the shift, which has to change this same line and could not open it for write
    // while it is open here.
    line->close();
    ASSERT_EQ(ShiftBlockDefinition(blockId, AcGePoint3d(5, 0, 0)), 1);
    data = acdbEntGet(inner);
    AcGePoint3d start;
    GetResbufPoint(data, 10, start);
    acutRelRb(data);
    // The shift moves by minus the point: 0 - 5 = -5.
    EXPECT_EQ(start, AcGePoint3d(-5, 0, 0));
    EXPECT_EQ(ShiftBlockDefinition(AcDbObjectId(), AcGePoint3d(5, 0, 0)), 0);
}
