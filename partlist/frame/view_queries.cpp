// The view's corners.
#include "partlist/frame/view_queries.h"

#include "draftlib/sysvar_access.h"

// Scales the pixel aspect ratio to the view's height in drawing units and lays the box around the
// centre, whose z is dropped. For 1000 x 500 pixels, view size 10 and centre (0, 0) the corners
// are (-10, 5) and (10, -5).
void ViewCornersOf(double pixelWidth, double pixelHeight, double viewSize, const AcGePoint3d& centre,
                   AcGePoint3d& upperLeft, AcGePoint3d& lowerRight) {
    const double halfWidth = viewSize * (pixelWidth / pixelHeight) / 2.0;
    const double halfHeight = viewSize / 2.0;
    upperLeft.set(centre.x - halfWidth, centre.y + halfHeight, 0.0);
    lowerRight.set(centre.x + halfWidth, centre.y - halfHeight, 0.0);
}

void GetViewCornersPart(AcGePoint3d& upperLeft, AcGePoint3d& lowerRight) {
    AcGePoint3d screen, centre;
    double viewSize = 0.0;
    GetSysVarPoint(L"SCREENSIZE", screen);
    GetSysVarReal(L"VIEWSIZE", viewSize);
    GetSysVarPoint(L"VIEWCTR", centre);
    ViewCornersOf(screen.x, screen.y, viewSize, centre, upperLeft, lowerRight);
}
