// Preparing the in-frame layout dialog's run.
#include "partlist/layout/layout_in_preparation.h"

#include <cmath>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/header_lists.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/segment_application.h"

namespace {

// The default start of a new segment: one row width left of a single segment, else the
// start of the last one.
void ReferencesFromSegments(LayoutInRun& run) {
    if (run.starts.isEmpty()) return;
    run.reference1 = run.starts[0];
    run.reference2 = run.starts.length() == 1 ? run.starts[0] - AcGeVector3d(run.rowWidth, 0, 0)
                                              : run.starts[run.starts.length() - 1];
}

// A header insert, at the origin, of the header the dialog starts with for the settings
// keys (the index key's entry of the list, the in-frame header of a fresh list); null when
// its check is off or its drawing cannot be read.
AcDbObjectId StartingHeader(const wchar_t* drawKey, const wchar_t* listKey, const wchar_t* indexKey,
                            const TableRowParam& row, int later) {
    if (ReadLayoutInt(drawKey, 1) == 0) return AcDbObjectId();
    CStringArray entries;
    ReadLayoutList(listKey, entries);
    const CString entry = entries.GetSize() >= 3
                              ? entries[IndexInRange(ReadLayoutInt(indexKey, 0), static_cast<int>(entries.GetSize()))]
                              : CString(L"zrv_mxbhead");
    CString file;
    if (!ResolveHeaderEntry(entry, file)) return AcDbObjectId();
    const double scale = std::abs(row.dDrawingScale) < 1e-6 ? 1.0 : row.dDrawingScale;
    return InsertHeaderDrawing(file, GatheredClassName(row.sClassName), later, scale, false);
}

// Erases a measuring insert and the block made for it.
void EraseMeasuringHeader(AcDbObjectId insert) {
    const HeaderMeasure measure = MeasureHeader(insert);
    EraseEntity(insert);
    AcDbObject* block = nullptr;
    if (!measure.present() || acdbOpenObject(block, measure.block, AcDb::kForWrite) != Acad::eOk) return;
    block->erase();
    block->close();
}

}  // namespace

void PrepareLayoutInRun(LayoutInRun& run, bool frameLayout, bool existingHeaders, CUIntArray& frameFlags,
                        AcDbObjectIdArray& oldHeaders) {
    TableRowParam first;
    AcDbObjectIdArray links;
    if (!run.rows.isEmpty() && ReadTableRowOf(run.rows[0], first, links)) {
        run.rowWidth = first.ptBase0.distanceTo(first.ptBase1);
        run.rowHeight = first.ptBase0.distanceTo(first.ptBase3);
    }
    if (!frameLayout) {
        if (existingHeaders) {
            FindRowHeaderInserts(run.rows, run.starts, run.ends, run.counts, oldHeaders);
            ReferencesFromSegments(run);
        }
        return;
    }
    const int layout = ReadTableLayoutSegments(run.frame, run.starts, run.ends, frameFlags);
    if (layout == 1) {
        run.reference1 = run.starts[0];
        run.reference2 = run.ends[0];
        // The segments make room for the headers the layout will insert at their starts.
        const AcDbObjectId firstHeader = StartingHeader(L"DrawTitleMain", L"TitleMain", L"TitleMainIndex", first, 0);
        const AcDbObjectId laterHeader = StartingHeader(L"DrawTitleOther", L"TitleOther", L"TitleOtherIndex", first, 1);
        ComputeLayoutSegments(run.rows, run.frame, firstHeader, laterHeader, run.reference1, run.reference2, run.starts,
                              run.ends);
        EraseMeasuringHeader(firstHeader);
        EraseMeasuringHeader(laterHeader);
        run.defaultLayout = 1;
    } else if (layout == 0) {
        ReferencesFromSegments(run);
    } else {
        run.starts.setLogicalLength(0);
        run.ends.setLogicalLength(0);
    }
}
