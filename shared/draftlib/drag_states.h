// The module-wide state of the interactive drags: the keyword and number input drag,
// the transform drag along lines and the option drag. The drag routines fill a record
// before they start; the keyboard hooks change it while the drag runs and the samplers
// turn it into the transformation of each cursor position.
#pragma once

#include "ads/resbuf.h"
#include "mfc/cstring.h"

struct KeyInputState {
    const ACHAR* keywords = nullptr;  // keyword letters (upper case), or null
    ACHAR* buffer = nullptr;          // the caller's buffer for typed characters, or null
    int length = 0;                   // characters in the buffer, at most 200
    int state = 0;                    // 20 after Esc, 10 after Enter
};

struct LineDragState {
    double angle = 0.0;      // radians
    double lineAngle = 0.0;  // the followed line's direction; 0 while along-line is off
    int mirror = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int breakMode = 1;
    int alongLine = 1;
    ads_name breakEntity = {0, 0};
    int angleRequest = 0;   // 1 after the key F
    int mouseMoved = 0;     // set by the drag routine's mouse hook
    int sampleCounter = 0;  // cleared by the drag routine on a left button press
    ads_point lastPoint = {0, 0, 0};
    CString promptText;  // a custom prompt; empty for the option prompt
};

// Option bits of OptionDragState::enabledOptions.
enum OptionDragKey {
    kOptionRotate = 0x1,      // A
    kOptionFreeAngle = 0x2,   // F
    kOptionMirrorX = 0x4,     // X
    kOptionMirrorY = 0x8,     // Y
    kOptionNewBase = 0x10,    // D
    kOptionEnlarge = 0x20,    // E
    kOptionShrink = 0x40,     // S
    kOptionRestore = 0x80,    // C
    kOptionConfirm = 0x100,   // the drag routine's own confirmation
};

struct OptionDragState {
    double angle = 0.0;
    int mirrorX = 0;
    int mirrorY = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int enabledOptions = 0;
    int mirrorBits = 0;  // bit 0 mirror X, bit 1 mirror Y
    int freeMode = 0;    // 1 after F, 2 while the drag routine waits for an angle
    double freeAngle = 0.0;
    int newBaseRequested = 0;
    int restartRequested = 0;
    double pivot[2] = {0, 0};
    ads_matrix lastTransform = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

KeyInputState& CurrentKeyInputState();
LineDragState& CurrentLineDragState();
OptionDragState& CurrentOptionDragState();
