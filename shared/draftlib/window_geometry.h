// Window geometry getters for dialog layout: sizes of client rectangles, positions of
// dialog items relative to the dialog's frame and of windows relative to their parent.
// A missing window or item gives 0.
#pragma once

#include "mfc/cwnd.h"

int GetItemClientWidth(CWnd* dialog, int itemId);
int GetItemClientHeight(CWnd* dialog, int itemId);
// The item's window rectangle less the dialog's window rectangle (frame included).
int GetItemLeftInWindow(CWnd* dialog, int itemId);
int GetItemTopInWindow(CWnd* dialog, int itemId);
int GetClientWidth(CWnd* window);
int GetClientHeight(CWnd* window);
// The window rectangle's corner in the parent's client coordinates (screen coordinates
// for a window without a parent).
int GetLeftInParent(CWnd* window);
int GetTopInParent(CWnd* window);

// Enables the window when the handle is not null.
void EnableWindowIfAny(HWND window);
