// The mouse-hook drag of a selection set: the module-wide state of the one drag, the
// hook and the moves.
#include "widgets/selection_drag.h"

#include <climits>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftlib/cursor_view.h"
#include "draftlib/view_and_ucs.h"
#include "ed/document.h"
#include "ge/matrix3d.h"
#include "mfc/win_messages.h"
#include "win/hooks.h"

namespace {

struct DragState {
    HHOOK hook = nullptr;
    ads_name selection = {0, 0};
    AcGeMatrix3d ucsToWorld;
    AcGePoint3d position;                    // the set's current position, world
    POINT lastCursor{INT_MIN, INT_MIN};  // the last cursor position handled, screen
};

DragState& Drag() {
    static DragState state;
    return state;
}

AcGePoint3d ToWorld(const ads_point ucs) {
    return AcGePoint3d(ucs[0], ucs[1], ucs[2]).transformBy(Drag().ucsToWorld);
}

}  // namespace

int DragSelectionToPoint(const ads_name selection, const ads_point base, const ACHAR* prompt, int eraseOnCancel,
                         ads_point picked) {
    DragState& drag = Drag();
    GetUcsMatrix(drag.ucsToWorld);
    drag.selection[0] = selection[0];
    drag.selection[1] = selection[1];
    drag.position = ToWorld(base);
    drag.lastCursor = POINT{INT_MIN, INT_MIN};
    InstallMouseHook();
    ads_point point = {0, 0, 0};
    const int status = acedGetPoint(nullptr, prompt, point);
    RemoveMouseHook();
    if (status == RTNORM) {
        picked[0] = point[0];
        picked[1] = point[1];
        picked[2] = point[2];
        const AcGePoint3d world = ToWorld(point);
        const ads_point target = {world.x, world.y, world.z};
        MoveSelectionTo(target);
    } else if (eraseOnCancel) {
        acedCommandS(RTSTR, L"ERASE", RTPICKS, selection, RTSTR, L"", RTNONE);
    }
    acedCommandS(RTSTR, L"REDRAW", RTNONE);
    return status;
}

void InstallMouseHook() {
    RemoveMouseHook();
    Drag().hook = SetWindowsHookExW(WH_MOUSE, MouseHookProc, nullptr, GetCurrentThreadId());
}

void RemoveMouseHook() {
    DragState& drag = Drag();
    if (drag.hook == nullptr) return;
    UnhookWindowsHookEx(drag.hook);
    drag.hook = nullptr;
}

LRESULT MouseHookProc(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && message == WM_MOUSEMOVE && IsCursorInDrawingView()) OnHookMouseMove();
    return CallNextHookEx(Drag().hook, code, message, data);
}

void OnHookMouseMove() {
    DragState& drag = Drag();
    POINT cursor;
    if (!GetCursorPos(&cursor)) return;
    if (cursor.x == drag.lastCursor.x && cursor.y == drag.lastCursor.y) return;
    AcApDocument* document = curDoc();
    const bool locked = document && acDocManager->lockDocument(document, AcAp::kWrite) == Acad::eOk;
    ads_point world = {0, 0, 0};
    ScreenToWorldPoint(cursor, world);
    MoveSelectionTo(world);
    if (locked) acDocManager->unlockDocument(document);
    drag.lastCursor = cursor;
}

void MoveSelectionTo(const ads_point world) {
    DragState& drag = Drag();
    const AcGePoint3d target(world[0], world[1], world[2]);
    // The frame of the UCS axes at the current position carried to the same axes at the
    // target: a translation by target - position.
    const AcGeVector3d shift = target - drag.position;
    ads_matrix matrix = {{1, 0, 0, shift.x}, {0, 1, 0, shift.y}, {0, 0, 1, shift.z}, {0, 0, 0, 1}};
    acedXformSS(drag.selection, matrix);
    drag.position = target;
}
