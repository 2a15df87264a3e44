// Keyboard hooks of the drags, the keyword hook and the mouse-button watch.
#include "draftlib/drag_hooks.h"

#include <cmath>
#include <numbers>
#include <string>

#include "draftlib/cursor_view.h"
#include "draftlib/drag_states.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr LPARAM kMainKeyboardLimit = 4600000;
constexpr LPARAM kIgnoredKeyDataEnd = 1000000000;
constexpr int kMaxTyped = 200;

struct KeywordHookState {
    std::wstring keywords;
    int* result = nullptr;
    HHOOK hook = nullptr;
};

struct MouseButtonWatchState {
    int* result = nullptr;
    HHOOK hook = nullptr;
};

KeywordHookState g_keywordHook;
MouseButtonWatchState g_mouseWatch;

// A key going down while the host's main window is active.
bool counts(int code, LPARAM keyData) {
    return code == HC_ACTION && static_cast<int32_t>(keyData) > 0 && GetActiveWindow() == adsw_acadMainWnd();
}

// The drag and keyword hooks leave these key data alone.
bool ignoredRange(LPARAM keyData) { return keyData >= kMainKeyboardLimit && keyData <= kIgnoredKeyDataEnd; }

bool isLetter(WPARAM key) { return key >= 'A' && key <= 'Z'; }

void pressSpace() {
    keybd_event(VK_SPACE, 0, 0, 0);
    keybd_event(VK_SPACE, 0, KEYEVENTF_KEYUP, 0);
}

void foldOnce(double& angle) {
    if (angle > kTwoPi)
        angle -= kTwoPi;
    else if (angle < -kTwoPi)
        angle += kTwoPi;
}

// The character a key gives on the main keyboard; 0 for none.
wchar_t mainKeyboardCharacter(int key) {
    if (key == 190) return L'.';
    if (key == 187) return L'+';
    if (key == 189) return L'-';
    if (key >= 33 && key <= 126) return static_cast<wchar_t>(key);
    return 0;
}

}  // namespace

KeyInputState& CurrentKeyInputState() {
    static KeyInputState state;
    return state;
}

LineDragState& CurrentLineDragState() {
    static LineDragState state;
    return state;
}

OptionDragState& CurrentOptionDragState() {
    static OptionDragState state;
    return state;
}

LRESULT CALLBACK KeyInputHook(int code, WPARAM virtualKey, LPARAM keyData) {
    if (!counts(code, keyData)) return 0;
    KeyInputState& s = CurrentKeyInputState();
    int key = static_cast<int>(virtualKey);
    if (key == VK_ESCAPE) s.state = 20;
    if (s.keywords) {
        if (!isLetter(virtualKey) || !s.buffer) return 0;
        if (std::wstring(s.keywords).find(static_cast<wchar_t>(key)) != std::wstring::npos) {
            s.buffer[0] = static_cast<ACHAR>(key);
            s.length = 1;
            pressSpace();
        } else {
            s.buffer[0] = 0;
        }
        return 0;
    }
    if (!s.buffer) return 0;
    if (key == VK_RETURN) {
        s.state = 10;
        return 0;
    }
    if (key == VK_BACK) {
        if (s.length > 0) s.buffer[--s.length] = 0;
        return 0;
    }
    wchar_t ch = 0;
    if (keyData <= kMainKeyboardLimit)
        ch = mainKeyboardCharacter(key);
    else
        ch = key == 110 ? L'.' : mainKeyboardCharacter(key - 48);
    if (ch && s.length < kMaxTyped) s.buffer[s.length++] = ch;
    return 0;
}

LRESULT CALLBACK LineDragKeyHook(int code, WPARAM virtualKey, LPARAM keyData) {
    if (!counts(code, keyData) || ignoredRange(keyData) || !isLetter(virtualKey)) return 0;
    LineDragState& s = CurrentLineDragState();
    double quarter = std::numbers::pi / 2;
    switch (static_cast<int>(virtualKey)) {
    case 'A': s.angle += s.mirror ? -quarter : quarter; break;
    case 'D': s.angle += s.mirror ? -2 * quarter : 2 * quarter; break;
    case 'E':
        if (s.scaleX < 1000000) {
            s.scaleX *= 1.1;
            s.scaleY *= 1.1;
        }
        break;
    case 'S':
        if (s.scaleX > 0.001) {
            s.scaleX *= 0.9;
            s.scaleY *= 0.9;
        }
        break;
    case 'F': s.angleRequest = 1; break;
    case 'X': s.mirror = !s.mirror; break;
    case 'V':
        if (s.breakMode) ads_name_clear(s.breakEntity);
        s.breakMode = !s.breakMode;
        break;
    case 'Z':
        if (s.alongLine) s.lineAngle = 0;
        s.alongLine = !s.alongLine;
        break;
    case 'C':
        s.scaleX = s.scaleY = 1.0;
        s.mirror = 0;
        s.angle = 0;
        pressSpace();
        return 0;
    default: return 0;
    }
    foldOnce(s.angle);
    pressSpace();
    return 0;
}

LRESULT CALLBACK OptionDragKeyHook(int code, WPARAM virtualKey, LPARAM keyData) {
    if (!counts(code, keyData) || ignoredRange(keyData) || !isLetter(virtualKey)) return 0;
    OptionDragState& s = CurrentOptionDragState();
    auto enabled = [&](int bit) { return (s.enabledOptions & bit) != 0; };
    switch (static_cast<int>(virtualKey)) {
    case 'A':
        if (!enabled(kOptionRotate)) return 0;
        s.angle += s.mirrorX == s.mirrorY ? std::numbers::pi / 2 : -std::numbers::pi / 2;
        break;
    case 'F':
        if (!enabled(kOptionFreeAngle)) return 0;
        s.freeMode = 1;
        break;
    case 'D':
        if (!enabled(kOptionNewBase)) return 0;
        s.newBaseRequested = 1;
        break;
    case 'X':
        if (!enabled(kOptionMirrorX)) return 0;
        s.mirrorX = !s.mirrorX;
        s.mirrorBits ^= 1;
        break;
    case 'Y':
        if (!enabled(kOptionMirrorY)) return 0;
        s.mirrorY = !s.mirrorY;
        s.mirrorBits ^= 2;
        break;
    case 'E':
        if (!enabled(kOptionEnlarge)) return 0;
        s.scaleX *= 1.1;
        s.scaleY *= 1.1;
        break;
    case 'S':
        if (!enabled(kOptionShrink)) return 0;
        s.scaleX *= 0.9;
        s.scaleY *= 0.9;
        break;
    case 'C':
        if (!enabled(kOptionRestore)) return 0;
        s.angle = 0;
        s.mirrorX = s.mirrorY = 0;
        s.mirrorBits = 0;
        s.scaleX = s.scaleY = 1.0;
        break;
    default: return 0;
    }
    foldOnce(s.angle);
    s.restartRequested = 1;
    pressSpace();
    return 0;
}

void StartKeywordHook(const ACHAR* keywords, int* result) {
    if (!keywords || !result) return;
    StopKeywordHook();
    g_keywordHook.keywords = keywords;
    g_keywordHook.result = result;
    *result = 0;
    g_keywordHook.hook = SetWindowsHookExW(WH_KEYBOARD, KeywordHook, nullptr, GetCurrentThreadId());
}

void StopKeywordHook() {
    if (!g_keywordHook.hook) return;
    UnhookWindowsHookEx(g_keywordHook.hook);
    g_keywordHook = KeywordHookState();
}

LRESULT CALLBACK KeywordHook(int code, WPARAM virtualKey, LPARAM keyData) {
    if (!counts(code, keyData) || ignoredRange(keyData) || !isLetter(virtualKey) || !g_keywordHook.result) return 0;
    if (g_keywordHook.keywords.find(static_cast<wchar_t>(virtualKey)) != std::wstring::npos) {
        *g_keywordHook.result = static_cast<int>(virtualKey);
        pressSpace();
    } else {
        *g_keywordHook.result = 0;
    }
    return 0;
}

void StartMouseButtonWatch(int* result) {
    StopMouseButtonWatch();
    g_mouseWatch.result = result;
    g_mouseWatch.hook = SetWindowsHookExW(WH_MOUSE, MouseButtonWatchHook, nullptr, GetCurrentThreadId());
}

void StopMouseButtonWatch() {
    if (!g_mouseWatch.hook) return;
    UnhookWindowsHookEx(g_mouseWatch.hook);
    g_mouseWatch = MouseButtonWatchState();
}

LRESULT CALLBACK MouseButtonWatchHook(int code, WPARAM message, LPARAM data) {
    if (!g_mouseWatch.result || code != HC_ACTION || !IsCursorInDrawingView()) return 0;
    switch (message) {
    case WM_MOUSEMOVE: *g_mouseWatch.result = 0; break;
    case WM_LBUTTONDOWN: *g_mouseWatch.result = 1; break;
    case WM_LBUTTONUP: *g_mouseWatch.result = 2; break;
    case WM_RBUTTONDOWN: *g_mouseWatch.result = 3; break;
    case WM_RBUTTONUP: *g_mouseWatch.result = 4; break;
    default: break;
    }
    return 0;
}
