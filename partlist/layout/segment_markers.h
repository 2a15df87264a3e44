// What the layout dialogs do in the drawing while they step aside: red rectangles that
// show the segments, the list's rows hidden and shown again, and the dialog hidden while
// the user picks in the drawing.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"

class CDialog;

// A closed red polyline per segment that has both points: start, end, and both moved
// left by the table width; their ids are appended to `markers`.
void DrawSegmentMarkers(const AcGePoint3dArray& starts, const AcGePoint3dArray& ends, double tableWidth,
                        AcDbObjectIdArray& markers);
// Erases the markers that open and empties the list.
void EraseTempEntities(AcDbObjectIdArray& markers);

// Hands the screen to the drawing for the scope's life: the host's main window enabled,
// focused and active, the dialog hidden; afterwards the main window disabled and the
// dialog enabled, active and shown again.
class DrawingPickScope {
public:
    explicit DrawingPickScope(CDialog* dialog);
    ~DrawingPickScope();
    DrawingPickScope(const DrawingPickScope&) = delete;
    DrawingPickScope& operator=(const DrawingPickScope&) = delete;

private:
    CDialog* m_dialog;
};
