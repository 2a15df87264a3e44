// The face-following drag: passes of the host's generic drag, each started with the face
// under the cursor; the window-message watch counts mouse moves and notes the buttons.
#include "annocore/commands/face_drag.h"

#include <cmath>

#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/space_append.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/segment_picking.h"
#include "ed/drag_gen.h"
#include "ed/host_windows.h"
#include "ed/temp_graphics.h"
#include "ed/watch_messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLeftPressed = 5;
constexpr int kRightPressed = 10;
constexpr int kPassEnds = 2;

// The face under the working point and the preview's angle along it; without a face (or
// without the lookup) a horizontal 10-unit line from the point.
void LookUpFace(const AcGePoint3d& working, bool lookUp, AcGeFixedLine& face, double& angle) {
    AcGePoint3d snapped = working, start, end, centre;
    int kind = -1;
    if (lookUp && GetSegmentAtPoint(snapped, kind, start, end, centre) == RTNORM) {
        if (kind != 0) {
            face.InitArc(centre, start, end);
            angle = GetAngle(centre, snapped) + kPi / 2;
            if (angle > 2 * kPi) angle -= 2 * kPi;
            else if (angle < 0) angle += 2 * kPi;
        } else {
            face.InitLine(start, end);
            angle = GetAngle(start, end);
        }
        // The preview never stands upside down.
        if (angle > kPi / 2 && angle < 3 * kPi / 2) angle += kPi;
        return;
    }
    face.InitLine(working, working + AcGeVector3d(10, 0, 0));
    angle = 0;
}

}  // namespace

FaceDragState& TheFaceDragState() {
    static FaceDragState state;
    return state;
}

int DragOnFace(const ads_name entity, const ACHAR* prompt, ads_point point, int lookUpFace, AcGeFixedLine& face) {
    FaceDragState& state = TheFaceDragState();
    ads_name selection = {0, 0};
    acedSSAdd(entity, nullptr, selection);
    acutPrintf(L"%s", prompt ? prompt : L"");
    state.iSampleCount = 0;
    state.iMouseMoved = 0;
    acedRegisterWatchWinMsg(FaceDragWatchMsg);

    // A click before any cursor move picks the starting point, not the cursor of an
    // earlier drag.
    AcGePoint3d working(0, 0, 0);
    state.ptCursor = working;
    while (true) {
        LookUpFace(working, lookUpFace != 0, face, state.dAngle);
        state.iSampleCount = 0;
        acedRedraw(entity, 2);
        ads_point dropped;
        const int status = acedDragGen(selection, L"", 0, FaceDragTransform, dropped);
        // The point of the drag is the last one the transform saw, not the host's answer.
        working = state.ptCursor;
        if (!(status == RTCAN && state.iSampleCount == kPassEnds)) break;
    }
    acedRemoveWatchWinMsg(FaceDragWatchMsg);
    acedSSFree(selection);

    if (state.iSampleCount < 4 || state.iSampleCount > 8) return RTNONE;
    point[0] = working.x;
    point[1] = working.y;
    point[2] = working.z;
    return RTNORM;
}

int FaceDragTransform(ads_point cursor, ads_matrix matrix) {
    FaceDragState& state = TheFaceDragState();
    state.ptCursor.set(cursor[0], cursor[1], cursor[2]);
    if (state.iMouseMoved == 1) {
        int& count = state.iSampleCount;
        ++count;
        if (count == kPassEnds) {
            // Every second move ends the pass: the face is looked up where the cursor is.
            state.iMouseMoved = 0;
            return RTERROR;
        }
        if (count == 3) {
            count = 0;
        } else if (count >= 4) {
            // Two moves after a button press start a new pass as well.
            if (count == kLeftPressed + 2 || count == kRightPressed + 2) {
                count = kPassEnds;
                state.iMouseMoved = 0;
                return RTERROR;
            }
            if (count > 50) count = 0;
        }
        state.iMouseMoved = 0;
    }
    const double c = std::cos(state.dAngle), s = std::sin(state.dAngle);
    matrix[0][0] = c;
    matrix[0][1] = -s;
    matrix[0][3] = cursor[0];
    matrix[1][0] = s;
    matrix[1][1] = c;
    matrix[1][3] = cursor[1];
    return RTNORM;
}

void FaceDragWatchMsg(const MSG* message) {
    if (!message || message->hwnd != adsw_acadDocWnd()) return;
    FaceDragState& state = TheFaceDragState();
    switch (message->message) {
    case WM_MOUSEMOVE: state.iMouseMoved = 1; break;
    case WM_LBUTTONDOWN: state.iSampleCount = kLeftPressed; break;
    case WM_RBUTTONDOWN: state.iSampleCount = kRightPressed; break;
    default: break;
    }
}

bool AddTemporarySymbol(AcDbEntity* symbol, ads_name name) {
    bool deleted = false;
    if (AppendToCurrentSpace(symbol, deleted) != 1) {
        if (!deleted) delete symbol;
        acutPrintf(L"\nappend error");
        return false;
    }
    symbol->close();
    acdbEntLast(name);
    acdbEntDel(name);
    acdbEntDel(name);
    return true;
}
