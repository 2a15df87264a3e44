// The parts-list creation commands.
#include "partlist/lists/parts_list_command.h"

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/player_layers.h"
#include "partlist/frame/title_block_writer.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/class_define.h"
#include "partlist/layout/class_rows.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/layout_in_preparation.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/list_rows_beyond_frame.h"
#include "partlist/layout/page_layout.h"
#include "partlist/layout/segment_application.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_restack.h"
#include "partlist/model/table_rows_generation.h"
#include "win/file_api.h"

namespace {

// Runs the two parts-list commands through one path: pick the frame, gather rows and classes,
// refuse on locked layers, open the editor, then lay out what it returns. PartsListEditorRun
// carries data into the editor and brings back the rows, the class, the table name and the layout
// choice, which selects GenerateOrUpdate, LayOutInSegments or LayOutOnPages. When classes are
// merged, each of these hands over to MergeClassTables. The layout steps depend on whether the
// list existed before, since new rows still need a place or have to be removed again.
constexpr const wchar_t* kStandard = L"<标准>";

// A name of two zeros means that there is no frame. The id is then never set and stays null, while
// minimum and maximum still bound the area that is searched for rows. The view is zoomed only if
// these corners lie more than 1 unit apart.
struct ListFrame {
    AcGePoint3d minimum, maximum;
    ads_name name = {0, 0};
    AcDbObjectId id;
    bool present() const { return name[0] != 0 || name[1] != 0; }
    bool zoomable() const { return minimum.distanceTo(maximum) > 1; }
};

// With a frame the option takes its two corners, as for "W"; without one it stands alone, as for
// "P".
void Zoom(const wchar_t* option, const ListFrame* frame = nullptr) {
    if (frame) {
        const ads_point low = {frame->minimum.x, frame->minimum.y, 0};
        const ads_point high = {frame->maximum.x, frame->maximum.y, 0};
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, option, RTPOINT, low, RTPOINT, high, RTNONE);
    } else {
        acedCommandS(RTSTR, L"_.ZOOM", RTSTR, option, RTNONE);
    }
}

// "<标准>" (any letter case) first, separator classes of merged tables left out.
void TidyClassList(CStringArray& classes) {
    CStringArray standard, others;
    // The order within each group is kept: 甲, <分割行>, <标准>, 乙 becomes <标准>, 甲, 乙.
    for (INT_PTR i = 0; i < classes.GetSize(); ++i) {
        if (classes[i].CompareNoCase(kStandard) == 0)
            standard.Add(classes[i]);
        else if (classes[i] != L"<分割行>")
            others.Add(classes[i]);
    }
    classes.RemoveAll();
    classes.Append(standard);
    classes.Append(others);
}

void MergeClassTables(const CStringArray& classes, const ListFrame& frame, int layoutChoice,
                      const CString& tableName) {
    PartlistResourceScope resources;
    MergeClassesRun run;
    run.classNames.Copy(classes);
    // A cancelled dialog or an empty choice builds nothing. The table uses run.chosen, the classes
    // and order that came back from the dialog, and not the full list passed in.
    if (Seams().mergeClassesDialog(run) == IDOK && run.chosen.GetSize() > 0)
        Seams().buildMergedClassTable(run.chosen, run.blankRows, frame.minimum, frame.maximum, frame.id, layoutChoice,
                                      tableName);
}

// Lays a list out in the frame, zoomed to it, the user told of the rows that go on beyond
// its edge; false when the frame has no usable layout.
bool LayOutInFrame(const AcDbObjectIdArray& rows, const ListFrame& frame) {
    SetRowsVisible(rows, true);
    if (frame.zoomable()) Zoom(L"W", &frame);
    // The result is kept in a variable instead of returning at once, so that the previous view
    // comes back after a failed layout too.
    const bool laidOut = LayoutRowsInFrame(rows, frame.id, frame.minimum, frame.maximum) >= 0;
    if (laidOut) ReportRowsBeyondFrame(rows, frame.minimum, frame.maximum);
    if (frame.zoomable()) Zoom(L"P");
    return laidOut;
}

// Lays the list out from a corner the user picks (electrical lists hang from their
// upper-left corner), the user told of the rows that stand beyond the frame's edge.
void PlaceFromPickedCorner(const AcDbObjectIdArray& rows, const ListFrame& frame, bool electrical) {
    const int placed = electrical ? PlaceTableFromUpperLeft(rows) : PlaceTableFromLowerRight(rows);
    // Rows can stand beyond an edge only if they were placed and there is a frame.
    if (placed == RTNORM && frame.present()) ReportRowsBeyondFrame(rows, frame.minimum, frame.maximum);
}

// Generate or update (layout choice 0). Electrical lists hang from their upper-left corner.
void GenerateOrUpdate(const PartsListEditorRun& result, const ListFrame& frame, bool merge,
                      const CStringArray& classes, bool electrical) {
    // The merged table does its own layout, so nothing below may place the rows a second time.
    if (merge) {
        MergeClassTables(classes, frame, 0, result.tableName);
        return;
    }
    // Only the standard class follows the frame's own layout; lists of other classes stand where
    // the user put them.
    const bool standardInFrame = frame.present() && result.className == kStandard;
    // Such a list keeps its place: its columns are read as they stand and only the gaps between
    // the rows are closed.
    if (result.listExisted && !standardInFrame) {
        AcGePoint3dArray bottoms, tops;
        AcDbObjectIdArray ids;
        CollectClassListColumns(result.className, frame.minimum, frame.maximum, bottoms, tops, ids);
        CloseTableRowGap(ids, bottoms, tops);
    } else if (result.listExisted || standardInFrame) {
        // The layout is tried in either case because it stands first in the condition. If it
        // fails, an existing list stays where it is, and only a new one has to be placed by hand.
        if (!LayOutInFrame(result.rows, frame) && !result.listExisted) {
            // LayOutInFrame has made the rows visible, so they are hidden again until the corner
            // is picked.
            SetRowsVisible(result.rows, false);
            acutPrintf(L"%s", kFrameWithoutLayout);
            PlaceFromPickedCorner(result.rows, frame, electrical);
        }
    } else {
        // Reached by a new list that has no frame or is not of the standard class.
        SetRowsVisible(result.rows, false);
        acutPrintf(L"%s", kNoFrameLayout);
        PlaceFromPickedCorner(result.rows, frame, electrical);
    }
}

// In-frame layout (layout choice 1).
void LayOutInSegments(const PartsListEditorRun& result, const ListFrame& frame, bool merge,
                      const CStringArray& classes) {
    // Done before either layout, merged or not. The whole block is read and written back with only
    // sFlag changed, so the row's other values survive; a row that cannot be opened is passed
    // over.
    for (int i = 0; i < result.rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, result.rows[i], AcDb::kForWrite) != Acad::eOk) continue;
        TableRowParam block;
        row->GetTableRowParam(block);
        block.sFlag = WithDirectionCharacter(block.sFlag, false);
        row->SetTableRowParam(block);
        row->close();
    }
    if (merge) {
        MergeClassTables(classes, frame, 1, result.tableName);
        return;
    }
    LayoutInRun run;
    run.rows = result.rows;
    run.frame = frame.id;
    const bool standardInFrame = frame.present() && result.className == kStandard;
    AcDbObjectIdArray oldHeaders;
    CUIntArray frameFlags;
    PrepareLayoutInRun(run, standardInFrame, result.listExisted != 0, frameFlags, oldHeaders);
    const int answer = Seams().layoutInDialog(run);
    if (answer == IDOK) {
        // The frame decides the places here, and the dialog's segments are not applied.
        if (standardInFrame) {
            if (LayoutRowsInFrame(result.rows, frame.id, frame.minimum, frame.maximum) >= 0)
                ReportRowsBeyondFrame(result.rows, frame.minimum, frame.maximum);
        } else if (result.listExisted) {
            // The old headers have to go before the segments are applied, or they would stand
            // beside the new ones. One that cannot be opened is left as it is.
            for (int i = 0; i < oldHeaders.length(); ++i) {
                AcDbEntity* header = nullptr;
                if (acdbOpenObject(header, oldHeaders[i], AcDb::kForWrite) != Acad::eOk) continue;
                header->erase();
                header->close();
            }
            ApplyLayoutSegments(result.rows, run.starts, run.ends, run.firstHeader, run.otherHeader, run.counts);
        } else if (run.starts.isEmpty()) {
            // A new list without any segment start goes to a single picked corner.
            PlaceTableFromLowerRight(result.rows);
        } else {
            ApplyLayoutSegments(result.rows, run.starts, run.ends, run.firstHeader, run.otherHeader, run.counts);
        }
    } else if (!result.listExisted) {
        if (standardInFrame && LayoutClassRowsInFrame(kStandard, frame.id, frame.minimum, frame.maximum) >= 0)
            ReportRowsBeyondFrame(result.rows, frame.minimum, frame.maximum);
        else if (!standardInFrame)
            PlaceTableFromLowerRight(result.rows);
    }
}

// The balloons linked with rows made only for the copies on pages link them no more: the
// rows go again, and each balloon's entry is left without a row, as it was.
void ForgetRowsInTheirBalloons(const AcDbObjectIdArray& rows) {
    // Balloon updates are off while the links are changed. The loops only skip and never return,
    // so the flag is set back to 1 at the end.
    SetBalloonUpdateFlag(0);
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        // The links are taken while the row is open, and the row is closed before its balloons are
        // opened for writing.
        const AcDbObjectIdArray balloons = row->GetTableRowLinkIds();
        row->close();
        for (int b = 0; b < balloons.length(); ++b) {
            CZRVDimEntity* balloon = nullptr;
            if (acdbOpenObject(balloon, balloons[b], AcDb::kForWrite) != Acad::eOk) continue;
            AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
            for (int k = 0; k < links.length(); ++k)
                if (links[k] == rows[i]) links[k] = AcDbObjectId::kNull;
            balloon->SetDoRevLinkIds(links);
            balloon->close();
        }
    }
    SetBalloonUpdateFlag(1);
}

// Pages outside the drawing (layout choice 2): exploded copies of the rows.
void LayOutOnPages(const PartsListEditorRun& result, const ListFrame& frame, bool merge,
                   const CStringArray& classes) {
    // Rows made by this run serve only as the source of the copies and are erased below, so they
    // are not shown.
    if (!result.listExisted) SetRowsVisible(result.rows, false);
    if (merge) {
        MergeClassTables(classes, frame, 2, result.tableName);
    } else if (Seams().layoutOutDialog() == IDOK) {
        const PlayerLayerScope layers;  // each copy goes on the list's layer: its file read once
        AcDbObjectIdArray copies;
        for (int j = 0; j < result.rows.length(); ++j) {
            TableRowParam block;
            AcDbObjectIdArray links;
            // A row that cannot be read gives no copy, and the others go on.
            if (!ReadTableRowOf(result.rows[j], block, links)) continue;
            // From here on the changes touch only the local block, so the list's own row keeps its
            // type, colour and sizes.
            block.iRowType = 1;
            block.iBorderColor = block.iHLineColor;
            // The copy's sizes are brought back to scale 1: a row height of 16 at scale 2 becomes
            // 8. A scale of almost zero counts as 1, which keeps the divisions below from running
            // into zero.
            const double scale = std::abs(block.dDrawingScale) < 1e-6 ? 1.0 : block.dDrawingScale;
            block.dRowHeight /= scale;
            block.dTextHeight /= scale;
            block.dTextDist /= scale;
            block.dTextOffset /= scale;
            AcDbObjectId copy;
            if (InvokeCreateTableRowEnt(j, block.ptBase0, block, L"", copy) == RTNORM) copies.append(copy);
        }
        // The copies are made at the places of the rows they stand for, so they stay hidden until
        // the page layout has moved them.
        SetRowsVisible(copies, false);
        AcDbObjectIdArray inserted;
        LayoutRowsOnPagesInteractive(result.className, copies, inserted);
        SetRowsVisible(copies, true);
        // Both the copies and whatever the page layout inserted are exploded, each entity by a
        // command of its own.
        for (const AcDbObjectIdArray* list : {&copies, &inserted}) {
            for (int i = 0; i < list->length(); ++i) {
                ads_name name;
                if (acdbGetAdsName(name, (*list)[i]) == Acad::eOk)
                    acedCommandS(RTSTR, L"_.explode", RTENAME, name, RTSTR, L"", RTNONE);
            }
        }
    }
    // Runs whatever the dialog answered. The balloons are unlinked first, because the row's links
    // can be read only while the row still exists.
    if (!result.listExisted) {
        ForgetRowsInTheirBalloons(result.rows);
        for (int i = 0; i < result.rows.length(); ++i) {
            // Row updates are off just for this one erase and on again before the next row, also
            // when the row cannot be opened.
            SetTableRowUpdateFlag(0);
            AcDbEntity* row = nullptr;
            if (acdbOpenObject(row, result.rows[i], AcDb::kForWrite) == Acad::eOk) {
                row->erase();
                row->close();
            }
            SetTableRowUpdateFlag(1);
        }
    }
}

int RunPartsListCommand(bool electrical) {
    PartlistResourceScope resources;
    double scale = GetDrawingScaleAsk();
    if (!electrical) {
        const CString module = GetSupportFolderPart() + L"\\supportMgd\\zrvkavelsnet.dll";
        // The module is loaded only if its file is there, so an installation without it goes on
        // without a failed command.
        if (PathFileExistsW(module)) acedCommandS(RTSTR, L"_.netload", RTSTR, module.GetString(), RTNONE);
    }
    // This default is set before the frame is looked at, because the frame's scale replaces it for
    // lists that are not electrical.
    if (std::abs(scale) < 1e-6) scale = 1.0;
    ListFrame frame;
    const int status = PickFrameAtPoint(L"\n当前图中有多个图框，请点取要操作序号明细表的图框内任意一点:", frame.minimum,
                                        frame.maximum, frame.name);
    // A cancelled pick ends the command here, before any row or setting has been touched.
    if (status != RTNORM) return status;
    if (frame.present()) {
        acdbGetObjectId(frame.id, frame.name);
        if (!electrical) scale = GetFrameScale(frame.id);
    }
    if (frame.zoomable()) Zoom(L"W", &frame);

    // The rows beyond the frame's edge are told of once, when the command ends.
    const RowsBeyondFrameNotice notice;
    PartsListEditorRun run;
    run.common = electrical;
    CStringArray classes;
    // The second call runs only if the first one finds nothing. If both find nothing, the class
    // names come from the stored class definitions, so that the editor still has classes to offer.
    if (GenerateTableRows(frame.minimum, frame.maximum, run.ids, run.kinds, run.positions, classes, 0) < 1 &&
        GenerateTableRows(frame.minimum, frame.maximum, run.ids, run.kinds, run.positions, classes, 1) < 1) {
        CStringArray paths;
        ListClassDefines(classes, paths);
    }
    TidyClassList(classes);
    // The editor renumbers and restacks the rows of its classes in the frame: each of them
    // must be open to change, or nothing is.
    std::vector<RenumberScope> scopes;
    // The middle of the window stands for the frame in each scope: corners 0,0 and 420,297 give
    // 210,148.5.
    const AcGePoint3d inside((frame.minimum.x + frame.maximum.x) / 2, (frame.minimum.y + frame.maximum.y) / 2, 0);
    for (INT_PTR i = 0; i < classes.GetSize(); ++i) scopes.push_back({inside, classes[i]});
    // The rows it makes go on the list's layer, and are changed again as the list is laid out.
    if (RefusedForLockedLayer(scopes) || (!electrical && RefusedForLockedLayerNamed(PlayerLayerName(L"明细表层"))))
        return RTNORM;
    if (!electrical) CreateLayerFromPlayerDat(L"序号层");

    run.scale = scale;
    run.windowMin = frame.minimum;
    run.windowMax = frame.maximum;
    // ads_name is an array and cannot be assigned whole, so its two halves are copied.
    run.frame[0] = frame.name[0];
    run.frame[1] = frame.name[1];
    if (!electrical) run.classNames.Copy(classes);
    int osmode = 0;
    // Read before BeginLispCommand and set again right after it, so that picks made during the
    // command keep the user's object snaps.
    GetSysVarInt(L"OSMODE", osmode);
    BeginLispCommand();
    SetSysVarInt(L"OSMODE", osmode);
    // The mark has to be taken before the editor opens: the border style at the end goes to rows
    // changed since then.
    const uint64_t beforeEditor = TableRowChangeMark();
    if (Seams().partsListEditor(run) == IDOK) {
        bool merge = false;
        if (!electrical) {
            // The weight is written before the test for empty rows, so it reaches the title block
            // even if the editor returns no rows.
            if (run.writeWeight && frame.present()) SetTitleBlockField(frame.name, L"重量", run.totalWeight);
            // With a single class there is nothing to merge, and the stored choice is left as it
            // was.
            if (classes.GetSize() > 1) {
                merge = run.merge != 0;
                WriteProfileInt(BalloonSettingsFile(), L"ClassTableUnion", L"Union", merge ? 1 : 0);
            }
        }
        if (run.rows.isEmpty()) {
            // This early way out needs its own EndLispCommand to match the BeginLispCommand above.
            EndLispCommand();
            return RTNORM;
        }
        // Electrical lists take part only in layout choice 0; choices 1 and 2 are tested together
        // with !electrical.
        if (run.layoutChoice == 0)
            GenerateOrUpdate(run, frame, merge, classes, electrical);
        else if (!electrical && run.layoutChoice == 1)
            LayOutInSegments(run, frame, merge, classes);
        else if (!electrical && run.layoutChoice == 2)
            LayOutOnPages(run, frame, merge, classes);
    }
    // An editor that only read the list leaves the rows' border marks as they stand.
    if (!electrical) ApplyTableRowBorderStyleSince(beforeEditor);
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int ZrvVHMXB() { return RunPartsListCommand(false); }
// The flag leaves out the module load, the frame's scale, the class choice and merging, the
// title-block weight and the border style.
int ZrvVHMXB_ELEC() { return RunPartsListCommand(true); }
