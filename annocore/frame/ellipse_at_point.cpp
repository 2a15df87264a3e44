// Finding an ellipse under a point with a filtered crossing selection.
#include "annocore/frame/ellipse_at_point.h"

#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/ellipse.h"
#include "db/entlist/entity_lists.h"

// Builds a type filter, selects with it, opens the first member found and copies its geometry out.
// Filter, entity and selection set are each released on the way, and the result becomes 1 only
// after the copy.
int FindEllipseAtPoint(const AcGePoint3d& point, AcGePoint3d& centre, AcGeVector3d& majorAxis,
                       AcGeVector3d& minorAxis) {
    // A point at (90, 50) gives the window (88, 48) to (92, 52).
    const ads_point low = {point.x - 2, point.y - 2, 0}, high = {point.x + 2, point.y + 2, 0};
    resbuf* filter = acutBuildList(RTDXF0, L"ELLIPSE", 0);
    ads_name selection = {0, 0};
    const int selected = acedSSGet(L"C", low, high, filter, selection);
    acutRelRb(filter);
    if (selected != RTNORM) return 0;
    int found = 0;
    ads_name first;
    AcDbObjectId id;
    // Only index 0 is read, so further ellipses in the window are ignored.
    if (acedSSName(selection, 0, first) == RTNORM && acdbGetObjectId(id, first) == Acad::eOk) {
        AcDbEllipse* ellipse = nullptr;
        if (acdbOpenObject(ellipse, id, AcDb::kForRead) == Acad::eOk) {
            centre = ellipse->center();
            majorAxis = ellipse->majorAxis();
            minorAxis = ellipse->minorAxis();
            ellipse->close();
            found = 1;
        }
    }
    acedSSFree(selection);
    return found;
}
