// The face-following drag: before a symbol that stands on a face (roughness, datum) is
// placed, a temporary copy of it follows the cursor and turns along the edge under the
// cursor (a line, an arc or circle, a polyline segment); a left click in the drawing
// window fixes the point and the face. The temporary entity is built at the origin,
// standing on the X axis as on a face running along +X.
#pragma once

#include "ads/resbuf.h"
#include "db/db_entity.h"
#include "draftlib/fixed_line.h"
#include "ge/point3d.h"
#include "mfc/win_messages.h"

// State shared by the drag and its two host callbacks, which the host calls as plain
// functions. It lives as long as the module.
struct FaceDragState {
    double dAngle = 0;      // rotation of the preview, radians
    AcGePoint3d ptCursor;   // the last cursor point the transform received
    int iSampleCount = 0;   // mouse-move samples; a left press sets 5, a right press 10
    int iMouseMoved = 0;    // 1 after a mouse move in the drawing window
};
FaceDragState& TheFaceDragState();

// Drags `entity` (in the drawing, at the origin) with the cursor. The prompt is printed
// once; with `lookUpFace` the face under the cursor is looked up at the start of every
// drag pass (a pass ends after every second mouse move), else the face is a straight
// 10-unit line from the cursor along +X. RTNORM with `point` and `face` set when the drag
// ended with a left click in the drawing window; RTNONE otherwise (Enter, Esc, right
// button, a typed point), `point` untouched.
int DragOnFace(const ads_name entity, const ACHAR* prompt, ads_point point, int lookUpFace, AcGeFixedLine& face);

// Adds the temporary symbol of a face pick to the current space and closes it; `name` is
// then the drawing's last entity, erased and restored at once, as the drag expects it.
// False, with "\nappend error" printed and the symbol disposed of, when it cannot be added.
bool AddTemporarySymbol(AcDbEntity* symbol, ads_name name);

// The transform of the drag: the preview turned by the face angle and moved to the
// cursor; RTERROR ends a pass so that the face is looked up again.
int FaceDragTransform(ads_point cursor, ads_matrix matrix);
// The watch of the drawing window's mouse messages during the drag.
void FaceDragWatchMsg(const MSG* message);
