// The line drag of a block reference and the option drag of a selection, driven from the
// input queue.
#include "draftlib/keyword_drags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/drag_states.h"
#include "draftlib/entity_makers.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"

namespace {

constexpr double kPi = std::numbers::pi;

class KeywordDrags : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Drags.dwg");
        SetActiveWindow(adsw_acadMainWnd());
        hostSetView(50, 0, 200);
        CurrentLineDragState() = LineDragState();
        CurrentLineDragState().alongLine = 0;
        CurrentLineDragState().breakMode = 0;
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyDocument(doc);
    }
    void reference(ads_name made) {
        const double o[3] = {0, 0, 0}, e[3] = {5, 0, 0}, at[3] = {-30, 0, 0};
        resbuf* list = acutBuildList(RTDXF0, L"BLOCK", 2, L"MARK", 10, o, 70, 0, 0);
        acdbEntMake(list);
        acutRelRb(list);
        list = acutBuildList(RTDXF0, L"LINE", 10, o, 11, e, 0);
        acdbEntMake(list);
        acutRelRb(list);
        list = acutBuildList(RTDXF0, L"ENDBLK", 0);
        acdbEntMake(list);
        acutRelRb(list);
        list = acutBuildList(RTDXF0, L"INSERT", 2, L"MARK", 10, at, 50, 0.0, 0);
        acdbEntMake(list);
        acutRelRb(list);
        acdbEntLast(made);
    }
    AcGePoint3d positionOf(const ads_name e, double* rotation = nullptr) {
        resbuf* data = acdbEntGet(e);
        AcGePoint3d p;
        GetResbufPoint(data, 10, p);
        if (rotation) GetResbufReal(data, 50, *rotation);
        acutRelRb(data);
        return p;
    }
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(KeywordDrags, LineDragRotatesByKeyAndPlacesAtThePick) {
    ads_name block;
    reference(block);
    currentInputQueue().push(InputEntry::makeKeyPress('A', L'A'));
    currentInputQueue().push(InputEntry::makePoint(50, 20));
    ads_name partner;
    AcGePoint3d placed;
    ASSERT_EQ(DragBlockReference(block, partner, nullptr, placed, 1), 1);
    double rotation = 0;
    EXPECT_EQ(positionOf(block, &rotation), AcGePoint3d(50, 20, 0));
    EXPECT_NEAR(rotation, kPi / 2, 1e-9);
    EXPECT_EQ(placed, AcGePoint3d(50, 20, 0));

    // A second drag starts with the first one's rotation; a cancel puts the block back.
    ASSERT_EQ(DragBlockReference(block, partner, L"指定位置:", placed, 1), 0);
    EXPECT_EQ(positionOf(block, &rotation), AcGePoint3d(50, 20, 0));
    EXPECT_NEAR(CurrentLineDragState().angle, kPi / 2, 1e-9);
}

TEST_F(KeywordDrags, OptionDragGivesThePlacingMatrix) {
    MakeLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0), 1);
    ads_name line, set;
    acdbEntLast(line);
    acedSSAdd(line, nullptr, set);
    currentInputQueue().push(InputEntry::makeKeyPress('X', L'X'));
    currentInputQueue().push(InputEntry::makePoint(30, 5));
    ads_matrix matrix;
    double angle = -1;
    AcGePoint3d base;
    int mirrorBits = -1;
    ASSERT_EQ(RunOptionDrag(set, 0, AcGePoint3d(10, 0, 0), kOptionMirrorX | kOptionRotate, nullptr, matrix, angle,
                            base, mirrorBits),
              1);
    EXPECT_EQ(mirrorBits, 1);
    EXPECT_NEAR(matrix[0][3], 30, 1e-9);
    EXPECT_NEAR(matrix[1][3], 5, 1e-9);
    EXPECT_NEAR(matrix[1][1], -1, 1e-9);  // mirrored in X: y flips
    EXPECT_EQ(base, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(positionOf(line), AcGePoint3d(0, 0, 0));  // left at the origin for the caller
    EXPECT_EQ(RunOptionDrag(set, 0, AcGePoint3d(0, 0, 0), 0, nullptr, matrix, angle, base, mirrorBits), 0);
    acedSSFree(set);
}
