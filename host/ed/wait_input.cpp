// The input pump of waiting calls: synthesized input first, hooks and watchers on key and
// mouse events, keys typed into the command line.
#include "ed/wait_input.h"

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "ads/input_faults.h"
#include "ed/document.h"
#include "ed/virtual_view.h"
#include "mfc/cdialog.h"
#include "mfc/dialog_actions.h"
#include "mfc/window_system.h"
#include "win/hooks.h"
#include "mfc/win_messages.h"

namespace {

constexpr int kVkBack = 0x08, kVkReturn = 0x0D, kVkEscape = 0x1B, kVkSpace = 0x20;

// The command line of a document: what is being typed and the lines completed by
// messages to the command-line window, not yet taken.
struct CommandLine {
    std::wstring typing;
    std::deque<InputEntry> completed;
};

CommandLine& commandLine() { return curDoc()->part<CommandLine>(); }

WaitInputSource& waitInputSource() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* source = new WaitInputSource;
    return *source;
}

std::map<int, WindowMessageWatcher>& watchers() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* w = new std::map<int, WindowMessageWatcher>;
    return *w;
}

InputEntry completeLine() {
    CommandLine& c = commandLine();
    InputEntry e = c.typing.empty() ? InputEntry::makeEnter() : InputEntry::makeText(c.typing);
    c.typing.clear();
    return e;
}

InputEntry cancelLine() {
    commandLine().typing.clear();
    return InputEntry::makeCancel();
}

// The character a key types (without shift), or 0.
wchar_t characterOf(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<wchar_t>(vk);
    if (vk >= 0x60 && vk <= 0x69) return static_cast<wchar_t>('0' + vk - 0x60);
    switch (vk) {
    case 0x6A: return L'*';
    case 0x6B: return L'+';
    case 0x6D: case 0xBD: return L'-';
    case 0x6E: case 0xBE: return L'.';
    case 0x6F: case 0xBF: return L'/';
    case 0xBB: return L'=';
    case 0xBC: return L',';
    case 0xBA: return L';';
    }
    return 0;
}

// Types one character; a completed or cancelled line comes back.
std::optional<InputEntry> typeCharacter(wchar_t ch) {
    CommandLine& c = commandLine();
    if (ch == L'\r' || ch == L'\n' || ch == L' ') return completeLine();
    if (ch == 27) return cancelLine();
    if (ch == 8) {
        if (!c.typing.empty()) c.typing.pop_back();
        return std::nullopt;
    }
    if (ch >= 32) c.typing.push_back(ch);
    return std::nullopt;
}

std::optional<InputEntry> typeKey(int vk, wchar_t ch) {
    switch (vk) {
    case kVkReturn:
    case kVkSpace: return completeLine();
    case kVkEscape: return cancelLine();
    case kVkBack: return typeCharacter(8);
    }
    if (!ch) ch = characterOf(vk);
    return ch ? typeCharacter(ch) : std::nullopt;
}

// Hooks, then watchers, for a mouse message at the cursor; true when swallowed.
bool mouseMessage(UINT message) {
    int x, y;
    hostCursorScreenPosition(x, y);
    bool swallowed = hostRunMouseHooks(message, x, y);
    if (swallowed) return true;
    HWND window = hostScreenPointInDrawingView(x, y) ? adsw_acadDocWnd() : adsw_acadMainWnd();
    LPARAM packed = 0;
    int ox, oy;
    hostDrawingViewScreenOrigin(ox, oy);
    packed = static_cast<LPARAM>(((y - oy) & 0xFFFF) << 16 | ((x - ox) & 0xFFFF));
    WPARAM buttons = message == WM_LBUTTONDOWN ? 1 : message == WM_RBUTTONDOWN ? 2 : 0;
    auto copy = watchers();  // a watcher may remove itself
    for (auto& [id, watcher] : copy) watcher(window, message, buttons, packed, x, y);
    return false;
}

// Runs the keyboard hooks for a key going down (and up, for a key of the queue, which
// is pressed and released); true when the key goes on to the waiting call.
bool keyPassesHooks(int vk, int scan, bool up, bool pressAndRelease) {
    bool swallowed = hostRunKeyboardHooks(vk, hostKeyData(vk, scan, up));
    if (pressAndRelease) hostRunKeyboardHooks(vk, hostKeyData(vk, scan, true));
    return !up && !swallowed;
}

}  // namespace

InputEntry hostTakeWaitInput(WaitKeys keys) {
    using K = InputEntry::Kind;
    while (true) {
        pumpPostedMessages();  // messages posted to the command line type there first
        CommandLine& line = commandLine();
        if (!line.completed.empty()) {
            InputEntry e = line.completed.front();
            line.completed.pop_front();
            return e;
        }
        if (auto s = hostTakeSyntheticInput()) {
            if (s->kind == SyntheticInput::Kind::CursorMove) {
                if (mouseMessage(WM_MOUSEMOVE)) continue;
                double world[3];
                hostScreenToWorld(s->x, s->y, world);
                return InputEntry::makeCursorMove(world[0], world[1], world[2]);
            }
            if (!keyPassesHooks(s->virtualKey, s->scanCode, s->keyUp, false)) continue;
            if (keys == WaitKeys::Raw) return InputEntry::makeKeyPress(s->virtualKey, characterOf(s->virtualKey));
            if (auto done = typeKey(s->virtualKey, 0)) return *done;
            continue;
        }
        if (currentInputQueue().empty() && waitInputSource()) waitInputSource()();
        InputEntry e = currentInputQueue().take();
        switch (e.kind) {
        case K::KeyPress: {
            if (!keyPassesHooks(e.code, 0, false, true)) continue;
            if (keys == WaitKeys::Raw) return e;
            if (auto done = typeKey(e.code, e.text.empty() ? 0 : e.text[0])) return *done;
            continue;
        }
        case K::CursorMove:
            hostMoveCursorToWorld(e.point);
            if (mouseMessage(WM_MOUSEMOVE)) continue;
            return e;
        case K::PickAt: {
            hostMoveCursorToWorld(e.point);
            bool swallowed = mouseMessage(WM_LBUTTONDOWN);
            mouseMessage(WM_LBUTTONUP);
            if (swallowed) continue;
            return e;
        }
        case K::MouseButton: {
            hostMoveCursorToWorld(e.point);
            if (mouseMessage(static_cast<UINT>(e.code))) continue;
            if (keys == WaitKeys::Raw) return e;
            if (e.code == WM_LBUTTONDOWN) return InputEntry::makePickAt(e.point[0], e.point[1], e.point[2]);
            if (e.code == WM_RBUTTONDOWN) return completeLine();
            continue;
        }
        case K::DialogAction:
            // The user works in the modeless panel beside the drawing: the click makes it
            // the active window, then the action goes to it and the call waits on.
            if (CWnd* panel = hostModelessDialogForInput()) {
                if (GetActiveWindow() != panel->m_hWnd) SetActiveWindow(panel->m_hWnd);
                const AnswerLineScope answering(e.line);
                applyDialogAction(panel, e);
                continue;
            }
            // No dialog is open to take it: the prompt refuses it as it refuses any answer
            // it cannot read, and asks again.
            if (keys == WaitKeys::Lines)
                hostReportInputFault(InputFault::BadAnswer, L"a prompt cannot take " + e.description() + L" (no dialog is open)",
                                     e.line);
            return e;
        case K::Enter:
            return completeLine();
        case K::Cancel:
            return cancelLine();
        default:
            return e;
        }
    }
}

LRESULT hostCommandLineMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    std::optional<InputEntry> done;
    if (message == WM_CHAR) done = typeCharacter(static_cast<wchar_t>(wParam));
    else if (message == WM_KEYDOWN) {
        if (wParam == kVkSpace || wParam == kVkReturn) done = completeLine();
        else if (wParam == kVkEscape) done = cancelLine();
    }
    if (done) commandLine().completed.push_back(*done);
    return 0;
}

void hostSetWaitInputSource(WaitInputSource source) { waitInputSource() = std::move(source); }

std::wstring hostCommandLineText() { return commandLine().typing; }

int hostAddWindowMessageWatcher(WindowMessageWatcher watcher) {
    static int nextId = 1;
    int id = nextId++;
    watchers()[id] = std::move(watcher);
    return id;
}

void hostRemoveWindowMessageWatcher(int id) { watchers().erase(id); }
