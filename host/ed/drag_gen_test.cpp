// acedDragGen driven by the queue and by keyboard hooks: samples through the sampler's
// matrix, refused samples, keywords completed by a space a hook presses, typed text,
// Enter and cancel.
#include "ed/drag_gen.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "ads/prompts.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "ed/host_windows.h"
#include "ed/virtual_view.h"
#include "ed/watch_messages.h"
#include "mfc/win_messages.h"
#include "win/hooks.h"

namespace {

constexpr int kVkSpace = 0x20;
ads_name kSet = {0, 0};  // a real selection set holding the dragged line, made per test

std::vector<std::array<double, 2>> g_samples;
int g_refuseAt = -1;  // the sample number to refuse
int g_hookLetter = 0;
HHOOK g_hook = nullptr;

int followCursor(ads_point p, ads_matrix m) {
    g_samples.push_back({p[0], p[1]});
    if (static_cast<int>(g_samples.size()) == g_refuseAt) return RTERROR;
    m[0][3] = p[0];
    m[1][3] = p[1];
    return RTNORM;
}

// A module's option hook: a letter key going down in the drag is remembered and a space
// is pressed, which completes the letter as a keyword. It never chains.
LRESULT CALLBACK optionKeyHook(int code, WPARAM key, LPARAM data) {
    if (code == HC_ACTION && static_cast<int32_t>(data) > 0 && key >= 'A' && key <= 'Z') {
        g_hookLetter = static_cast<int>(key);
        keybd_event(kVkSpace, 0, 0, 0);
        keybd_event(kVkSpace, 0, KEYEVENTF_KEYUP, 0);
    }
    return 0;
}

// A face drag's watcher: moves and button presses in the drawing view, counted as a
// module's drag state would count them.
int g_moves = 0, g_clickState = 0;
HWND g_watchedWindow = nullptr;
void faceDragWatcher(const MSG* msg) {
    if (msg->hwnd != adsw_acadDocWnd()) return;
    g_watchedWindow = msg->hwnd;
    if (msg->message == WM_MOUSEMOVE) ++g_moves;
    if (msg->message == WM_LBUTTONDOWN) g_clickState = 5;
    if (msg->message == WM_RBUTTONDOWN) g_clickState = 10;
}

class DragGen : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"drag.dwg");
        g_samples.clear();
        g_refuseAt = -1;
        g_hookLetter = 0;
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_EQ(space->appendAcDbEntity(lineId, line), Acad::eOk);
        line->close();
        space->close();
        ads_name lineName;
        ASSERT_EQ(acdbGetAdsName(lineName, lineId), Acad::eOk);
        ASSERT_EQ(acedSSAdd(lineName, nullptr, kSet), RTNORM);
    }
    void TearDown() override {
        if (g_hook) UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
        hostClearSyntheticInput();
        acedSSFree(kSet);
        acDocManager->destroyAllDocuments();
    }
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static InputEntry move(double x, double y) { return InputEntry::makeCursorMove(x, y); }
    static std::wstring lastInput() {
        ACHAR text[133];
        acedGetInput(text);
        return text;
    }
    AcDbObjectId lineId;
};

TEST_F(DragGen, SamplesShowTheSetThroughTheMatrixAndAPickEnds) {
    queue({move(10, 0), move(20, 5), InputEntry::makePickAt(30, 5)});
    ads_point result = {0, 0, 0};
    EXPECT_EQ(acedDragGen(kSet, L"\n请选择插入点<回车退出:>", 0, followCursor, result), RTNORM);
    EXPECT_DOUBLE_EQ(result[0], 30);
    EXPECT_DOUBLE_EQ(result[1], 5);
    ASSERT_EQ(g_samples.size(), 2u);
    const auto& frames = hostTempGraphics().dragFrames;
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_FALSE(frames[1].primitives.empty());
    const auto& line = frames[1].primitives.front().points;
    EXPECT_TRUE(line[0].isEqualTo(AcGePoint3d(20, 5, 0)));
    EXPECT_TRUE(line[1].isEqualTo(AcGePoint3d(21, 5, 0)));
    // The drawing itself did not move.
    AcDbLine* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, lineId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(entity->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    entity->close();
}

TEST_F(DragGen, ALoopEndedByTheSpaceAKeyboardHookPresses) {
    g_hook = SetWindowsHookExW(WH_KEYBOARD, optionKeyHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hook, nullptr);
    queue({move(1, 1), InputEntry::makeKeyPress('A'), move(2, 2), InputEntry::makeKeyPress('Q'), move(3, 3),
           InputEntry::makePickAt(4, 4)});
    std::vector<std::wstring> passes;
    ads_point result;
    int status;
    do {
        acedInitGet(128, L"A X Y E F D S C");
        status = acedDragGen(kSet, nullptr, 0, followCursor, result);
        passes.push_back(status == RTKWORD || status == RTSTR ? lastInput() : L"");
    } while (status == RTKWORD || status == RTSTR);
    EXPECT_EQ(status, RTNORM);
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0], L"A");  // a keyword of the list
    EXPECT_EQ(passes[1], L"Q");  // any other letter comes back as text
    EXPECT_EQ(g_hookLetter, 'Q');
    EXPECT_EQ(g_samples.size(), 3u);
    EXPECT_DOUBLE_EQ(result[0], 4);
}

TEST_F(DragGen, EndsOnTypedInputEnterAndCancel) {
    struct Case {
        int flags;
        const wchar_t* keywords;
        std::vector<InputEntry> input;
        int status;
        std::wstring text;
    } cases[] = {
        {128, nullptr, {InputEntry::makeText(L"30")}, RTSTR, L"30"},
        {0, L"Base", {InputEntry::makeText(L"b")}, RTKWORD, L"Base"},
        {0, nullptr, {InputEntry::makeText(L"oops"), InputEntry::makeText(L"3,4")}, RTNORM, L""},
        {0, nullptr, {InputEntry::makeEnter()}, RTNONE, L""},
        {1, nullptr, {InputEntry::makeEnter(), InputEntry::makeCancel()}, RTCAN, L""},
        {0, nullptr, {}, RTCAN, L""},
        {0, nullptr, {InputEntry::makeKeyPress(0x1B)}, RTCAN, L""},
        {0, nullptr, {InputEntry::makeMouseButton(0x0204, 3, 3)}, RTNONE, L""},  // right button
    };
    for (const Case& c : cases) {
        acedInitGet(c.flags, c.keywords);
        for (const auto& e : c.input) currentInputQueue().push(e);
        ads_point result;
        EXPECT_EQ(acedDragGen(kSet, L"", 0, followCursor, result), c.status);
        if (!c.text.empty()) {
            EXPECT_EQ(lastInput(), c.text);
        }
        currentInputQueue().clear();
    }
}

TEST_F(DragGen, ARefusedSampleEndsTheDragAsCancelled) {
    g_refuseAt = 2;
    queue({move(1, 1), move(2, 2), move(3, 3)});
    ads_point result;
    EXPECT_EQ(acedDragGen(kSet, L"", 0, followCursor, result), RTCAN);
    EXPECT_EQ(g_samples.size(), 2u);
    EXPECT_EQ(currentInputQueue().size(), 1u);  // the rest waits for the next pass
}

TEST_F(DragGen, WatchersSeeTheDrawingViewsMouseMessages) {
    g_moves = g_clickState = 0;
    ASSERT_TRUE(acedRegisterWatchWinMsg(faceDragWatcher));
    EXPECT_FALSE(acedRegisterWatchWinMsg(faceDragWatcher));
    queue({move(1, 1), move(2, 2), InputEntry::makeMouseButton(WM_LBUTTONDOWN, 2, 2)});
    ads_point result;
    EXPECT_EQ(acedDragGen(kSet, L"", 0, followCursor, result), RTNORM);
    EXPECT_EQ(g_moves, 2);
    EXPECT_EQ(g_clickState, 5);
    EXPECT_EQ(g_watchedWindow, acedGetAcadDwgView());
    EXPECT_DOUBLE_EQ(result[0], 2);

    queue({InputEntry::makeMouseButton(WM_RBUTTONDOWN, 2, 2)});  // the right button ends it as Enter
    EXPECT_EQ(acedDragGen(kSet, L"", 0, followCursor, result), RTNONE);
    EXPECT_EQ(g_clickState, 10);
    queue({InputEntry::makePoint(7, 7)});  // a typed point: no mouse message
    g_clickState = 0;
    EXPECT_EQ(acedDragGen(kSet, L"", 0, followCursor, result), RTNORM);
    EXPECT_EQ(g_clickState, 0);
    ASSERT_TRUE(acedRemoveWatchWinMsg(faceDragWatcher));
    EXPECT_FALSE(acedRemoveWatchWinMsg(faceDragWatcher));
    queue({move(1, 1)});
    acedDragGen(kSet, L"", 0, followCursor, result);
    EXPECT_EQ(g_moves, 2);
}

// Presses at negative coordinates reach the drawing window's watchers when the view shows
// them; beyond the view (the default one shows no negative y) they are over another window.
TEST_F(DragGen, PressesAtNegativeCoordinatesAreInTheDrawingWindowWhereTheViewShowsThem) {
    ASSERT_TRUE(acedRegisterWatchWinMsg(faceDragWatcher));
    const struct {
        const char* what;
        bool viewOnOrigin;
        InputEntry press;
        int clickState;
        int status;
    } cases[] = {{"left click", true, InputEntry::makePickAt(-40, -25), 5, RTNORM},
                 {"left button", true, InputEntry::makeMouseButton(WM_LBUTTONDOWN, -40, -25), 5, RTNORM},
                 {"right button", true, InputEntry::makeMouseButton(WM_RBUTTONDOWN, -40, -25), 10, RTNONE},
                 {"left click below the default view", false, InputEntry::makePickAt(-40, -25), 0, RTNORM}};
    for (const auto& c : cases) {
        if (c.viewOnOrigin) hostSetView(0, 0, 100);
        else hostSetView(210, 148.5, 297);
        g_moves = g_clickState = 0;
        queue({move(-30, -20), c.press});
        ads_point result = {0, 0, 0};
        EXPECT_EQ(acedDragGen(kSet, L"", 0, followCursor, result), c.status) << c.what;
        EXPECT_EQ(g_moves, c.viewOnOrigin ? 1 : 0) << c.what;
        EXPECT_EQ(g_clickState, c.clickState) << c.what;
        if (c.status == RTNORM) {
            EXPECT_DOUBLE_EQ(result[1], -25) << c.what;
        }
    }
    acedRemoveWatchWinMsg(faceDragWatcher);
}

TEST_F(DragGen, ANameThatIsNoSetIsAnError) {
    const ads_name other = {1, 2};
    ads_point result;
    EXPECT_EQ(acedDragGen(other, L"", 0, followCursor, result), RTERROR);
    EXPECT_EQ(acedDragGen(kSet, L"", 0, nullptr, result), RTERROR);
}

}  // namespace
