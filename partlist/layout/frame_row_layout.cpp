// The in-frame layout engine and the default position's segments.
#include "partlist/layout/frame_row_layout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/frame/selection_ids.h"
#include "ads/print.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/path_text.h"
#include "partlist/layout/base_point_layout.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/room_search.h"
#include "partlist/layout/segment_append.h"
#include "partlist/layout/segment_filling.h"

namespace {

// Points on the edges count as inside; z is ignored.
bool Inside(const AcGePoint3d& p, const AcGePoint3d& low, const AcGePoint3d& high) {
    return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
}

// Erases the header inserts of the class, in the window when it is one, and those the list
// put beyond the frame's edge (outside every frame, nearest to this one).
void EraseClassHeaders(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    AcDbObjectIdArray tagged;
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 1001, kHeaderTagApp, 0);
    SelectIds(L"X", filter, tagged);
    acutRelRb(filter);
    // Coinciding corners mean no window: then the tagged headers of the class are erased wherever
    // they stand in the drawing.
    const bool window = windowMin.distanceTo(windowMax) >= 1e-6;
    const FrameListScope beyond(windowMin, windowMax);
    for (int i = 0; i < tagged.length(); ++i) {
        CString tagClass;
        int later = 0;
        if (!ReadHeaderTag(tagged[i], tagClass, later) || tagClass.CompareNoCase(className) != 0) continue;
        if (window) {
            AcDbBlockReference* reference = nullptr;
            if (acdbOpenObject(reference, tagged[i], AcDb::kForRead) != Acad::eOk) continue;
            AcDbExtents extents;
            reference->getGeomExtents(extents);
            reference->close();
            // The middle of the insert's extents decides whether it belongs to this frame's list,
            // so a header reaching over the edge is judged as a whole.
            const AcGePoint3d middle = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2;
            if (!beyond.Belongs(middle)) continue;
        }
        EraseEntity(tagged[i]);
    }
}

// The sheet a frame's data names (the first text of its "qdn_tk_data", "A2"), empty when
// it names none.
CString FrameSheetName(const CString& handle) {
    ads_name name;
    AcDbObjectId id;
    if (acdbHandEnt(handle.GetString(), name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) return CString();
    CString sheet;
    AcDbObject* frame = nullptr;
    if (acdbOpenObject(frame, id, AcDb::kForRead) != Acad::eOk) return sheet;
    resbuf* data = frame->xData(L"qdn_tk_data");
    // Empty texts are passed over, as the loop runs on until the sheet name holds something.
    for (const resbuf* item = data; item && sheet.IsEmpty(); item = item->rbnext)
        if (item->restype == 1000 && item->resval.rstring) sheet = item->resval.rstring;
    acutRelRb(data);
    frame->close();
    return sheet;
}

// A header path of the frame's record as far as it may be opened; one outside the support
// folder is looked for by its title only.
CString RecordedHeaderPath(const CString& stored) {
    const CString path = HeaderPathFromDrawing(stored);
    // An empty stored path ends here; going on would look for a file named just ".dwg".
    if (!path.IsEmpty() || stored.IsEmpty()) return path;
    return HeaderPathFromDrawing(GetFileTitle(stored) + L".dwg");
}

}  // namespace

int LayoutRowsInFrame(AcDbObjectIdArray rows, AcDbObjectId frame, const AcGePoint3d& windowMin,
                      const AcGePoint3d& windowMax) {
    TableLayoutRecord layout;
    // The checks that can fail come before the erasing below, so that a return of -1 leaves the
    // list and its headers as they were.
    if (ReadTableLayout(frame, layout) < 0) return -1;
    LayoutRow first;
    if (rows.isEmpty() || !ReadLayoutRow(rows[0], first)) return -1;
    const CString className = GatheredClassName(first.className);

    // The old headers must go before the new ones are inserted: both carry the same class in their
    // tags, and erasing afterwards would take the fresh ones too.
    EraseClassHeaders(className, windowMin, windowMax);
    const AcDbObjectId firstHeader = InsertHeaderDrawing(RecordedHeaderPath(layout.firstHeader), className, 0,
                                                         first.scale, true);
    const AcDbObjectId laterHeader = InsertHeaderDrawing(RecordedHeaderPath(layout.otherHeader), className, 1,
                                                         first.scale, true);
    if (layout.mode == 1)
        LayoutRowsAtBasePoint(rows, frame, layout.base, layout.second, firstHeader, laterHeader);
    else
        LayoutRowsInSegments(rows, layout.starts, layout.ends, firstHeader, laterHeader, layout.headerFlags,
                             layout.direction);
    return layout.mode;
}

int AppendRowsInFrame(const AcDbObjectIdArray& rows, int firstNew, AcDbObjectId frame) {
    TableLayoutRecord layout;
    // An unusable record gives a negative mode, which matches neither branch and falls through to
    // -1, the caller's sign to lay out the whole list.
    const int mode = ReadTableLayout(frame, layout);
    if (mode == 1) return AppendRowsAtBasePoint(rows, firstNew) ? 1 : -1;
    if (mode == 0)
        return AppendRowsInSegments(rows, firstNew, layout.starts, layout.ends, layout.headerFlags, layout.direction)
                   ? 0
                   : -1;
    return -1;
}

namespace {

// The rows noted while a RowsBeyondFrameNotice is held, with the window of the last report.
struct HeldNotice {
    // Counts the notices now alive; above 0, reports are noted and not printed.
    int depth = 0;
    AcDbObjectIdArray rows;
    // Guards `rows` against a second entry for an id, while `rows` keeps the order in which they
    // were first reported.
    std::set<AcDbObjectId> noted;
    AcGePoint3d windowMin, windowMax;
};
// The one state shared by the notices and ReportRowsBeyondFrame, made on first use.
HeldNotice& Held() {
    static HeldNotice held;
    return held;
}

int TellRowsBeyondFrame(const AcDbObjectIdArray& rows, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax);

}  // namespace

RowsBeyondFrameNotice::RowsBeyondFrameNotice() { ++Held().depth; }

RowsBeyondFrameNotice::~RowsBeyondFrameNotice() {
    HeldNotice& held = Held();
    // With two notices nested, the inner one takes the depth from 2 to 1 and stays silent; the
    // outer one takes it to 0 and tells.
    if (--held.depth > 0) return;
    // The rows are copied out and the shared state emptied before telling, so that the next notice
    // starts with none. Positions are read only now, so a row moved back inside since its report
    // is not named.
    const AcDbObjectIdArray rows = held.rows;
    held.rows.setLogicalLength(0);
    held.noted.clear();
    if (!rows.isEmpty()) TellRowsBeyondFrame(rows, held.windowMin, held.windowMax);
}

int ReportRowsBeyondFrame(const AcDbObjectIdArray& rows, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    // Tested before anything is noted, so a report without a window cannot overwrite the window
    // held from an earlier one.
    if (windowMin.distanceTo(windowMax) < 1e-6) return 0;
    HeldNotice& held = Held();
    if (held.depth == 0) return TellRowsBeyondFrame(rows, windowMin, windowMax);
    for (const AcDbObjectId& row : rows)
        if (held.noted.insert(row).second) held.rows.append(row);
    // The last window replaces earlier ones, and the rows noted under those are tested against it
    // as well.
    held.windowMin = windowMin;
    held.windowMax = windowMax;
    // While a notice is held, 0 means that nothing has been told yet, not that no row stands
    // outside.
    return 0;
}

namespace {

int TellRowsBeyondFrame(const AcDbObjectIdArray& rows, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    // One entry per row outside, including those over another frame, which are entered in
    // overFrames as well.
    std::vector<int> outside;
    std::map<CString, std::vector<int>> overFrames;  // by the other frame's handle
    std::unique_ptr<FrameListScope> frames;
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        const AcGePoint3d position = row->GetPosition();
        PropertyValueRecord number;
        row->FindProperty(L"iDoRev", number);
        row->close();
        if (Inside(position, windowMin, windowMax)) continue;
        outside.push_back(number.shortValue);
        // Built at the first row found outside, so a list that fits its frame does without it.
        if (!frames) frames = std::make_unique<FrameListScope>(windowMin, windowMax);
        const CString other = frames->OtherFrameAt(position);
        if (!other.IsEmpty()) overFrames[other].push_back(number.shortValue);
    }
    if (outside.empty()) return 0;
    if (overFrames.empty()) {
        acutPrintf(kRowsBeyondFrame, NumberRunsText(outside).GetString());
    } else {
        CString over;
        for (const auto& [handle, numbers] : overFrames) {
            CString one;
            one.Format(L"序号%s压在图框%s(%s)内", NumberRunsText(numbers).GetString(), FrameSheetName(handle).GetString(),
                       handle.GetString());
            over += (over.IsEmpty() ? L"" : L"，") + one;
        }
        acutPrintf(kRowsBeyondFrameOverFrames, NumberRunsText(outside).GetString(), over.GetString());
    }
    // Counts rows, not distinct numbers: two rows numbered 5 count as two, though the message
    // shows 5 once.
    return static_cast<int>(outside.size());
}

}  // namespace

CString NumberRunsText(std::vector<int> numbers) {
    // Sorting comes first because unique drops only neighbouring duplicates and the runs need
    // ascending numbers: 9, 3, 7, 8, 12, 7 becomes 3, 7, 8, 9, 12.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    CString text;
    for (size_t i = 0; i < numbers.size();) {
        // From 7 at index 1, `last` moves on to 9 at index 3, giving "7-9", and the next run
        // begins at index 4. Two neighbours already make a run: 4 and 5 give "4-5".
        size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        CString run;
        if (last == i) run.Format(L"%d", numbers[i]);
        else run.Format(L"%d-%d", numbers[i], numbers[last]);
        if (!text.IsEmpty()) text += L",";
        text += run;
        i = last + 1;
    }
    return text;
}

void ComputeLayoutSegments(const AcDbObjectIdArray& rows, AcDbObjectId frame, AcDbObjectId firstHeader,
                           AcDbObjectId laterHeader, const AcGePoint3d& base, const AcGePoint3d& second,
                           AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
    const double firstHeight = MeasureHeader(firstHeader).height, laterHeight = MeasureHeader(laterHeader).height;
    // Emptied before the early return, so an empty list or an unreadable first row yields no
    // segments instead of a caller's old ones.
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
    LayoutRow row;
    if (rows.isEmpty() || !ReadLayoutRow(rows[0], row) || row.height < 1e-6) return;
    const double h = row.height, w = row.width;
    const std::set<AcDbObjectId> ownRows(rows.asArrayPtr(), rows.asArrayPtr() + rows.length());

    // The cursor runs one row height above the end the segment would get if closed now. With row
    // height 8, header height 10 and the base at y 0 it begins at 18; two free tests take it to
    // 34, and the end is 34 - 8 = 26.
    AcGePoint3d start = base, cursor = base + AcGeVector3d(0, h + firstHeight, 0);
    bool columnBegun = true;
    for (int j = 0; j < rows.length(); ++j) {
        const bool begun = columnBegun;
        // The tested strip is drawn in by one row height at both sides, so that lines along the
        // column's edges do not block it. With row height 8 and the cursor at y 18 it reaches from
        // 20 to 30.
        const int blocked = CountCrossing(cursor + AcGeVector3d(-h, h / 4, 0), cursor + AcGeVector3d(-w + h, 1.5 * h, 0),
                                          [&](AcDbObjectId id) {
                                              // The frame is excused only in the first test of a
                                              // column; later in the column, reaching it ends the
                                              // segment. The list's own rows and tagged headers
                                              // never block, since they may still stand where an
                                              // earlier layout put them.
                                              if (begun && id == frame) return false;
                                              return !ownRows.count(id) && !CarriesXData(id, kHeaderTagApp);
                                          });
        if (blocked > 0) {
            starts.append(start);
            ends.append(cursor - AcGeVector3d(0, h, 0));
            // One closed segment means the first column has just ended, so the next starts at the
            // second point; after that each steps one table width left. With width 180 and the
            // second point at x 500 the starts are 500, 320, 140.
            start = starts.length() == 1 ? second : start - AcGeVector3d(w, 0, 0);
            cursor = start + AcGeVector3d(0, h + laterHeight, 0);
            columnBegun = true;
        } else {
            cursor += AcGeVector3d(0, h, 0);
            columnBegun = false;
        }
    }
    // The open segment is closed after the loop, so starts and ends stay paired and a readable
    // list gives at least one segment.
    starts.append(start);
    ends.append(cursor - AcGeVector3d(0, h, 0));
}
