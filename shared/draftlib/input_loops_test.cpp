// The input loops with live callbacks, driven from the input queue.
#include "draftlib/input_loops.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "win/hooks.h"

namespace {

std::vector<std::pair<double, double>> g_heard;
int g_stopAfter = 1000;

int remember(ads_point p) {
    g_heard.emplace_back(p[0], p[1]);
    return static_cast<int>(g_heard.size()) < g_stopAfter ? 1 : 0;
}

class InputLoops : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Loops.dwg");
        SetActiveWindow(adsw_acadMainWnd());
        hostClearSyntheticInput();
        g_heard.clear();
        g_stopAfter = 1000;
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyDocument(doc);
    }
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(InputLoops, TrackingEndsAtAPointAndTheCallbackHearsIt) {
    currentInputQueue().push(InputEntry::makePoint(12, 34));
    ASSERT_EQ(TrackCursorWithCallback(L"指定点", remember, nullptr, nullptr), 1);
    ASSERT_FALSE(g_heard.empty());
    EXPECT_EQ(g_heard.back(), std::make_pair(12.0, 34.0));
    // The dummy line is made once and kept for the drawing.
    ads_name first, second;
    ASSERT_EQ(GetTrackDummySet(first), 1);
    ASSERT_EQ(GetTrackDummySet(second), 1);
    ads_name a, b;
    acedSSName(first, 0, a);
    acedSSName(second, 0, b);
    EXPECT_TRUE(ads_name_equal(a, b));
    acedSSFree(first);
    acedSSFree(second);
    EXPECT_EQ(TrackCursorWithCallback(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(InputLoops, TypedTextArrivesInTheBuffer) {
    ACHAR buffer[256];
    currentInputQueue().push(InputEntry::makeKeyPress('4', L'4'));
    currentInputQueue().push(InputEntry::makeKeyPress('2', L'2'));
    currentInputQueue().push(InputEntry::makeEnter());
    int result = TrackCursorWithCallback(nullptr, remember, buffer, nullptr);
    EXPECT_STREQ(buffer, L"42");
    EXPECT_NE(result, 1);
}

TEST_F(InputLoops, PointWithCallback) {
    currentInputQueue().push(InputEntry::makePoint(3, 4));
    const double base[3] = {0, 0, 0};
    ASSERT_EQ(GetPointWithCallback(base, L"\n下一点:", remember), 1);
    EXPECT_EQ(g_heard.back(), std::make_pair(3.0, 4.0));
    EXPECT_EQ(GetPointWithCallback(base, L"\n下一点:", remember), 0);  // an empty queue cancels
}
