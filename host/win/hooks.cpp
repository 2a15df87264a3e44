// The hook chains of the host's thread, the key data of key events and the queue of
// synthesized input.
#include "win/hooks.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"

namespace {

constexpr DWORD kHostThreadId = 1;

struct HookChains;
HookChains& chains_();

struct Hook {
    int kind = 0;
    HOOKPROC proc = nullptr;
};

// Installed hooks, newest last. Handles are the Hook records' addresses; a record stays
// alive (marked removed) while a call runs through it.
struct HookChains {
    std::vector<std::unique_ptr<Hook>> hooks;
    int running = 0;  // calls through the chains in progress
};

void dropRemovedHooks() {
    auto& c = chains_();
    if (c.running > 0) return;
    c.hooks.erase(std::remove_if(c.hooks.begin(), c.hooks.end(), [](const auto& h) { return !h->proc; }), c.hooks.end());
}


HookChains& chains_() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* c = new HookChains;
    return *c;
}
HookChains& chains() { return chains_(); }

std::deque<SyntheticInput>& synthetic() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* q = new std::deque<SyntheticInput>;
    return *q;
}

// The newest hook of a kind older than `after` (null: the newest of all).
Hook* nextHook(int kind, const Hook* after) {
    auto& hooks = chains().hooks;
    bool passed = after == nullptr;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        if (!passed) {
            if (it->get() == after) passed = true;
            continue;
        }
        if ((*it)->kind == kind && (*it)->proc) return it->get();
    }
    return nullptr;
}

LRESULT runChain(int kind, WPARAM wParam, LPARAM lParam) {
    Hook* first = nextHook(kind, nullptr);
    if (!first) return 0;
    ++chains().running;
    LRESULT result = first->proc(HC_ACTION, wParam, lParam);
    --chains().running;
    dropRemovedHooks();
    return result;
}

// Scan codes of the keys (set 1) and whether they are extended keys.
struct ScanCode {
    int code;
    bool extended;
};

ScanCode scanCodeOf(int vk) {
    static const char* const letters = "\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31\x18\x19\x10\x13\x1F\x14\x16\x2F\x11\x2D\x15\x2C";
    if (vk >= 'A' && vk <= 'Z') return {static_cast<unsigned char>(letters[vk - 'A']), false};
    if (vk >= '1' && vk <= '9') return {vk - '1' + 2, false};
    if (vk >= 0x70 && vk <= 0x79) return {vk - 0x70 + 0x3B, false};  // F1-F10
    static const int pad[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    if (vk >= 0x60 && vk <= 0x69) return {pad[vk - 0x60], false};  // numeric pad 0-9
    switch (vk) {
    case '0': return {0x0B, false};
    case 0x08: return {0x0E, false};  // backspace
    case 0x09: return {0x0F, false};  // tab
    case 0x0D: return {0x1C, false};  // Enter
    case 0x10: return {0x2A, false};  // shift
    case 0x11: return {0x1D, false};  // control
    case 0x12: return {0x38, false};  // alt
    case 0x1B: return {0x01, false};  // Escape
    case 0x20: return {0x39, false};  // space
    case 0x21: return {0x49, true};   // page up
    case 0x22: return {0x51, true};   // page down
    case 0x23: return {0x4F, true};   // end
    case 0x24: return {0x47, true};   // home
    case 0x25: return {0x4B, true};   // arrows
    case 0x26: return {0x48, true};
    case 0x27: return {0x4D, true};
    case 0x28: return {0x50, true};
    case 0x2D: return {0x52, true};   // insert
    case 0x2E: return {0x53, true};   // delete
    case 0x6A: return {0x37, false};  // pad *
    case 0x6B: return {0x4E, false};  // pad +
    case 0x6D: return {0x4A, false};  // pad -
    case 0x6E: return {0x53, false};  // pad .
    case 0x6F: return {0x35, true};   // pad /
    case 0x7A: return {0x57, false};  // F11
    case 0x7B: return {0x58, false};  // F12
    case 0xBA: return {0x27, false};  // ;
    case 0xBB: return {0x0D, false};  // =
    case 0xBC: return {0x33, false};  // ,
    case 0xBD: return {0x0C, false};  // -
    case 0xBE: return {0x34, false};  // .
    case 0xBF: return {0x35, false};  // /
    }
    return {0, false};
}

}  // namespace

HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
    if ((idHook != WH_KEYBOARD && idHook != WH_MOUSE) || !proc) return nullptr;
    if (threadId != 0 && threadId != kHostThreadId) return nullptr;
    auto hook = std::make_unique<Hook>();
    hook->kind = idHook;
    hook->proc = proc;
    HHOOK handle = hook.get();
    chains().hooks.push_back(std::move(hook));
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    auto& hooks = chains().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const auto& h) { return h.get() == hook; });
    if (it == hooks.end() || !(*it)->proc) return FALSE;
    // Kept as an empty record: a hook may remove itself while it runs, and CallNextHookEx
    // still finds its place in the chain. Empty records are dropped when nothing runs.
    (*it)->proc = nullptr;
    dropRemovedHooks();
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    auto& hooks = chains().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const auto& h) { return h.get() == hook; });
    if (it == hooks.end()) return 0;
    Hook* next = nextHook((*it)->kind, it->get());
    return next ? next->proc(code, wParam, lParam) : 0;
}

DWORD GetCurrentThreadId() { return kHostThreadId; }

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo) {
    SyntheticInput s;
    s.kind = SyntheticInput::Kind::Key;
    s.virtualKey = virtualKey;
    s.scanCode = scanCode;
    s.keyUp = (flags & KEYEVENTF_KEYUP) != 0;
    synthetic().push_back(s);
}

void hostSynthesizeCursorMove(int x, int y) {
    hostSetCursorScreenPosition(x, y);
    // The move reaches a waiting drag or prompt only over the drawing view while no
    // other window (a dialog) is active, as the mouse message goes to the window under
    // the cursor.
    HWND active = GetActiveWindow();
    if (!hostScreenPointInDrawingView(x, y) || (active && active != hostMainWindowIfCreated())) return;
    SyntheticInput s;
    s.kind = SyntheticInput::Kind::CursorMove;
    s.x = x;
    s.y = y;
    synthetic().push_back(s);
}

LPARAM hostKeyData(int virtualKey, int scanCode, bool up) {
    ScanCode own = scanCodeOf(virtualKey);
    uint32_t bits = 1u | (static_cast<uint32_t>(scanCode ? scanCode : own.code) & 0xFF) << 16;
    if (own.extended) bits |= 1u << 24;
    if (up) bits |= (1u << 30) | (1u << 31);
    return static_cast<LPARAM>(static_cast<int32_t>(bits));
}

bool hostRunKeyboardHooks(int virtualKey, LPARAM keyData) {
    return runChain(WH_KEYBOARD, static_cast<WPARAM>(virtualKey), keyData) != 0;
}

bool hostRunMouseHooks(UINT message, int screenX, int screenY) {
    MOUSEHOOKSTRUCT data;
    data.pt = POINT{screenX, screenY};
    data.hwnd = hostScreenPointInDrawingView(screenX, screenY) ? acedGetAcadDwgView() : adsw_acadMainWnd();
    return runChain(WH_MOUSE, static_cast<WPARAM>(message), reinterpret_cast<LPARAM>(&data)) != 0;
}

int hostInstalledHookCount(int idHook) {
    int n = 0;
    for (const auto& h : chains().hooks) n += h->kind == idHook && h->proc ? 1 : 0;
    return n;
}

std::optional<SyntheticInput> hostTakeSyntheticInput() {
    if (synthetic().empty()) return std::nullopt;
    SyntheticInput s = synthetic().front();
    synthetic().pop_front();
    return s;
}

void hostClearSyntheticInput() { synthetic().clear(); }
