// Numeric previews, entity outlines, hidden entities and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/command_line_input.h"
#include "draftlib/entity_makers.h"
#include "draftlib/entity_outlines.h"
#include "draftlib/length_previews.h"
#include "draftlib/matrix4.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"

namespace {

class Previews : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Previews.dwg");
        SetIdentityMatrix(identity);
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    std::vector<TempVector>& vectors() { return hostTempGraphics().vectors; }
    AcDbObjectId lastId() {
        ads_name e;
        acdbEntLast(e);
        AcDbObjectId id;
        acdbGetObjectId(id, e);
        return id;
    }
    AcApDocument* doc = nullptr;
    ads_matrix identity;
};

double rad(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

TEST_F(Previews, LengthAndAngleTextsAtAFixedPixelHeight) {
    ads_point start = {0, 0, 0}, end = {30, 40, 0}, text = {0, 0, 0};
    vectors().clear();
    PreviewLengthAngle(text, end, start, 3, 1);
    EXPECT_TRUE(vectors().empty());
    EXPECT_EQ(hostTempGraphics().redraws.back().entity, AcDbObjectId());  // a full redraw
    hostSetScreenSize(1000, 800);
    hostSetView(0, 0, 400);
    PreviewLengthAngle(text, end, start, 2, 3);
    ASSERT_FALSE(vectors().empty());
    double low = 1e9, high = -1e9;
    for (const TempVector& v : vectors()) {
        low = std::min({low, v.from[1], v.to[1]});
        high = std::max({high, v.from[1], v.to[1]});
    }
    EXPECT_NEAR(high - low, 400.0 * 16 / 800, 1e-3);  // 16 pixels of the view
    size_t onlyLength = vectors().size();
    PreviewLengthAngle(text, end, start, 1, 3);
    EXPECT_GT(vectors().size(), onlyLength);
    for (const TempVector& v : vectors()) EXPECT_EQ(v.color, 1);

    PreviewAngleArc(end, start, 16);
    EXPECT_FALSE(vectors().empty());
    ads_point base = {0, 0, 0}, e1 = {-50, 0, 0}, e2 = {50, 0, 0}, apex = {0, -100, 0};
    PreviewSplitLengths(text, base, e1, e2, 10, 1);
    EXPECT_FALSE(vectors().empty());
    PreviewSplitAngles(text, base, e1, e2, apex, 10);
    EXPECT_FALSE(vectors().empty());
}

TEST_F(Previews, OutlinesOfArcsAndColours) {
    MakeArc(AcGePoint3d(0, 0, 0), 10, rad(350), rad(10), 0);
    AcDbObjectId arc = lastId();
    vectors().clear();
    ASSERT_EQ(DrawEntityOutline(arc, identity, -1), 1);
    ASSERT_EQ(vectors().size(), 2u);  // 350, 370 and the end at 10 degrees
    EXPECT_EQ(vectors()[0].color, 7);
    EXPECT_NEAR(vectors()[0].to[0], 10 * std::cos(rad(10)), 1e-9);  // through 0 degrees
    MakeCircle(AcGePoint3d(0, 0, 0), 5, 5);
    vectors().clear();
    DrawEntityOutline(lastId(), identity, 2);
    ASSERT_EQ(vectors().size(), 18u);
    EXPECT_EQ(vectors()[0].color, 5);
    EXPECT_EQ(DrawEntityOutline(AcDbObjectId(), identity, 2), 0);
}

TEST_F(Previews, BlockPreviewsAndHiddenSelections) {
    const double o[3] = {0, 0, 0}, e[3] = {10, 0, 0}, at[3] = {100, 0, 0};
    resbuf* list = acutBuildList(RTDXF0, L"BLOCK", 2, L"B", 10, o, 70, 0, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"LINE", 10, o, 11, e, 62, 0, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"ENDBLK", 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"INSERT", 2, L"B", 10, at, 62, 4, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name reference;
    acdbEntLast(reference);
    vectors().clear();
    DrawBlockPreview(reference, identity, 0, 0);
    ASSERT_EQ(vectors().size(), 1u);
    EXPECT_NEAR(vectors()[0].from[0], 100, 1e-9);
    EXPECT_EQ(vectors()[0].color, 4);  // a ByBlock line takes the reference's colour
    DrawBlockPreview(reference, identity, 0, 1);
    EXPECT_NEAR(vectors()[0].from[0], 0, 1e-9);

    ads_name set;
    acedSSAdd(reference, nullptr, set);
    HideSelection(set);
    resbuf* data = acdbEntGet(reference);
    int invisible = 0;
    GetResbufShort(data, 60, invisible);
    acutRelRb(data);
    EXPECT_EQ(invisible, 1);
    ShowSelection(set);
    HideBlockReference(reference);
    ShowBlockReference(reference);
    data = acdbEntGet(reference);
    invisible = 0;
    GetResbufShort(data, 60, invisible);
    acutRelRb(data);
    EXPECT_EQ(invisible, 0);
    vectors().clear();
    DrawSelectionOutlines(set, identity);
    EXPECT_EQ(vectors().size(), 1u);
    acedSSFree(set);
}

TEST_F(Previews, DoteLayerLinetypeAndCommandLine) {
    EXPECT_TRUE(SwapDoteLayerLinetype(AcDbObjectId()).isNull());  // no such layer yet
    const double o[3] = {0, 0, 0}, e[3] = {1, 0, 0};
    resbuf* list = acutBuildList(RTDXF0, L"LINE", 8, L"dote", 10, o, 11, e, 0);
    acdbEntMake(list);
    acutRelRb(list);
    AcDbObjectId before = SwapDoteLayerLinetype(AcDbObjectId());
    EXPECT_FALSE(before.isNull());
    EXPECT_EQ(SwapDoteLayerLinetype(before), before);
    SendToCommandLine(L"");
    NudgeCommandLine();
}
