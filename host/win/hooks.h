// Thread hooks and synthesized input. Modules install keyboard (WH_KEYBOARD) and mouse
// (WH_MOUSE) hooks on the host's thread; while a prompt, jig, drag or acedGrRead waits,
// each key and mouse event of the input queue passes the installed hooks first (the
// newest first; a hook reaches the older ones only through CallNextHookEx). A hook that
// returns non-zero swallows the event. keybd_event and SetCursorPos synthesize input:
// it joins the thread's input after the event being handled, and the waiting call sees
// it as it would a user's key or mouse move.
//
// Keyboard hooks get (HC_ACTION, virtual key, key data): bits 0-15 the repeat count (1),
// 16-23 the scan code, 24 the extended-key flag, 30 the previous key state and 31 the
// transition (set for a key going up), so a key going down gives a positive 32-bit value.
// Mouse hooks get (HC_ACTION, message, MOUSEHOOKSTRUCT*) with the cursor's screen
// position and the window under it.
#pragma once

#include <optional>

#include "base/platform_types.h"
#include "mfc/win_geometry.h"
#include "win/system_metrics.h"  // GetCursorPos, SetCursorPos

#ifndef CALLBACK
#define CALLBACK
#endif

#define WH_KEYBOARD 2
#define WH_MOUSE 7
#define HC_ACTION 0
#define KEYEVENTF_EXTENDEDKEY 0x0001
#define KEYEVENTF_KEYUP 0x0002

using HHOOK = void*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

// The mouse hook's data: the cursor on the screen and the window under it.
struct MOUSEHOOKSTRUCT {
    POINT pt;
    HWND hwnd = nullptr;
    UINT wHitTestCode = 0;
    ULONG_PTR dwExtraInfo = 0;
};
using LPMOUSEHOOKSTRUCT = MOUSEHOOKSTRUCT*;

// threadId 0 or the current thread's id; another id, an unknown kind or a null
// procedure fail with null.
HOST_API HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
#define SetWindowsHookEx SetWindowsHookExW
HOST_API BOOL UnhookWindowsHookEx(HHOOK hook);
// Calls the next (older) hook of the same kind; 0 when there is none.
HOST_API LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
HOST_API DWORD GetCurrentThreadId();
// Synthesizes a key going down (or up with KEYEVENTF_KEYUP). A scan code of 0 gives the
// key data the key's own scan code.
HOST_API void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo);
// SetCursorPos and GetCursorPos (win/system_metrics.h) work on the host's cursor
// (ed/virtual_view.h); SetCursorPos synthesizes the mouse move through this:
// the cursor moves, and over the drawing view, while no dialog is active, the waiting
// drag or prompt sees a mouse move there.
HOST_API void hostSynthesizeCursorMove(int x, int y);

// ---- host side: what the waiting calls use.
// The key data of a key event (scan code 0: the key's own).
HOST_API LPARAM hostKeyData(int virtualKey, int scanCode, bool up);
// Runs the keyboard hooks; true when one swallowed the key.
HOST_API bool hostRunKeyboardHooks(int virtualKey, LPARAM keyData);
// Runs the mouse hooks for a message at a screen pixel; true when one swallowed it.
HOST_API bool hostRunMouseHooks(UINT message, int screenX, int screenY);
HOST_API int hostInstalledHookCount(int idHook);

struct SyntheticInput {
    enum class Kind { Key, CursorMove } kind = Kind::Key;
    int virtualKey = 0;
    int scanCode = 0;
    bool keyUp = false;
    int x = 0;  // cursor moves: screen pixel
    int y = 0;
};
// The oldest synthesized input not yet taken.
HOST_API std::optional<SyntheticInput> hostTakeSyntheticInput();
HOST_API void hostClearSyntheticInput();
