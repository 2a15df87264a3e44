// Thread keyboard and mouse hooks of the interactive drags: they change the module-wide
// drag state on letter keys and press space to end the running acedDragGen, which the
// drag routine then restarts. A hook acts only on keys going down while the host's main
// window is active; the drag and keyword hooks also leave the numeric pad alone. Every
// hook returns 0 and passes nothing on.
#pragma once

#include "win/hooks.h"

LRESULT CALLBACK KeyInputHook(int code, WPARAM virtualKey, LPARAM keyData);
LRESULT CALLBACK LineDragKeyHook(int code, WPARAM virtualKey, LPARAM keyData);
LRESULT CALLBACK OptionDragKeyHook(int code, WPARAM virtualKey, LPARAM keyData);

// A letter of `keywords` pressed while the hook runs is written into *result (0 for other
// letters) and space is pressed.
void StartKeywordHook(const ACHAR* keywords, int* result);
void StopKeywordHook();
LRESULT CALLBACK KeywordHook(int code, WPARAM virtualKey, LPARAM keyData);

// While the cursor is in the drawing view: a move writes 0, left down 1, left up 2,
// right down 3, right up 4 into *result.
void StartMouseButtonWatch(int* result);
void StopMouseButtonWatch();
LRESULT CALLBACK MouseButtonWatchHook(int code, WPARAM message, LPARAM data);
