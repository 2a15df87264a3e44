// The insertion jig: the drag-to-place step of the commands that draw a group of entities
// at a temporary position. The group follows the cursor with its base point; single
// letter keys turn (A, F), mirror (X, Y), rescale block references (B), re-base (D) or
// reset (C) it on the way, acting the moment the key goes down through a keyboard hook.
#pragma once

#include "ads/resbuf.h"
#include "win/hooks.h"

// What the hook and the sampler share with the drag loop; they are called by the host
// without a context of their own.
struct InsertJigState {
    int optionEvent = 0;  // 0 none, 1 an option set, 2 reset done, 5 new base wanted, 6 reset wanted
    int escapeSeen = 0;
    int angleEntry = 0;   // 0 idle, 1 F pressed, 2 waiting for the angle, 3 angle applied
    int scaleEntry = 0;   // 0 idle, 1 B pressed, 3 scale handled
    int flipX = 0;
    int flipY = 0;
    double pendingTurn = 0.0;   // radians, applied at the next application step
    double draggedAngle = 0.0;  // radians, while the angle is dragged
    double lastAngle = 0.0;     // radians, the last angle turned by F
    ads_point dragPoint = {0, 0, 0};
    ads_point pickedPoint = {0, 0, 0};
    ads_matrix applied = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    double scale = 1.0;
    double defaultScale = 1.0;  // the last accepted scale, for as long as the module is loaded
};

InsertJigState& CurrentInsertJigState();

// Moves the set so that the base point is at the origin and drags it. RTNORM when a point
// was picked: the set stands with its base point there and `placed` holds it. RTCAN
// otherwise (also for an empty set): the set is back where it stood, its turns, mirrors,
// base shifts and block scales undone, and `placed` is left alone. The prompt is not
// shown (the jig prints its own) and the flag has no effect.
int RunInsertJig(const ads_name selection, const ads_point base, const ACHAR* prompt, int flag, ads_point placed);
// 1 when placed (the set moved from the origin to the picked point, copied into `placed`),
// 0 otherwise.
int DragAndPlaceSelection(const ads_name selection, ads_point placed);
// The option loop: 1 for a pick, 0 otherwise.
int DragWithOptions(const ads_name selection, ads_point placed);
int InsertJigSampler(ads_point cursor, ads_matrix matrix);
LRESULT CALLBACK InsertJigKeyHook(int code, WPARAM virtualKey, LPARAM keyFlags);
