// The host's own windows in the headless window system: the main window (a top-level
// window over the whole screen), the drawing view (its child, whose client area is the
// virtual view's pixels, ed/virtual_view.h) and the command-line window (its child
// below the view). They are created on first use and made again if the window system
// lost them; the main window becomes the active window when none is. Messages sent or
// posted to the command-line window type on the command line (ed/wait_input.h).
#pragma once

#include "base/platform_types.h"

HOST_API HWND adsw_acadMainWnd();
// The drawing view of the current document (one view window serves every document).
HOST_API HWND acedGetAcadDwgView();
// The window that receives the drawing view's mouse messages: the drawing view.
HOST_API HWND adsw_acadDocWnd();
HOST_API HWND hostCommandLineWindow();
// The main window's handle if it exists now (creates nothing).
HOST_API HWND hostMainWindowIfCreated();
// Puts the drawing view and command line where the virtual view says (its screen
// origin and pixel size); called when those change.
HOST_API void hostPlaceHostWindows();

// The host's message asking a modeless panel whether it keeps the keyboard focus while the
// user works in it (the panel answers TRUE). Nothing in the stand-in sends it.
#define WM_ACAD_KEEPFOCUS 0x7101
