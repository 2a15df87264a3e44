// Writing the editor's grid into the drawing: existing rows and balloon items take the
// grid's contents (parts_list_grid_entries.cpp), missing rows are created (a first list at
// the frame's middle, an update stacked along the list's direction: parts_list_new_rows.cpp),
// rows of shared numbers are linked to every balloon of that number
// (parts_list_shared_links.cpp), and then either the dialog ends with OK or the new rows
// are laid out and the grid is reloaded from the drawing.
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "partlist/frame/player_layers.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

void Zoom(const wchar_t* option, const AcGePoint3d* low = nullptr, const AcGePoint3d* high = nullptr) {
    if (low && high) {
        const ads_point a = {low->x, low->y, 0}, b = {high->x, high->y, 0};
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, option, RTPOINT, a, RTPOINT, b, RTNONE);
    } else {
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, option, RTNONE);
    }
}

}  // namespace

void CDLGXHTableDetail::GenerateTable(int closing) {
    if (!HasColumns()) return;
    const PlayerLayerScope layers;
    double rowHeight = tableDef.dRowHeight;
    tableDef.dScale = 1.0;
    tableDef.SaveToDrawing(1);
    const int lines = std::min(static_cast<int>(rowEntry.GetSize()), static_cast<int>(rowShared.GetSize()));
    std::vector<AcGePoint3d> reference(static_cast<size_t>(lines) + 1, AcGePoint3d::kOrigin);
    const bool existed = WriteGridIntoEntries(lines, reference, rowHeight);

    resultRowIds.setLogicalLength(0);
    AcDbObjectIdArray typedRows;  // rows made now for lines typed into the grid
    iTableExisted = existed ? 1 : 0;
    if (!existed) {
        CreateFirstListRows(lines, typedRows);
    } else {
        StackUpdatedEntries(lines, rowHeight);
        UpdateListRows(lines, rowHeight, typedRows);
    }
    LinkSharedNumberRows(lines, reference);

    iModified = 0;
    if (closing) {
        // The lines stand as written: a later opening of the editor finds the rows unchanged since.
        writtenLines.Settle();
        iTableExistedResult = iTableExisted;
        CDialog::OnOK();
        return;
    }
    // A list laid out in the frame goes on beyond its edge when it is too long: a first
    // list is told of whole, an updated one of the rows made now.
    if (LayOutGeneratedRows())
        ReportRowsBeyondFrame(iTableExisted ? typedRows : resultRowIds, ptFrameCorner1, ptFrameCorner2);
    if (ReloadGridFromDrawing()) iTableExistedResult = iTableExisted;
    writtenLines.Settle();
}

// The grid shows the drawing again: the class's entries read anew, the class and its
// table name taken from the combo box (false when it has none chosen).
bool CDLGXHTableDetail::ReloadGridFromDrawing() {
    CStringArray classes;
    AcDbObjectIdArray ids;
    AcGePoint3dArray info, positions;
    if (GenerateTableRows(ptFrameCorner1, ptFrameCorner2, ids, info, positions, classes, 0) < 1)
        GenerateTableRows(ptFrameCorner1, ptFrameCorner2, ids, info, positions, classes, 1);
    entryIds = ids;
    entryInfo = info;
    entryPos = positions;
    iCurClass = -1;
    if (IsCommon()) {
        sClassName = kStandardName;
    } else {
        const int selected = m_classCombo.GetCurSel();
        if (selected < 0) return false;
        iCurClass = selected;
        m_classCombo.GetLBText(selected, sClassName);
    }
    sTableName = FindTableName();
    FillGrid();
    if (m_pGrid->GetRowCount() < 2 && !IsCommon()) ExtractBalloons();
    if (HasBalloonNumbers()) SortByNumber();
    return true;
}

bool CDLGXHTableDetail::LayOutGeneratedRows() {
    const AcDbObjectIdArray rows = resultRowIds;
    AcDbObjectId frame;
    const bool hasFrame = acdbGetObjectId(frame, frameName) == Acad::eOk && !frame.isNull();
    const bool standardInFrame = hasFrame && sClassName.CompareNoCase(kStandardName) == 0;
    const bool zoomable = ptFrameCorner1.distanceTo(ptFrameCorner2) > 1.0;
    auto byHand = [&](const wchar_t* message) {
        SetRowsVisible(rows, false);
        DrawingPickScope aside(this);
        acutPrintf(L"%s", message);
        if (IsCommon()) PlaceTableFromUpperLeft(rows);
        else PlaceTableFromLowerRight(rows);
    };
    bool inFrame = false;
    if (!iTableExisted && standardInFrame) {
        SetRowsVisible(rows, true);
        if (zoomable) Zoom(L"W", &ptFrameCorner1, &ptFrameCorner2);
        inFrame = LayoutRowsInFrame(rows, frame, ptFrameCorner1, ptFrameCorner2) >= 0;
        if (!inFrame) byHand(kFrameWithoutLayout);
        if (zoomable) Zoom(L"P");
    } else if (!iTableExisted) {
        byHand(kNoFrameLayout);
    } else if (standardInFrame) {
        SetRowsVisible(rows, true);
        // Rows made now at the list's end take the next slots; otherwise the whole list
        // is laid out again.
        const int firstNew = rows.length() - rowsMadeNow.length();
        bool atEnd = firstNew >= 1;
        for (int i = firstNew; atEnd && i < rows.length(); ++i) atEnd = rowsMadeNow.contains(rows[i]);
        inFrame = (atEnd && AppendRowsInFrame(rows, firstNew, frame) >= 0) ||
                  LayoutRowsInFrame(rows, frame, ptFrameCorner1, ptFrameCorner2) >= 0;
    }
    SetupToolTips();
    return inFrame;
}

