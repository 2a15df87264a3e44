// What the in-frame layout dialog is shown for a list of rows: the rows' width and height,
// and the segments the list has now, from the frame's stored layout (or the free room
// beside its title block) or from the header inserts heading the rows.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "mfc/collections.h"
#include "partlist/dialogs/dialog_seams.h"

// Fills the run for the rows (run.rows and run.frame set by the caller). With
// `frameLayout` the frame's stored segments (the reference points from them) or, when the
// frame uses the default layout, the segments of free room between its base points (the
// automatic layout set); the frame's header flags go into `frameFlags`. Otherwise, with
// `existingHeaders`, the segments the rows stand in and their header flags, the header
// inserts found appended to `oldHeaders`.
void PrepareLayoutInRun(LayoutInRun& run, bool frameLayout, bool existingHeaders, CUIntArray& frameFlags,
                        AcDbObjectIdArray& oldHeaders);
