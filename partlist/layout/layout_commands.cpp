// The layout commands: finding the frame and the list, the segment layout dialog and the
// layout that follows it.
#include "partlist/layout/layout_commands.h"

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/lisp_function_table.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/drawing_frames.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"
#include "mfc/win_styles.h"
#include "lispkit/command_environment_kit.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/class_rows.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/list_rows_beyond_frame.h"
#include "partlist/layout/page_layout.h"
#include "partlist/layout/room_search.h"
#include "partlist/layout/segment_application.h"
#include "partlist/layout/table_column_dialog.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/row_segments.h"

namespace {

// Two commands lay out list rows. ZRV_AutoTableRowLayout gets a frame from LISP and, without
// asking anything, clears old headers, records the default position and lays out the standard
// rows. ZrvVHMXBFDBJ has the user pick a frame and a list, gathers the segments in a
// TableColumnRun, shows the dialog and then follows its answer. Only the standard class is tied to
// a frame there: for other classes the frame id is nulled, and the later branches go by that.
constexpr const wchar_t* kStandard = L"<标准>";
constexpr const wchar_t* kNoList = L"\n未生成明细表。";

AcDbObjectIdArray StandardRows(const AcGePoint3d& low, const AcGePoint3d& high, const CString& className = kStandard) {
    return CollectClassListRows(className, low, high);
}

void WriteDefaultPositionRecord(AcDbObjectId frame) {
    acdbRegApp(L"_ZRV_TABLE_LAYOUT");
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, frame, AcDb::kForWrite) != Acad::eOk) return;
    // The 1070 value 1 marks the default position, and the two strings are the header titles from
    // the settings. Setting the data replaces what this application had on the frame and leaves
    // other applications' data in place.
    resbuf* record = acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 1000,
                                   ReadLayoutString(L"FileTitleMain").GetString(), 1000,
                                   ReadLayoutString(L"FileTitleOther").GetString(), 0);
    object->setXData(record);
    acutRelRb(record);
    object->close();
}

// The class of the list to lay out: the only one, or the one of the row the user picks.
CString ChooseClass(const CStringArray& classes) {
    // The caller has already returned when there are no classes, so anything but one means
    // several, and the user has to pick.
    if (classes.GetSize() == 1) return classes[0];
    ads_name picked;
    ads_point at;
    AcDbObjectId id;
    if (acedEntSel(L"\n请选取要进行排列布局的明细表:", picked, at) != RTNORM ||
        acdbGetObjectId(id, picked) != Acad::eOk)
        return CString();
    LayoutRow row;
    if (!ReadLayoutRow(id, row)) return CString();
    // A row that carries no class name counts as part of the standard list.
    return row.className.IsEmpty() ? CString(kStandard) : row.className;
}

// The two reference points of recorded or measured segments.
void ReferencePoints(TableColumnRun& run) {
    if (run.starts.isEmpty()) return;
    run.firstSegmentPoint = run.starts[0];
}

}  // namespace

int ZRV_AutoTableRowLayout() {
    const resbuf* args = acedGetArgs();
    AcDbObjectId given;
    // Nothing has been started yet, so this return needs no EndLispCommand, unlike the one further
    // down.
    if (!args || args->restype != RTENAME || acdbGetObjectId(given, args->resval.rlname) != Acad::eOk) return RTNORM;
    const CString handle = GetHandleString(given);
    BeginLispCommand();
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    const int frames = CollectModelSpaceFrames(handles, minimums, maximums);
    AcGePoint3d low, high;
    if (frames == 1) {
        // The record goes only onto a frame.
        if (!CarriesXData(given, L"qdn_tk_data")) {
            EndLispCommand();
            return RTNORM;
        }
        low = minimums[0];
        high = maximums[0];
    } else if (frames > 1) {
        for (int i = 0; i < frames; ++i) {
            // With several frames the given one is found by its handle; its box then limits both
            // the erasing and the rows laid out.
            if (handles[i].CompareNoCase(handle) != 0) continue;
            low = minimums[i];
            high = maximums[i];
            break;
        }
    }
    if (frames > 0) {
        ads_point a = {low.x, low.y, low.z}, b = {high.x, high.y, high.z};
        ads_name headers;
        // The filter admits only block references that carry the header tag, so other inserts in
        // the box stay. The crossing selection also takes tagged headers that merely touch the
        // box. It has to run before the layout, since a tagged header placed there earlier would
        // be erased with the old ones.
        resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 1001, kHeaderTagApp, 0);
        if (acedSSGet(L"C", a, b, filter, headers) == RTNORM) {
            // The empty string ends the command's object selection.
            acedCommandS(RTSTR, L"Erase", RTPICKS, headers, RTSTR, L"", RTNONE);
            acedSSFree(headers);
        }
        acutRelRb(filter);
        WriteDefaultPositionRecord(given);
        LayoutRowsInFrame(StandardRows(low, high), given, low, high);
    }
    EndLispCommand();
    return RTNORM;
}

int ZrvVHMXBFDBJ() {
    PartlistResourceScope resources;
    AcGePoint3d low, high;
    // Zeroed so that a name left unset can be told from a picked frame; the frame id then stays
    // null and the list is treated as one without a frame.
    ads_name frameName = {0, 0};
    const int status = PickFrameAtPoint(L"\n当前图中有多个图框，请点取要分段布局的图框内任意一点:", low, high, frameName);
    if (status != RTNORM) return status;
    AcDbObjectId frame;
    if (frameName[0] || frameName[1]) acdbGetObjectId(frame, frameName);

    CStringArray classes;
    if (CollectRowClassesInBox(classes, low, high) < 1) {
        acutPrintf(kNoList);
        return RTNORM;
    }
    const CString className = ChooseClass(classes);
    // A list of another class is laid out by its own segments even when it lies inside a frame, so
    // the frame is dropped before inFrame is derived from it.
    if (className.CompareNoCase(kStandard) != 0) frame.setNull();

    TableColumnRun run;
    run.frame = frame;
    const bool inFrame = !frame.isNull();
    run.rows = StandardRows(low, high, inFrame ? CString(kStandard) : className);
    if (run.rows.isEmpty()) {
        acutPrintf(kNoList);
        return RTNORM;
    }
    LayoutRow first;
    ReadLayoutRow(run.rows[0], first);
    // The first row stands for the whole table: its width and height are what the dialog is given.
    run.tableWidth = first.width;
    run.rowHeight = first.height;
    if (inFrame) {
        const int layout = ReadTableLayoutSegments(frame, run.starts, run.ends, run.headerFlags);
        // A negative result ends the command without a message and before the dialog.
        if (layout < 0) return RTNORM;
        if (layout == 1) {
            // At the default position the two arrays carry two base points instead of segments.
            // They are copied out first because ComputeLayoutSegments is handed the same arrays
            // for its results.
            const AcGePoint3d base = run.starts[0], second = run.ends[0];
            run.headerFlags.RemoveAll();
            ComputeLayoutSegments(run.rows, frame, AcDbObjectId(), AcDbObjectId(), base, second, run.starts, run.ends);
            run.firstSegmentPoint = base;
            run.autoLayout = 1;
        } else {
            ReferencePoints(run);
        }
    } else {
        // Without a frame there is no record to read, so the segments are measured from where the
        // rows stand now.
        CollectRowSegmentPoints(run.rows, run.starts, run.ends);
        if (run.starts.isEmpty()) return RTNORM;
        // One flag per segment keeps the three arrays the same length.
        for (int i = 0; i < run.starts.length(); ++i) run.headerFlags.Add(0);
        ReferencePoints(run);
    }

    BeginLispCommand();
    // Any answer but IDOK skips the layout and still reaches EndLispCommand.
    const int answer = RunTableColumnDialog(run);
    if (answer == IDOK) {
        AcDbObjectIdArray added;
        // Pages outside the drawing come first, with or without a frame. In a frame the rows are
        // collected anew for the report, because the layout may have moved them since run.rows was
        // filled. A negative layout result skips the report, and the last branch stays out as well
        // because it tests for no frame.
        if (run.outOfDrawing)
            LayoutRowsOnPagesInteractive(className, run.rows, added);
        else if (inFrame && LayoutClassRowsInFrame(kStandard, frame, low, high) >= 0)
            ReportRowsBeyondFrame(StandardRows(low, high), low, high);
        else if (!inFrame)
            ApplySegmentsToRows(run.rows, run.starts, run.ends);
    }
    EndLispCommand();
    return RTNORM;
}
