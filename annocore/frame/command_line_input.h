// Questions put to the user on the host's command line, one call each: a Yes/No keyword,
// a point, a click, a pointer movement, the colour dialog, the file dialog and a pause.
// A cancelled question gives the caller's default (or 0) and leaves outputs unchanged.
#pragma once

#include "ge/point3d.h"

// The keywords "Yes No" without a prompt of their own: 1 for Yes, 0 for No, the default
// when the user answers nothing.
int AskYesNo(int defaultAnswer);
// 1 and the point, or 0.
int PromptPoint(const wchar_t* prompt, AcGePoint3d& point);
// Reads input events until a pick (0) or the auxiliary menu's item 0 (1); the default
// when the input ends.
int WaitForClick(int defaultAnswer);
// Reads input events until the pointer moves: 1 and its point; 0 when the input ends.
int TrackPointer(AcGePoint3d& point);
// The colour index chosen in the host's colour dialog (opened with colour 0), or -1.
int PickColorIndex();
// The path chosen in the host's file dialog ("打开文件:", the extension), in memory of
// the host's allocator (the caller frees it with acad_free); null when cancelled.
wchar_t* PromptOpenFile(const wchar_t* extension);
// Waits for any reply at "\n按任意键继续....."; the host's status.
int PauseForKey();
