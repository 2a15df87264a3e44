// Thread hooks: the chain order, CallNextHookEx, swallowed events, hooks that remove
// themselves, the key data of keys, mouse hooks with the cursor, synthesized keys and
// cursor moves ending a prompt.
#include "win/hooks.h"
#include "win/system_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ads/prompts.h"
#include "ed/document.h"
#include "ed/virtual_view.h"
#include "ed/wait_input.h"
#include "mfc/win_messages.h"

namespace {

std::vector<std::string> g_calls;
HHOOK g_first = nullptr, g_second = nullptr;
LRESULT g_secondResult = 0;
bool g_secondChains = false;
std::vector<LPARAM> g_keyData;
std::vector<std::pair<UINT, MOUSEHOOKSTRUCT>> g_mouse;

LRESULT CALLBACK firstHook(int code, WPARAM key, LPARAM data) {
    g_calls.push_back("first");
    g_keyData.push_back(data);
    return 0;
}

LRESULT CALLBACK secondHook(int code, WPARAM key, LPARAM data) {
    g_calls.push_back("second");
    if (g_secondChains) return CallNextHookEx(g_second, code, key, data);
    return g_secondResult;
}

LRESULT CALLBACK selfRemovingHook(int code, WPARAM key, LPARAM data) {
    g_calls.push_back("self");
    UnhookWindowsHookEx(g_second);
    return CallNextHookEx(g_second, code, key, data);
}

LRESULT CALLBACK mouseHook(int code, WPARAM message, LPARAM data) {
    g_mouse.push_back({static_cast<UINT>(message), *reinterpret_cast<MOUSEHOOKSTRUCT*>(data)});
    return 0;
}

// Ends a point prompt with Enter as soon as the mouse moves, as a module's pick hook does.
LRESULT CALLBACK enterOnMoveHook(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && message == WM_MOUSEMOVE) {
        keybd_event(0x0D, 0, 0, 0);
        keybd_event(0x0D, 0, KEYEVENTF_KEYUP, 0);
    }
    return 0;
}

class Hooks : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"hooks.dwg");
        g_calls.clear();
        g_keyData.clear();
        g_mouse.clear();
        g_secondResult = 0;
        g_secondChains = false;
        g_first = g_second = nullptr;
        hostSetScreenSize(800, 400);
        hostSetView(100, 50, 200);
        hostSetDrawingViewScreenOrigin(60, 120);
    }
    void TearDown() override {
        for (HHOOK h : installed) UnhookWindowsHookEx(h);
        hostClearSyntheticInput();
        acDocManager->destroyAllDocuments();
    }
    HHOOK install(int kind, HOOKPROC proc) {
        HHOOK h = SetWindowsHookExW(kind, proc, nullptr, GetCurrentThreadId());
        installed.push_back(h);
        return h;
    }
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    std::vector<HHOOK> installed;
};

TEST_F(Hooks, InstallRefusesOtherKindsThreadsAndNullProcedures) {
    EXPECT_EQ(SetWindowsHookExW(13, firstHook, nullptr, 0), nullptr);  // a low-level hook
    EXPECT_EQ(SetWindowsHookExW(WH_KEYBOARD, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookExW(WH_KEYBOARD, firstHook, nullptr, GetCurrentThreadId() + 1), nullptr);
    HHOOK h = install(WH_KEYBOARD, firstHook);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(hostInstalledHookCount(WH_KEYBOARD), 1);
    EXPECT_TRUE(UnhookWindowsHookEx(h));
    EXPECT_FALSE(UnhookWindowsHookEx(h));
    EXPECT_EQ(hostInstalledHookCount(WH_KEYBOARD), 0);
}

TEST_F(Hooks, TheNewestHookRunsFirstAndReachesOlderOnesOnlyByChaining) {
    g_first = install(WH_KEYBOARD, firstHook);
    g_second = install(WH_KEYBOARD, secondHook);
    EXPECT_FALSE(hostRunKeyboardHooks('A', hostKeyData('A', 0, false)));
    EXPECT_EQ(g_calls, std::vector<std::string>({"second"}));
    g_calls.clear();
    g_secondChains = true;
    hostRunKeyboardHooks('A', hostKeyData('A', 0, false));
    EXPECT_EQ(g_calls, std::vector<std::string>({"second", "first"}));
    g_secondChains = false;
    g_secondResult = 1;
    EXPECT_TRUE(hostRunKeyboardHooks('A', hostKeyData('A', 0, false)));
}

TEST_F(Hooks, AHookMayRemoveItselfAndStillChain) {
    install(WH_KEYBOARD, firstHook);
    g_second = install(WH_KEYBOARD, selfRemovingHook);
    hostRunKeyboardHooks('B', hostKeyData('B', 0, false));
    hostRunKeyboardHooks('B', hostKeyData('B', 0, false));
    EXPECT_EQ(g_calls, std::vector<std::string>({"self", "first", "first"}));
}

TEST_F(Hooks, KeyDataCarriesScanCodeExtendedFlagAndTransition) {
    struct Case {
        int key;
        bool up;
        int32_t data;
    } cases[] = {
        {'A', false, 0x001E0001},
        {'Z', false, 0x002C0001},
        {'1', false, 0x00020001},
        {0x20, false, 0x00390001},            // space
        {0x1B, false, 0x00010001},            // Escape
        {0x76, false, 0x00410001},            // F7: below 4,600,000 but no letter
        {0x67, false, 0x00470001},            // numeric pad 7: above 4,600,000
        {0x25, false, 0x014B0001},            // left arrow: extended
        {'A', true, static_cast<int32_t>(0xC01E0001u)},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int32_t>(hostKeyData(c.key, 0, c.up)), c.data) << c.key;
    EXPECT_GT(static_cast<int32_t>(hostKeyData('A', 0, false)), 0);
    EXPECT_LT(static_cast<int32_t>(hostKeyData('A', 0, true)), 0);
    EXPECT_EQ(static_cast<int32_t>(hostKeyData(0x20, 0x39, false)), 0x00390001);
}

TEST_F(Hooks, QueuedKeysPassTheHooksDownAndUpAndSwallowedKeysAreGone) {
    install(WH_KEYBOARD, firstHook);
    g_second = install(WH_KEYBOARD, secondHook);
    g_secondChains = true;
    queue({InputEntry::makeKeyPress('K'), InputEntry::makeKeyPress(0x20)});
    InputEntry e = hostTakeWaitInput();
    ASSERT_EQ(e.kind, InputEntry::Kind::Text);
    EXPECT_EQ(e.text, L"K");
    ASSERT_EQ(g_keyData.size(), 4u);  // K down, K up, space down, space up
    EXPECT_GT(static_cast<int32_t>(g_keyData[0]), 0);
    EXPECT_LT(static_cast<int32_t>(g_keyData[1]), 0);

    g_secondChains = false;
    g_secondResult = 1;  // swallow everything
    queue({InputEntry::makeKeyPress('K'), InputEntry::makeKeyPress(0x20), InputEntry::makePoint(1, 2)});
    e = hostTakeWaitInput();
    EXPECT_EQ(e.kind, InputEntry::Kind::Point);
    EXPECT_EQ(hostCommandLineText(), L"");
}

TEST_F(Hooks, MouseHooksSeeTheCursorAndTheWindowUnderIt) {
    install(WH_MOUSE, mouseHook);
    queue({InputEntry::makeCursorMove(0, 0), InputEntry::makePickAt(100, 50),
           InputEntry::makeMouseButton(WM_RBUTTONDOWN, 1000, 50)});
    EXPECT_EQ(hostTakeWaitInput().kind, InputEntry::Kind::CursorMove);
    EXPECT_EQ(hostTakeWaitInput().kind, InputEntry::Kind::PickAt);
    EXPECT_EQ(hostTakeWaitInput().kind, InputEntry::Kind::Enter);  // a right click is Enter
    ASSERT_EQ(g_mouse.size(), 4u);
    EXPECT_EQ(g_mouse[0].first, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(g_mouse[0].second.pt.x, 260);
    EXPECT_EQ(g_mouse[0].second.pt.y, 420);
    EXPECT_EQ(g_mouse[0].second.hwnd, acedGetAcadDwgView());
    EXPECT_EQ(g_mouse[1].first, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(g_mouse[1].second.pt.x, 460);
    EXPECT_EQ(g_mouse[2].first, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(g_mouse[3].first, static_cast<UINT>(WM_RBUTTONDOWN));
    EXPECT_EQ(g_mouse[3].second.hwnd, adsw_acadMainWnd());  // off the drawing view
}

TEST_F(Hooks, AnEnterPressedByAMouseHookEndsAPointPrompt) {
    install(WH_MOUSE, enterOnMoveHook);
    queue({InputEntry::makeCursorMove(5, 5), InputEntry::makePoint(1, 1)});
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNONE);
    EXPECT_EQ(currentInputQueue().size(), 1u);
}

TEST_F(Hooks, SetCursorPosMovesTheCursorAndSamplesThere) {
    install(WH_MOUSE, mouseHook);
    EXPECT_TRUE(SetCursorPos(261, 420));
    int x, y;
    hostCursorScreenPosition(x, y);
    EXPECT_EQ(x, 261);
    InputEntry e = hostTakeWaitInput();
    ASSERT_EQ(e.kind, InputEntry::Kind::CursorMove);
    EXPECT_NEAR(e.point[0], 0.5, 1e-9);  // one pixel is half a unit
    EXPECT_NEAR(e.point[1], 0, 1e-9);
    ASSERT_EQ(g_mouse.size(), 1u);
    EXPECT_EQ(g_mouse[0].first, static_cast<UINT>(WM_MOUSEMOVE));
}

TEST_F(Hooks, MessagesToTheCommandLineTypeText) {
    for (wchar_t c : std::wstring(L"12x")) hostCommandLineMessage(WM_CHAR, c, 1);
    hostCommandLineMessage(WM_CHAR, 8, 1);  // backspace
    hostCommandLineMessage(WM_KEYUP, 8, 8);  // a key going up types nothing
    EXPECT_EQ(hostCommandLineText(), L"12");
    hostCommandLineMessage(WM_KEYDOWN, 0x20, 8);
    ads_real value;
    EXPECT_EQ(acedGetReal(L"\nValue: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 12);
    hostCommandLineMessage(WM_CHAR, 27, 1);
    EXPECT_EQ(acedGetReal(L"\nValue: ", &value), RTCAN);
}

}  // namespace
