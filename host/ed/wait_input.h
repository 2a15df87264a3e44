// What a waiting call (a prompt, a jig, acedDragGen, acedGrRead) takes as its next input.
// Synthesized input (keybd_event, SetCursorPos, lines typed into the command-line
// window) comes first, then the current document's input queue. Key and mouse events
// pass the installed hooks (win/hooks.h) and the window-message watchers first; a
// swallowed event is gone. Mouse events put the cursor on their point. A dialog action
// goes to the open modeless dialog (mfc/cdialog.h), which becomes the active window, and
// the call waits on; without one it comes back as it is.
//
// In line mode, keys are typed into the command line as a user types: characters
// collect, space, Enter or a right click complete the line (an empty line is an Enter
// entry, else a Text entry), Backspace removes a character and Escape cancels. A left
// click is a PickAt entry at its point. In raw mode (acedGrRead) key presses and mouse
// buttons come back as they are, after the hooks.
#pragma once

#include <functional>
#include <string>

#include "ads/input_queue.h"

enum class WaitKeys { Lines, Raw };

HOST_API InputEntry hostTakeWaitInput(WaitKeys keys = WaitKeys::Lines);

// A source of typed input behind the input queue (cadhost's script, whose lines answer
// a command that still waits): when a waiting call finds the queue empty it asks the
// source, which pushes the next entry onto the queue or nothing (the call then gets the
// cancel of an empty queue). Dialogs, menus and message boxes read the queue only, as a
// script's typing never reaches them. An empty function removes the source.
using WaitInputSource = std::function<void()>;
HOST_API void hostSetWaitInputSource(WaitInputSource source);

// The command-line window's handling of WM_CHAR (a character typed; '\r' and ' '
// complete the line, 8 removes a character, 27 cancels) and WM_KEYDOWN (space and
// Enter complete the line, Escape cancels); other messages do nothing. A completed line
// is the next input of the waiting call. Returns 0.
HOST_API LRESULT hostCommandLineMessage(UINT message, WPARAM wParam, LPARAM lParam);
// The characters typed on the command line and not yet completed.
HOST_API std::wstring hostCommandLineText();

// Watchers of the window messages of mouse input (the drawing view's messages while a
// drag or prompt waits): window, message, wParam, lParam and the cursor's screen pixel.
using WindowMessageWatcher = std::function<void(HWND, UINT, WPARAM, LPARAM, int, int)>;
HOST_API int hostAddWindowMessageWatcher(WindowMessageWatcher watcher);
HOST_API void hostRemoveWindowMessageWatcher(int id);
