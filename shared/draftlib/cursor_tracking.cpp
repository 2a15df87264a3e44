// The tracking state, its editor reactor and mouse hook, and the point marker.
#include "draftlib/cursor_tracking.h"

#include "draftlib/block_key_points.h"
#include "draftlib/cursor_view.h"
#include "draftlib/length_previews.h"
#include "draftlib/temp_vectors.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"
#include "ge/ads_conversions.h"
#include "mfc/win_messages.h"
#include "win/case_fold.h"

namespace {

void detachReactor(CursorTrackingState& state) {
    if (!state.reactor) return;
    if (AcEditor* editor = hostEditor()) editor->removeReactor(state.reactor);
    delete state.reactor;
    state.reactor = nullptr;
}

void removeHook(CursorTrackingState& state) {
    if (!state.hook) return;
    UnhookWindowsHookEx(state.hook);
    state.hook = nullptr;
}

HHOOK start(CursorTrackingState& state) {
    state.reactor = new CDrawMsgReactor();
    if (AcEditor* editor = hostEditor()) editor->addReactor(state.reactor);
    state.hook = SetWindowsHookExW(WH_MOUSE, TrackingMouseHook, nullptr, GetCurrentThreadId());
    return state.hook;
}

}  // namespace

void CDrawMsgReactor::commandWillStart(const ACHAR* commandName) {
    if (commandName && (winEqualNoCase(commandName, L"PAN") || winEqualNoCase(commandName, L"ZOOM")))
        CurrentCursorTrackingState().trackingEnabled = 0;
}

void CDrawMsgReactor::commandEnded(const ACHAR*) { CurrentCursorTrackingState().trackingEnabled = 1; }

void CDrawMsgReactor::commandCancelled(const ACHAR*) { CurrentCursorTrackingState().trackingEnabled = 1; }

void CDrawMsgReactor::commandFailed(const ACHAR*) { CurrentCursorTrackingState().trackingEnabled = 1; }

CursorTrackingState& CurrentCursorTrackingState() {
    static CursorTrackingState state;
    return state;
}

HHOOK StartCursorTracking(const AcGePoint3d& basePoint, int mode) {
    CursorTrackingState& state = CurrentCursorTrackingState();
    removeHook(state);
    detachReactor(state);
    state.mode = mode;
    state.basePoint = basePoint;
    return start(state);
}

HHOOK StartCursorTracking(const AcGePoint3d& basePoint, const AcGePoint3d& secondPoint, int width) {
    CursorTrackingState& state = CurrentCursorTrackingState();
    removeHook(state);
    detachReactor(state);
    state.mode = 3;
    state.width = width;
    state.basePoint = basePoint;
    state.secondPoint = secondPoint;
    return start(state);
}

void StopCursorTracking() {
    CursorTrackingState& state = CurrentCursorTrackingState();
    acedRedraw(nullptr, 0);
    removeHook(state);
    detachReactor(state);
}

void OnTrackedMouseMove() {
    CursorTrackingState& state = CurrentCursorTrackingState();
    POINT cursor;
    if (!GetCursorPos(&cursor)) return;
    if (cursor.x == state.lastCursor.x && cursor.y == state.lastCursor.y) return;
    state.lastCursor = cursor;
    ads_point at;
    hostScreenToWorld(cursor.x, cursor.y, at);
    at[2] = 0;
    if (state.mode == 1 || state.mode == 2)
        PreviewLengthAngle(at, at, asDblArray(state.basePoint), state.mode, 1);
    else
        PreviewSplitLengths(at, at, asDblArray(state.basePoint), asDblArray(state.secondPoint), state.width, 1);
}

LRESULT CALLBACK TrackingMouseHook(int code, WPARAM message, LPARAM) {
    if (code == HC_ACTION && CurrentCursorTrackingState().trackingEnabled && message == WM_MOUSEMOVE &&
        IsCursorInDrawingView())
        OnTrackedMouseMove();
    return 0;
}

void ShowPointMarker(const AcGePoint3d& point, int, int colour) {
    acedRedraw(nullptr, 0);
    GrDrawCross(asDblArray(point), PixelsToDrawingUnits(20), colour);
}
