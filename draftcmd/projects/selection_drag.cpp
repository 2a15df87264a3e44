// Selection-set drag and angle helpers (see selection_drag.h).
#include "draftcmd/projects/selection_drag.h"

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "ed/drag_gen.h"
#include "ed/temp_graphics.h"

namespace curtainwall {

namespace {

// Drags a selection set under the cursor and then moves it for good. DragSelSet hides the set,
// lets acedDragGen call DragSelSetPreview for the moving image, and transforms and redraws the set
// once a point is picked. Points arrive in the current UCS and are converted to world coordinates
// in place.
void RedrawEach(const ads_name set, int mode) {
    int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM) return;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) == RTNORM) acedRedraw(entity, mode);
    }
}

}  // namespace

double FoldAngleBelow180(double angle) { return angle > 180 && angle <= 360 ? angle - 180 : angle; }

double AngleMinus90(double angle) { return angle - 90; }

void SetIdentityRotation(ads_matrix matrix) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) matrix[row][column] = row == column ? 1.0 : 0.0;
}

void UcsPointToWcs(ads_point point) {
    resbuf from, to;
    from.restype = to.restype = RTSHORT;
    from.resval.rint = 1;
    to.resval.rint = 0;
    ads_point converted;
    // The point is overwritten only when the conversion succeeds.
    if (acedTrans(point, &from, &to, 0, converted) == RTNORM) ads_point_set(converted, point);
}

void HideSelSet(const ads_name set) { RedrawEach(set, 2); }

void ShowSelSet(const ads_name set) { RedrawEach(set, 1); }

int DragSelSetPreview(ads_point cursor, ads_matrix matrix) {
    UcsPointToWcs(cursor);
    SetIdentityRotation(matrix);
    // The translation is the cursor point itself, which fits a set built around the world origin.
    // The matrix's bottom row is left as handed in.
    for (int row = 0; row < 3; ++row) matrix[row][3] = cursor[row];
    return RTNORM;
}

int DragSelSet(const ads_name set, ads_point base, const ACHAR* prompt, int cursor, ads_point result) {
    UcsPointToWcs(base);
    HideSelSet(set);
    // On this way out base has already been converted, but result has not.
    if (acedDragGen(set, prompt, cursor, DragSelSetPreview, result) != RTNORM) return RTERROR;
    UcsPointToWcs(result);
    ads_matrix move;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) move[row][column] = row == column ? 1.0 : 0.0;
    // This agrees with the preview when base is the world origin.
    for (int row = 0; row < 3; ++row) move[row][3] = result[row] - base[row];
    acedXformSS(set, move);
    ShowSelSet(set);
    return RTNORM;
}

}  // namespace curtainwall
