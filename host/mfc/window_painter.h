// Painting of windows into pictures: each top-level window has a backing picture of its
// size; painting a window sends it WM_ERASEBKGND and WM_PAINT and then paints its
// visible children, so owner-drawn controls and OnPaint handlers draw real pixels and
// the rest get the stand-in's flat look (mfc/control_painter.h).
#pragma once

#include <string>

#include "mfc/window_record.h"

typedef struct _cairo_surface cairo_surface_t;

// The backing picture of a top-level window (made, or remade at a new size, on demand).
HOST_API cairo_surface_t* backingSurfaceOf(HWND topLevel);
// Frees the backing picture of a window that is destroyed.
HOST_API void releaseBackingSurface(HWND topLevel);
// Paints a window and its visible children into the backing picture.
HOST_API void paintWindowTree(HWND window);
// Paints a top-level window whole (frame, caption, client, controls) and writes its
// picture as a PNG file. FALSE if the window is unknown or the file cannot be written.
HOST_API BOOL renderWindowToPng(HWND window, const std::string& path);
// Writes a bitmap's picture as a PNG file. FALSE for a handle that is no bitmap or a file
// that cannot be written.
HOST_API BOOL renderBitmapToPng(HBITMAP bitmap, const std::string& path);
// Paints the look of a control the stand-in knows (buttons, edits, lists...).
HOST_API void paintControlDefault(WindowRecord& w);
