// The virtual view of each document: the part of the drawing the (imaginary) drawing
// view shows, and the screen around it. A view is a plan view given by its centre, its
// height in drawing units and the size of the drawing view's client area in pixels;
// the width follows from the pixel aspect. VIEWCTR, VIEWSIZE, SCREENSIZE, VSMIN and
// VSMAX are kept in step with it. Pixels are client pixels of the drawing view: x to the
// right, y down, (0, 0) the top-left corner. Screen pixels add the view's screen origin.
// The drawing view's window follows the view (ed/host_windows.h).
#pragma once

#include "ads/resbuf.h"
#include "base/platform_types.h"
#include "ed/host_windows.h"
#include "mfc/win_geometry.h"

struct ViewWindow {
    double centre[2] = {0, 0};
    double height = 1.0;  // drawing units
    int widthPixels = 1;
    int heightPixels = 1;

    double width() const { return height * widthPixels / heightPixels; }
    double unitsPerPixel() const { return height / heightPixels; }
};

// The current document's view (created from its VIEWCTR, VIEWSIZE and SCREENSIZE).
HOST_API ViewWindow hostCurrentView();
// Sets the view (the height must be positive); the previous view is kept for
// hostZoomPrevious. False (nothing changed) for a height that is not positive.
HOST_API bool hostSetView(double centreX, double centreY, double height);
// Sets the size of the drawing view's client area; the centre and height stay.
HOST_API bool hostSetScreenSize(int widthPixels, int heightPixels);

// Zooming (the ZOOM command). Each keeps the view before it for hostZoomPrevious.
// Centre: the point becomes the centre, with the given height (<= 0 keeps the height).
HOST_API bool hostZoomCentre(const double centre[3], double height);
// Window: the smallest view that shows the rectangle of the two corners, centred on it.
// Corners that coincide keep the height and centre the view on the point.
HOST_API bool hostZoomWindow(const double corner1[3], const double corner2[3]);
// Scale relative to the current view ("2x" shows things twice as large: height / 2).
HOST_API bool hostZoomScale(double factor);
// Extents: the window of the extents of the current space's entities; false (no
// change) when the space is empty.
HOST_API bool hostZoomExtents();
// Back to the view before the last change; false when there is none (up to 10 kept).
HOST_API bool hostZoomPrevious();

// Conversions between world points (the view is a plan view; z is dropped, and comes
// back as 0) and client pixels of a view, without rounding.
HOST_API void hostWorldToPixel(const ViewWindow& view, const double world[3], double& px, double& py);
HOST_API void hostPixelToWorld(const ViewWindow& view, double px, double py, double world[3]);

// The top-left corner of the drawing view's client area on the screen.
HOST_API void hostDrawingViewScreenOrigin(int& x, int& y);
HOST_API void hostSetDrawingViewScreenOrigin(int x, int y);
// True when the screen pixel lies in the drawing view's client area.
HOST_API bool hostScreenPointInDrawingView(int x, int y);

// The mouse cursor, in screen pixels. Input that moves or clicks the mouse at a world
// point puts the cursor on the pixel of that point.
HOST_API void hostCursorScreenPosition(int& x, int& y);
HOST_API void hostSetCursorScreenPosition(int x, int y);
HOST_API void hostMoveCursorToWorld(const double world[3]);
// The world point under a screen pixel of the drawing view (z = 0).
HOST_API void hostScreenToWorld(int x, int y, double world[3]);

// The number of the viewport under a screen pixel: CVPORT inside the drawing view,
// 0 elsewhere.
HOST_API int acedGetWinNum(int screenX, int screenY);

// The world point under a client pixel of the drawing view (z = 0).
HOST_API BOOL acedCoordFromPixelToWorld(const CPoint& pixel, ads_point world);
// The same for the viewport of a window number (acedGetWinNum); FALSE for a number
// that is not the drawing view's.
HOST_API BOOL acedCoordFromPixelToWorld(int windowNumber, CPoint pixel, ads_point world);
// The client pixel (rounded) of a world point in the viewport of a window number.
HOST_API BOOL acedCoordFromWorldToPixel(int windowNumber, const ads_point world, CPoint& pixel);
