// A window's screen position (and, in the second form, its size) kept in a profile
// settings file under the keys "Left", "Top", "Width" and "Height" of the caller's
// section. Restoring clamps the window to the screen. Note the argument order: window,
// section, file.
#pragma once

#include "mfc/cstring.h"
#include "mfc/cwnd.h"

void SaveWindowPos(CWnd* window, CString section, CString file);
// 0 when the window was placed, -1 when "Left" or "Top" is missing (window untouched).
int RestoreWindowPos(CWnd* window, CString section, CString file);
void SaveWindowRect(CWnd* window, CString section, CString file);
// As RestoreWindowPos, also sizing the window; a size below the caption height keeps
// the current one, a window wider (higher) than the screen is narrowed to leave one
// caption height on both sides.
int RestoreWindowRect(CWnd* window, CString section, CString file);
