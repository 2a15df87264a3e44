// Temporary vectors, redraw modes and drag previews of the current document.
#include "ed/temp_graphics.h"

#include <algorithm>
#include <cmath>

#include "ads/commands/selection_set_reader.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "gi/recording_world_draw.h"

namespace {

// Records what temporary drawing would put on the screen, in a TempGraphics kept as a part of the
// current document. Vectors come in through acedGrDraw and acedGrVecs, redraw requests through
// acedRedraw, and drag samples through hostRecordDragPreview once hostBeginDragPreview has
// numbered the drag. They reach the record through hostTempGraphics, which needs a current
// document. The two id lists behave as sets: add skips an id already there and remove ignores one
// that isn't.
void remove(std::vector<AcDbObjectId>& ids, AcDbObjectId id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

void add(std::vector<AcDbObjectId>& ids, AcDbObjectId id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// The typed open fails for an object that is no entity; the last argument admits erased ones too.
// Only the outcome of the open matters, so the entity is closed at once.
bool isEntity(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) return false;
    entity->close();
    return true;
}

// Expects a mode from 0 to 4, which acedRedraw checks. Undrawn and highlighted are separate lists,
// so a hidden entity can be highlighted and is still so when redrawn.
void applyMode(TempGraphics& g, AcDbObjectId id, int mode) {
    g.redraws.push_back({id, mode});
    switch (mode) {
    case 0:
    case 1: remove(g.undrawn, id); break;
    case 2: add(g.undrawn, id); break;
    case 3: add(g.highlighted, id); break;
    case 4: remove(g.highlighted, id); break;
    }
}

// The translation sits in the fourth column; the fourth row is not read. in and out must be
// different arrays, since out[0] is written before in[0] is used for the next row.
void transformPoint(const ads_matrix m, const double in[3], double out[3]) {
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2] + m[r][3];
}

}  // namespace

TempGraphics& hostTempGraphics() { return curDoc()->part<TempGraphics>(); }

bool hostEntityUndrawn(AcDbObjectId id) {
    const auto& v = hostTempGraphics().undrawn;
    return std::find(v.begin(), v.end(), id) != v.end();
}

bool hostEntityHighlighted(AcDbObjectId id) {
    const auto& v = hostTempGraphics().highlighted;
    return std::find(v.begin(), v.end(), id) != v.end();
}

int acedGrDraw(const ads_point from, const ads_point to, int color, int hl) {
    if (!from || !to) return RTERROR;
    TempVector v;
    for (int i = 0; i < 3; ++i) { v.from[i] = from[i]; v.to[i] = to[i]; }
    v.color = color;
    v.highlighted = hl != 0;
    hostTempGraphics().vectors.push_back(v);
    return RTNORM;
}

int acedGrVecs(const resbuf* vlist, ads_matrix mat) {
    // Vectors gather here and join the document's only once the whole list has proved valid, so an
    // error in the last item still draws nothing.
    std::vector<TempVector> drawn;
    int color = 7;
    bool highlighted = false;
    bool haveFrom = false;
    double from[3] = {0, 0, 0};
    for (const resbuf* rb = vlist; rb; rb = rb->rbnext) {
        if (rb->restype == RTSHORT) {
            // -2 gives colour 2, highlighted, which holds until the next RTSHORT.
            color = std::abs(rb->resval.rint);
            highlighted = rb->resval.rint < 0;
            continue;
        }
        if (rb->restype != RTPOINT && rb->restype != RT3DPOINT) return RTERROR;
        double p[3] = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0};
        if (mat) {
            double q[3];
            transformPoint(mat, p, q);
            std::copy(q, q + 3, p);
        }
        if (!haveFrom) {
            std::copy(p, p + 3, from);
            haveFrom = true;
            continue;
        }
        TempVector v;
        std::copy(from, from + 3, v.from);
        std::copy(p, p + 3, v.to);
        v.color = color;
        v.highlighted = highlighted;
        drawn.push_back(v);
        haveFrom = false;
    }
    if (haveFrom) return RTERROR;
    auto& vectors = hostTempGraphics().vectors;
    vectors.insert(vectors.end(), drawn.begin(), drawn.end());
    return RTNORM;
}

int acedRedraw(const ads_name ent, int mode) {
    TempGraphics& g = hostTempGraphics();
    // Tested before the mode, so a full redraw takes any mode. Highlights stay.
    if (!ent || ads_name_nil(ent)) {
        g.vectors.clear();
        g.undrawn.clear();
        g.redraws.push_back({AcDbObjectId(), mode});
        ++g.fullRedraws;
        return RTNORM;
    }
    if (mode < 0 || mode > 4) return RTERROR;
    AcDbObjectId id;
    if (acdbGetObjectId(id, ent) == Acad::eOk && isEntity(id)) {
        applyMode(g, id, mode);
        return RTNORM;
    }
    // Not an entity, so the name is tried as a selection set; each member gets its own entry in
    // redraws.
    std::vector<AcDbObjectId> members;
    if (!hostReadSelectionSet(ent, members)) return RTERROR;
    for (AcDbObjectId member : members) applyMode(g, member, mode);
    return RTNORM;
}

void acedUpdateDisplay() { ++hostTempGraphics().displayUpdates; }

int hostBeginDragPreview() { return ++hostTempGraphics().drags; }

void hostRecordDragPreview(const double cursor[3], const AcGeMatrix3d& transform,
                           const std::vector<AcDbObjectId>& entities) {
    TempGraphics& g = hostTempGraphics();
    DragPreviewFrame frame;
    frame.drag = g.drags;
    std::copy(cursor, cursor + 3, frame.cursor);
    frame.transform = transform;
    gi::RecordingWorldDraw draw;
    draw.setDragging(true);
    // The transform acts only on what is drawn: the entities are opened for read and keep their
    // place in the drawing.
    draw.geometry().pushModelTransform(transform);
    for (AcDbObjectId id : entities) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        draw.drawDrawable(entity);
        entity->close();
    }
    draw.geometry().popModelTransform();
    frame.primitives = draw.takePrimitives();
    g.dragFrames.push_back(std::move(frame));
}

void hostRecordDragPreview(const double cursor[3], AcGiDrawable* drawable) {
    TempGraphics& g = hostTempGraphics();
    DragPreviewFrame frame;
    frame.drag = g.drags;
    std::copy(cursor, cursor + 3, frame.cursor);
    // A null drawable still leaves a frame with the cursor, but without primitives.
    if (drawable) {
        gi::RecordingWorldDraw draw;
        draw.setDragging(true);
        draw.drawDrawable(drawable);
        frame.primitives = draw.takePrimitives();
    }
    g.dragFrames.push_back(std::move(frame));
}
