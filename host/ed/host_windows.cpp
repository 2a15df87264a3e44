// The main window, the drawing view and the command-line window as window records.
#include "ed/host_windows.h"

#include "ed/virtual_view.h"
#include "ed/wait_input.h"
#include "mfc/cwnd.h"
#include "mfc/win_styles.h"
#include "mfc/window_system.h"

namespace {

constexpr int kCommandLineGap = 4;
constexpr int kCommandLineHeight = 60;

// The command line's window object: typing messages go to the command line.
class CommandLineWindow : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CHAR || message == WM_KEYDOWN) return hostCommandLineMessage(message, wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { delete this; }
};

struct HostWindows {
    HWND main = nullptr;
    HWND view = nullptr;
    HWND commandLine = nullptr;
};

// Never destroyed, as the window table is (the main window may close in an exit handler).
HostWindows& windows() {
    static auto* w = new HostWindows;
    return *w;
}

RECT viewRect() {
    int x, y;
    hostDrawingViewScreenOrigin(x, y);
    ViewWindow v = hostCurrentView();
    return RECT{x, y, x + v.widthPixels, y + v.heightPixels};
}

RECT commandLineRect() {
    RECT v = viewRect();
    return RECT{v.left, v.bottom + kCommandLineGap, v.right, v.bottom + kCommandLineGap + kCommandLineHeight};
}

HostWindows& ensured() {
    HostWindows& w = windows();
    if (w.main && IsWindow(w.main) && IsWindow(w.view) && IsWindow(w.commandLine)) return w;
    if (w.main && IsWindow(w.main)) destroyWindowTree(w.main);
    w.main = createWindowRecord(L"HostMainFrame", L"", WS_VISIBLE, 0, RECT{0, 0, kScreenWidth, kScreenHeight}, nullptr, 0);
    w.view = createWindowRecord(L"HostDrawingView", L"", WS_CHILD | WS_VISIBLE, 0, viewRect(), w.main, 0xE900);
    w.commandLine = createWindowRecord(L"HostCommandLine", L"", WS_CHILD | WS_VISIBLE, 0, commandLineRect(), w.main, 0xE901);
    auto* commandLine = new CommandLineWindow;
    commandLine->Attach(w.commandLine);
    if (!GetActiveWindow()) SetActiveWindow(w.main);
    return w;
}

void place(HWND window, const RECT& r) { MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE); }

}  // namespace

HWND adsw_acadMainWnd() { return ensured().main; }
HWND acedGetAcadDwgView() { return ensured().view; }
HWND adsw_acadDocWnd() { return ensured().view; }
HWND hostCommandLineWindow() { return ensured().commandLine; }

HWND hostMainWindowIfCreated() {
    HWND main = windows().main;
    return main && IsWindow(main) ? main : nullptr;
}

void hostPlaceHostWindows() {
    HostWindows& w = windows();
    if (!hostMainWindowIfCreated()) return;
    if (IsWindow(w.view)) place(w.view, viewRect());
    if (IsWindow(w.commandLine)) place(w.commandLine, commandLineRect());
}
