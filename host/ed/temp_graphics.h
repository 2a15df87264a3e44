// Temporary graphics of a document: the vectors drawn with acedGrDraw and acedGrVecs,
// which never enter the drawing and vanish on a full redraw; the on-screen state of
// entities changed with acedRedraw (undrawn, highlighted); and the previews of drags
// and jigs (each sample's drawing of the dragged entities). All of it is recorded per
// document so that tests can see what a user would have seen.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/matrix3d.h"
#include "gi/recorded_primitive.h"

struct TempVector {
    double from[3] = {0, 0, 0};
    double to[3] = {0, 0, 0};
    int color = 7;             // as given: an index colour, or -1 for the inverse of the background
    bool highlighted = false;  // drawn dashed
};

struct RedrawRequest {
    AcDbObjectId entity;  // null for a full redraw
    int mode = 0;
};

// One sample of a drag or jig as shown: where the cursor was, the transform applied and
// the primitives of the dragged entities in world coordinates.
struct DragPreviewFrame {
    int drag = 0;  // counts the drags of the document, from 1
    double cursor[3] = {0, 0, 0};
    AcGeMatrix3d transform;
    std::vector<gi::RecordedPrimitive> primitives;
};

struct TempGraphics {
    std::vector<TempVector> vectors;    // since the last full redraw
    std::vector<RedrawRequest> redraws; // every acedRedraw, in order
    std::vector<AcDbObjectId> undrawn;  // hidden on screen until redrawn
    std::vector<AcDbObjectId> highlighted;
    int fullRedraws = 0;
    int displayUpdates = 0;
    int drags = 0;
    std::vector<DragPreviewFrame> dragFrames;
};

// The current document's record.
HOST_API TempGraphics& hostTempGraphics();
HOST_API bool hostEntityUndrawn(AcDbObjectId id);
HOST_API bool hostEntityHighlighted(AcDbObjectId id);

// A temporary vector; hl not 0 draws it highlighted. RTNORM.
HOST_API int acedGrDraw(const ads_point from, const ads_point to, int color, int hl);
// A vector list: RTSHORT items set the colour of the vectors after them (a negative
// colour draws them highlighted in its absolute value); points (RTPOINT, RT3DPOINT) come
// in pairs, each pair a vector. mat, when given, transforms every point first. RTERROR
// (nothing drawn) for an odd number of points or an item of another type.
HOST_API int acedGrVecs(const resbuf* vlist, ads_matrix mat);
// ent null: a full redraw (the temporary vectors vanish and undrawn entities show
// again). ent an entity (or a selection set): mode 1 redraws it, 2 undraws it, 3
// highlights it, 4 removes the highlight (0 redraws it as 1). RTERROR for another mode
// or a name that names nothing.
HOST_API int acedRedraw(const ads_name ent, int mode);
HOST_API void acedUpdateDisplay();

// The members of a selection set are read through ads/commands/selection_set_reader.h.

// Drag previews (used by jigs and acedDragGen).
HOST_API int hostBeginDragPreview();
// Records the entities drawn through the transform at the cursor.
HOST_API void hostRecordDragPreview(const double cursor[3], const AcGeMatrix3d& transform,
                                    const std::vector<AcDbObjectId>& entities);
// Records a drawable (a jig's entity, which may not be in a drawing) as drawn now.
class AcGiDrawable;
HOST_API void hostRecordDragPreview(const double cursor[3], AcGiDrawable* drawable);
