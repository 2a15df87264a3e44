// The selection drag by mouse hook, driven by cursor moves and picks of the input queue:
// the set follows the cursor over the drawing view only, once per new position, lands
// on the picked point, and is erased or left on a cancel; other mouse hooks still see
// every message.
#include "widgets/selection_drag.h"

#include <gtest/gtest.h>

#include <vector>

#include "db/entlist/entity_lists.h"
#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "ed/document.h"
#include "ed/host_windows.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"
#include "win/hooks.h"

namespace {

int g_olderHookMoves = 0;
LRESULT CALLBACK CountingHook(int code, WPARAM message, LPARAM) {
    if (code == HC_ACTION && message == WM_MOUSEMOVE) ++g_olderHookMoves;
    return 0;
}

class SelectionDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"drag.dwg");
        SetActiveWindow(adsw_acadMainWnd());
        hostSetView(50, 0, 200);
        currentInputQueue().clear();
        g_olderHookMoves = 0;
        // A line from (0,0) to (10,0) in a selection set; the drag's base is its start.
        const double start[3] = {0, 0, 0}, end[3] = {10, 0, 0};
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 10, start, 11, end, 0);
        acdbEntMake(list);
        acutRelRb(list);
        acdbEntLast(line);
        acedSSAdd(line, nullptr, selection);
    }
    void TearDown() override {
        acedSSFree(selection);
        currentInputQueue().clear();
        acDocManager->destroyDocument(doc);
    }
    // The line's start point; false when it is gone.
    bool Start(double& x, double& y) {
        resbuf* data = acdbEntGet(line);
        if (data == nullptr) return false;
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 10) {
                x = rb->resval.rpoint[0];
                y = rb->resval.rpoint[1];
            }
        acutRelRb(data);
        return true;
    }
    int Drag(std::initializer_list<InputEntry> input, int erase, ads_point picked) {
        for (const InputEntry& e : input) currentInputQueue().push(e);
        const ads_point base = {0, 0, 0};
        return DragSelectionToPoint(selection, base, L"\n指定位置:", erase, picked);
    }
    AcApDocument* doc = nullptr;
    ads_name line = {0, 0};
    ads_name selection = {0, 0};
};

TEST_F(SelectionDragTest, ThePickedPointPlacesTheSet) {
    ads_point picked = {0, 0, 0};
    EXPECT_EQ(Drag({InputEntry::makeCursorMove(20, 5), InputEntry::makePoint(40, -10)}, 1, picked), RTNORM);
    EXPECT_DOUBLE_EQ(picked[0], 40);
    EXPECT_DOUBLE_EQ(picked[1], -10);
    double x = 0, y = 0;
    ASSERT_TRUE(Start(x, y));
    EXPECT_NEAR(x, 40, 1e-9) << "at the pick, not where the mouse last was";
    EXPECT_NEAR(y, -10, 1e-9);
    EXPECT_EQ(hostInstalledHookCount(WH_MOUSE), 0) << "the hook is gone after the drag";
}

TEST_F(SelectionDragTest, TheSetFollowsTheCursorOverTheDrawingViewAndACancelMayErase) {
    struct Case {
        const char* what;
        std::vector<InputEntry> moves;
        int erase;
        bool kept;
        double x, y;  // where the kept line starts
    } cases[] = {
        {"a cancel erases the set", {InputEntry::makeCursorMove(20, 5)}, 1, false, 0, 0},
        {"a cancel without erasing leaves it at the cursor", {InputEntry::makeCursorMove(20, 5)}, 0, true, 20, 5},
        {"two moves to one place move it once", {InputEntry::makeCursorMove(20, 5), InputEntry::makeCursorMove(20, 5)}, 0, true, 20, 5},
        {"a move off the drawing view moves nothing", {InputEntry::makeCursorMove(5000, 0)}, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (const InputEntry& e : c.moves) currentInputQueue().push(e);
        currentInputQueue().push(InputEntry::makeCancel());
        const ads_point base = {0, 0, 0};
        ads_point picked = {0, 0, 0};
        EXPECT_EQ(DragSelectionToPoint(selection, base, L"\n指定位置:", c.erase, picked), RTCAN);
        double x = 0, y = 0;
        ASSERT_EQ(Start(x, y), c.kept);
        if (!c.kept) continue;
        EXPECT_NEAR(x, c.x, 0.51) << "within a pixel";
        EXPECT_NEAR(y, c.y, 0.51);
    }
}

TEST_F(SelectionDragTest, MovesOverAnotherActiveWindowAreLeftAlone) {
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, L"#32770", L"other", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    SetActiveWindow(other.m_hWnd);
    ads_point picked = {0, 0, 0};
    EXPECT_EQ(Drag({InputEntry::makeCursorMove(20, 5), InputEntry::makeCancel()}, 0, picked), RTCAN);
    double x = 1, y = 1;
    ASSERT_TRUE(Start(x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    SetActiveWindow(adsw_acadMainWnd());
    other.DestroyWindow();
}

TEST_F(SelectionDragTest, OlderMouseHooksStillSeeEveryMove) {
    HHOOK older = SetWindowsHookExW(WH_MOUSE, CountingHook, nullptr, GetCurrentThreadId());
    ads_point picked = {0, 0, 0};
    Drag({InputEntry::makeCursorMove(20, 5), InputEntry::makeCursorMove(30, 5), InputEntry::makePoint(1, 1)}, 0, picked);
    EXPECT_EQ(g_olderHookMoves, 2);
    UnhookWindowsHookEx(older);
}

}  // namespace
