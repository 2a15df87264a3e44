// acedGrRead: reads the next input event as it comes, without a prompt. The event
// types and results:
//   2  a key typed: RTSHORT, its character code (Enter 13, space 32, Backspace 8)
//   3  a point picked or typed: RT3DPOINT
//   5  the cursor moved (only when track has bit 1): RT3DPOINT, the cursor's point
//   11 the right button (the auxiliary menu's item 0): RTSHORT 0; the next call gives
//   12 the pointer's position for that button: RT3DPOINT
// Typed text comes as its characters, one per call. Escape, a cancel or an empty queue
// answer RTCAN. Key and mouse events pass the installed hooks first.
#pragma once

#include "ads/resbuf.h"

HOST_API int acedGrRead(int track, int* type, resbuf* result);
