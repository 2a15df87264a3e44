// Window-message watchers of the C interface: a registered function sees the mouse
// messages of the drawing view (WM_MOUSEMOVE, button messages) while a drag or prompt
// waits, before the waiting call acts on them. A function is registered once.
#pragma once

#include "base/platform_types.h"
#include "mfc/win_messages.h"

using AcedWatchWinMsgFn = void (*)(const MSG* message);

HOST_API bool acedRegisterWatchWinMsg(AcedWatchWinMsgFn watcher);
HOST_API bool acedRemoveWatchWinMsg(AcedWatchWinMsgFn watcher);
// True while a registered function watches the drawing view's messages: a drag then
// takes its point from the click the function sees, and a typed point makes none.
HOST_API bool hostWindowMessagesWatched();
