// Registered message watchers, kept as watchers of the input pump.
#include "ed/watch_messages.h"

#include <map>

#include "ed/wait_input.h"

namespace {

// Ties each registered function to the id of the input-pump watcher that wraps it. Registering,
// removing and the watched query all work from this one map, so an entry and its pump watcher have
// to be added and removed together.
std::map<AcedWatchWinMsgFn, int>& registered() {
    static std::map<AcedWatchWinMsgFn, int> r;
    return r;
}

}  // namespace

bool acedRegisterWatchWinMsg(AcedWatchWinMsgFn watcher) {
    if (!watcher || registered().count(watcher)) return false;
    registered()[watcher] = hostAddWindowMessageWatcher([watcher](HWND window, UINT message, WPARAM wParam,
                                                                  LPARAM lParam, int x, int y) {
        MSG msg;
        msg.hwnd = window;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        // A screen pixel, whereas the pump packs lParam relative to the drawing view's corner.
        msg.pt = POINT{x, y};
        watcher(&msg);
    });
    return true;
}

bool acedRemoveWatchWinMsg(AcedWatchWinMsgFn watcher) {
    auto it = registered().find(watcher);
    if (it == registered().end()) return false;
    // The id is read before erase invalidates the iterator.
    hostRemoveWindowMessageWatcher(it->second);
    registered().erase(it);
    return true;
}

bool hostWindowMessagesWatched() { return !registered().empty(); }
