// Cursor tracking paused by PAN and ZOOM, the point marker and dimension texts.
#include "draftlib/cursor_tracking.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "db/entlist/entity_lists.h"
#include "draftlib/dimension_text.h"
#include "draftlib/entity_list_edits.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"

namespace {

class CursorTracking : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Tracking.dwg");
        SetActiveWindow(adsw_acadMainWnd());
        CurrentCursorTrackingState().lastCursor = {-1, -1};  // no move seen yet
    }
    void TearDown() override {
        StopCursorTracking();
        acDocManager->destroyDocument(doc);
    }
    void moveMouseInView(int dx) {
        int x = 0, y = 0;
        hostDrawingViewScreenOrigin(x, y);
        SetCursorPos(x + 50 + dx, y + 50);
        hostRunMouseHooks(WM_MOUSEMOVE, x + 50 + dx, y + 50);
    }
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(CursorTracking, OneHookAndOneReactorPausedByPanAndZoom) {
    StartCursorTracking(AcGePoint3d(0, 0, 0), 1);
    ASSERT_NE(StartCursorTracking(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4), nullptr);
    EXPECT_EQ(hostInstalledHookCount(WH_MOUSE), 1);
    EXPECT_EQ(CurrentCursorTrackingState().mode, 3);

    hostTempGraphics().vectors.clear();
    moveMouseInView(0);
    EXPECT_FALSE(hostTempGraphics().vectors.empty());  // the preview follows the cursor

    hostEditor()->hostCommandWillStart(L"zoom");
    EXPECT_EQ(CurrentCursorTrackingState().trackingEnabled, 0);
    hostTempGraphics().vectors.clear();
    moveMouseInView(7);
    EXPECT_TRUE(hostTempGraphics().vectors.empty());
    hostEditor()->hostCommandEnded(L"ZOOM");
    EXPECT_EQ(CurrentCursorTrackingState().trackingEnabled, 1);
    hostEditor()->hostCommandWillStart(L"REGEN");
    EXPECT_EQ(CurrentCursorTrackingState().trackingEnabled, 1);

    StopCursorTracking();
    EXPECT_EQ(hostInstalledHookCount(WH_MOUSE), 0);
    hostEditor()->hostCommandWillStart(L"PAN");
    EXPECT_EQ(CurrentCursorTrackingState().trackingEnabled, 1);  // no reactor listens any more
}

TEST_F(CursorTracking, PointMarkerSpansTwelvePixels) {
    hostSetScreenSize(1000, 1000);
    hostSetView(0, 0, 100);
    ShowPointMarker(AcGePoint3d(5, 5, 0), 0, 2);
    ASSERT_EQ(hostTempGraphics().vectors.size(), 2u);
    const TempVector& v = hostTempGraphics().vectors[0];
    EXPECT_NEAR(v.to[0] - v.from[0], 1.2, 1e-9);  // 12 pixels of 0.1 units
    EXPECT_EQ(v.color, 2);
}

TEST_F(CursorTracking, DimensionTexts) {
    const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0}, line[3] = {5, 5, 0};
    resbuf* list = acutBuildList(RTDXF0, L"DIMENSION", 100, L"AcDbDimension", 10, line, 11, line, 70, 0, 1, L"",
                                 100, L"AcDbAlignedDimension", 13, p1, 14, p2, 100, L"AcDbRotatedDimension", 50, 0.0,
                                 0);
    if (acdbEntMake(list) != RTNORM) {
        acutRelRb(list);
        GTEST_SKIP() << "the host makes no dimensions from lists";
    }
    acutRelRb(list);
    ads_name dim;
    acdbEntLast(dim);
    ACHAR text[512];
    ASSERT_EQ(GetDimensionTextContents(dim, text), 1);
    EXPECT_STREQ(text, L"10");  // the measurement, less its leading format code
    EXPECT_GT(GetDimensionTextHeight(dim), 0);
    ads_name nothing = {0, 0};
    EXPECT_EQ(GetDimensionTextContents(nothing, text), 0);
    EXPECT_EQ(GetDimensionTextRotation(nothing), 0);

    // An overriding text longer than the buffer is cut to fit it.
    resbuf* data = acdbEntGet(dim);
    SetItemText(FindResbuf(data, 1), std::wstring(700, L'x').c_str());
    ASSERT_EQ(acdbEntMod(data), RTNORM);
    acutRelRb(data);
    ACHAR bounded[kDimensionTextChars + 1];
    ASSERT_EQ(GetDimensionTextContents(dim, bounded), 1);
    EXPECT_EQ(std::wcslen(bounded), kDimensionTextChars - 4);
    EXPECT_EQ(bounded[0], L'x');
}
