// Segment markers, row visibility and the dialog stepping aside.
#include "partlist/layout/segment_markers.h"

#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/polyline.h"
#include "ed/host_windows.h"
#include "mfc/cdialog.h"

void DrawSegmentMarkers(const AcGePoint3dArray& starts, const AcGePoint3dArray& ends, double tableWidth,
                        AcDbObjectIdArray& markers) {
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
        auto* marker = new AcDbPolyline(4);
        const AcGePoint3d corners[4] = {starts[i], ends[i], ends[i] - AcGeVector3d(tableWidth, 0, 0),
                                        starts[i] - AcGeVector3d(tableWidth, 0, 0)};
        for (int k = 0; k < 4; ++k) marker->addVertexAt(k, AcGePoint2d(corners[k].x, corners[k].y));
        marker->setClosed(true);
        marker->setColorIndex(1);
        if (AppendToCurrentSpace(marker) != 1) continue;
        markers.append(marker->objectId());
        marker->close();
    }
}

void EraseTempEntities(AcDbObjectIdArray& markers) {
    for (int i = 0; i < markers.length(); ++i) {
        AcDbEntity* marker = nullptr;
        if (acdbOpenObject(marker, markers[i], AcDb::kForWrite) != Acad::eOk) continue;
        marker->erase();
        marker->close();
    }
    markers.setLogicalLength(0);
}

DrawingPickScope::DrawingPickScope(CDialog* dialog) : m_dialog(dialog) {
    if (CWnd* main = CWnd::FromHandle(adsw_acadMainWnd())) {
        main->EnableWindow(TRUE);
        main->SetFocus();
        main->SetActiveWindow();
    }
    m_dialog->ShowWindow(SW_HIDE);
}

DrawingPickScope::~DrawingPickScope() {
    if (CWnd* main = CWnd::FromHandle(adsw_acadMainWnd())) main->EnableWindow(FALSE);
    m_dialog->EnableWindow(TRUE);
    m_dialog->SetActiveWindow();
    m_dialog->ShowWindow(SW_SHOW);
}
