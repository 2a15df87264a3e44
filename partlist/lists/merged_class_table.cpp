// Building and laying out the merged parts list of several classes.
#include "partlist/lists/merged_class_table.h"

#include "ads/commands/command_processor.h"
#include "db/db.h"
#include "lispkit/ucs_scale_kit.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/layout_in_preparation.h"
#include "partlist/layout/list_rows_beyond_frame.h"
#include "partlist/layout/page_layout.h"
#include "partlist/layout/segment_application.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"
#include "partlist/model/table_rows_generation.h"

namespace {

// Joins the rows of several classes into one array of ids and lays that array out as a single
// table. BuildMergedClassTable erases earlier separators, collects or makes the rows of each
// class, appends separators between them and passes the array to the layout that was asked for.
// The order of the ids in the array is the order of the table. Rows stay hidden while the list is
// put together and laid out, and are shown at the end.
void EraseEntity(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->erase();
    entity->close();
}

// A new row stays hidden until the list has its place.
void HideRow(AcDbObjectId row) {
    AcDbObjectIdArray one;
    one.append(row);
    SetRowsVisible(one, false);
}

// The rows of a class of the window's list, in their order.
AcDbObjectIdArray RowsOfClass(const CString& className, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight) {
    return CollectClassListRows(className, lowerLeft, upperRight);
}

// The separator definition: "分割行" as stored, else a copy of the list's own definition
// stored under that name.
void LoadSeparatorDefine(CKVDoRevTableDefine& define, const CString& tableName) {
    // A definition already stored as "分割行" wins, so tableName counts only while the drawing has
    // none.
    if (define.Load(kSeparatorTable) == RTNORM) return;
    define.Load(tableName);
    // The rename has to come before the save, since the copy still carries the name it was loaded
    // under.
    define.sTableName = kSeparatorTable;
    define.SaveToDrawing(1);
}

// Rows made from the class's balloons in the window, one per item in number order, from
// the point upward; each hidden at once.
AcDbObjectIdArray RowsFromBalloons(const CString& className, const AcGePoint3d& lowerLeft,
                                   const AcGePoint3d& upperRight, double scale, AcGePoint3d& point) {
    AcDbObjectIdArray balloons, rows;
    CUIntArray items;
    // balloons and items run in parallel: items[i] is the number of balloons[i].
    CollectBalloonNumbersInBox(balloons, items, lowerLeft, upperRight, className);
    for (int i = 0; i < balloons.length(); ++i) {
        CKVDoRevTableRow record;
        AcDbObjectId row;
        // A balloon whose row cannot be made is passed over, and the others still get theirs.
        if (CreateTableRowAt(record, balloons[i], static_cast<int>(items[i]), scale, point, row) != RTNORM ||
            row.isNull())
            continue;
        rows.append(row);
        HideRow(row);
    }
    return rows;
}

// The numbering starts again in each gap: a count of 2 gives iShow 1 and 2 with iDoRev 0 between
// each pair of classes. A count of 0 adds nothing. All separators are made at the same point, as
// the layout gives them their place later.
void AppendSeparators(AcDbObjectIdArray& merged, int count, CKVDoRevTableDefine& define, double scale,
                      const AcGePoint3d& point) {
    for (int k = 1; k <= count; ++k) {
        CKVDoRevTableRow record;
        record.InitFromDefine(define);
        record.iRowType = 1;
        record.iShow = k;
        record.iDoRev = 0;
        record.sClassName = kSeparatorClass;
        record.dDrawingScale = scale;
        ads_name name;
        AcDbObjectId id;
        if (record.CreateEntity(name, point, id) != RTNORM || id.isNull()) continue;
        merged.append(id);
        HideRow(id);
    }
}

struct Window {
    AcGePoint3d lowerLeft, upperRight;
    // Corners at most 1 unit apart count as no window, and the view is then left alone.
    bool zoomable() const { return lowerLeft.distanceTo(upperRight) > 1.0; }
};

// The list in the frame (or placed by hand when there is none or the frame's layout
// fails), zoomed to the window meanwhile.
void LayOutAsDefault(const AcDbObjectIdArray& rows, AcDbObjectId frame, const Window& window) {
    if (window.zoomable()) {
        const ads_point low = {window.lowerLeft.x, window.lowerLeft.y, 0};
        const ads_point high = {window.upperRight.x, window.upperRight.y, 0};
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"W", RTPOINT, low, RTPOINT, high, RTNONE);
    }
    // -1 stands for a missing frame, so that it takes the same way to hand placement as a frame
    // whose layout fails.
    const int result = frame.isNull() ? -1 : LayoutRowsInFrame(rows, frame, window.lowerLeft, window.upperRight);
    if (result < 0) PlaceTableFromLowerRight(rows);
    // Same condition as the first zoom: the previous view may be recalled only if a window zoom
    // was made.
    if (window.zoomable()) acedCommandS(RTSTR, L"_.ZOOM", RTSTR, L"P", RTNONE);
}

// Any answer but IDOK falls back to the default layout, so the rows always go through some
// placement. With a frame, the frame's own layout is used and the segments in run are not applied.
void LayOutThroughDialog(const AcDbObjectIdArray& rows, AcDbObjectId frame, const Window& window) {
    LayoutInRun run;
    run.rows = rows;
    run.frame = frame;
    AcDbObjectIdArray oldHeaders;
    PrepareLayoutInRun(run, !frame.isNull(), true, run.counts, oldHeaders);
    if (Seams().layoutInDialog(run) != IDOK) {
        LayOutAsDefault(rows, frame, window);
        return;
    }
    if (!frame.isNull()) {
        LayoutRowsInFrame(rows, frame, window.lowerLeft, window.upperRight);
        return;
    }
    // The old headers go only after IDOK and without a frame, just before the segments are applied
    // with the headers chosen in the dialog.
    for (int i = 0; i < oldHeaders.length(); ++i) EraseEntity(oldHeaders[i]);
    ApplyLayoutSegments(rows, run.starts, run.ends, run.firstHeader, run.otherHeader, run.counts);
}

}  // namespace

AcDbObjectIdArray BuildMergedClassTable(const CStringArray& classes, int separatorRows, const AcGePoint3d& lowerLeft,
                                        const AcGePoint3d& upperRight, AcDbObjectId frame, int layoutMode,
                                        const CString& tableName) {
    PartlistResourceScope resources;
    // Without this a second build would leave the separators of the first one in the window beside
    // its own.
    const AcDbObjectIdArray oldSeparators = RowsOfClass(kSeparatorClass, lowerLeft, upperRight);
    for (int i = 0; i < oldSeparators.length(); ++i) EraseEntity(oldSeparators[i]);
    CKVDoRevTableDefine separatorDefine;
    LoadSeparatorDefine(separatorDefine, tableName);
    AcGePoint3d point((lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2,
                      (lowerLeft.z + upperRight.z) / 2);
    double scale = GetDrawingScaleAsk();
    if (scale <= 0) scale = 1.0;

    AcDbObjectIdArray merged;
    for (INT_PTR c = 0; c < classes.GetSize(); ++c) {
        AcDbObjectIdArray rows = RowsOfClass(classes[c], lowerLeft, upperRight);
        // Balloons are used only when the class has no row at all in the window. The same point is
        // handed on from class to class.
        if (rows.isEmpty()) rows = RowsFromBalloons(classes[c], lowerLeft, upperRight, scale, point);
        // This test stands before the separators, so an empty class opens no gap: 甲 with two rows,
        // 丙 with none and 乙 with two give 2 + 2 + 2 = 6 rows for separatorRows 2.
        if (rows.isEmpty()) continue;
        if (!merged.isEmpty()) AppendSeparators(merged, separatorRows, separatorDefine, scale, point);
        merged.append(rows);
    }
    // With nothing to lay out, the user is asked for no corner and sees no dialog.
    if (merged.isEmpty()) return merged;

    SetRowsVisible(merged, false);
    const Window window{lowerLeft, upperRight};
    if (layoutMode == 0) {
        LayOutAsDefault(merged, frame, window);
    } else if (layoutMode == 1) {
        LayOutThroughDialog(merged, frame, window);
    } else if (layoutMode == 2) {
        Seams().layoutOutDialog();
        AcDbObjectIdArray added;
        // classes[0] exists here, because merged can hold rows only if the loop ran at least once.
        LayoutRowsOnPagesInteractive(classes[0], merged, added);
    }
    SetRowsVisible(merged, true);
    return merged;
}
