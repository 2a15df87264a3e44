// Preparing the in-frame layout dialog's run.
#include "partlist/layout/layout_in_preparation.h"

#include "annocore/entity/balloon_row_lookups.h"
#include "partlist/layout/frame_row_layout.h"
#include "partlist/layout/segment_application.h"
#include "partlist/model/table_layout_readers.h"

namespace {

// The default start of a new segment: one row width left of a single segment, else the
// start of the last one.
void ReferencesFromSegments(LayoutInRun& run) {
    if (run.starts.isEmpty()) return;
    run.reference1 = run.starts[0];
    run.reference2 = run.starts.length() == 1 ? run.starts[0] - AcGeVector3d(run.rowWidth, 0, 0)
                                              : run.starts[run.starts.length() - 1];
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
        ComputeLayoutSegments(run.rows, run.frame, AcDbObjectId(), AcDbObjectId(), run.reference1, run.reference2,
                              run.starts, run.ends);
        run.defaultLayout = 1;
    } else if (layout == 0) {
        ReferencesFromSegments(run);
    } else {
        run.starts.setLogicalLength(0);
        run.ends.setLogicalLength(0);
    }
}
