// The placement drag and its module-level state (one drag runs at a time).
#include "draftlib/drag_placement.h"

#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "ed/drag_gen.h"
#include "ed/host_windows.h"
#include "ed/temp_graphics.h"
#include "ed/watch_messages.h"

namespace {

struct DragState {
    ads_point lastCursor = {0, 0, 0};
    bool moved = false;
    // 0 while dragging; 5 after a left press, 10 after a right press; advanced on moves.
    int click = 0;
};

DragState& State() {
    static DragState state;
    return state;
}

void WatchDrawingWindow(const MSG* message) {
    if (message == nullptr || message->hwnd != adsw_acadDocWnd()) return;
    DragState& state = State();
    switch (message->message) {
        case WM_MOUSEMOVE: state.moved = true; break;
        case WM_LBUTTONDOWN: state.click = 5; break;
        case WM_RBUTTONDOWN: state.click = 10; break;
        default: break;
    }
}

int TranslateToCursor(ads_point cursor, ads_matrix matrix) {
    DragState& state = State();
    for (int i = 0; i < 3; ++i) state.lastCursor[i] = cursor[i];
    if (state.moved) {
        state.moved = false;
        const int advanced = state.click + 1;
        if (advanced == 2) {
            state.click = 2;
            return RTERROR;  // ends this drag; the loop starts it again
        }
        state.click = advanced == 3 ? 0 : advanced;
        if (advanced == 7 || advanced == 12) {
            state.click = 2;
            return RTERROR;
        }
    }
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) matrix[row][column] = row == column ? 1.0 : 0.0;
    matrix[0][3] = cursor[0];
    matrix[1][3] = cursor[1];
    return RTNORM;
}

}  // namespace

int DragAlongCurve(const ads_name entity, const ACHAR* prompt, ads_point point) {
    ads_name set = {0, 0};
    acedSSAdd(entity, nullptr, set);
    acutPrintf(L"%s", prompt ? prompt : L"");
    DragState& state = State();
    state.click = 0;
    state.moved = false;
    acedRegisterWatchWinMsg(WatchDrawingWindow);
    for (;;) {
        acedRedraw(entity, 2);
        ads_point result = {0, 0, 0};
        const int status = acedDragGen(set, L"", 0, TranslateToCursor, result);
        if (status == RTCAN && state.click == 2) {
            state.click = 0;
            continue;
        }
        // The drag's own point of a pick is where the cursor was pressed, also when no
        // move brought the cursor there first.
        if (status == RTNORM && state.click >= 4 && state.click <= 8)
            for (int i = 0; i < 3; ++i) state.lastCursor[i] = result[i];
        break;
    }
    acedRemoveWatchWinMsg(WatchDrawingWindow);
    acedSSFree(set);
    if (state.click < 4 || state.click > 8) return RTNONE;
    for (int i = 0; i < 3; ++i) point[i] = state.lastCursor[i];
    return RTNORM;
}
