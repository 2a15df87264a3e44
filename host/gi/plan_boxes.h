// Plan-view boxes of what the entities of a drawing drew, kept for picks and selections:
// an entity whose box lies beyond a pick's aperture (or clear of a selection's region) is
// passed over without being drawn again. An entity of a kind whose extents hold all it
// draws (entity_draw_kinds.h) can be given the box of its extents before it is drawn.
// A box holds every primitive the entity drew, as planDistanceBound sees it (the points'
// box, the disc of an arc or of a text's box), so that no part of the entity lies nearer
// to a point than its box does.
//
// Boxes are kept for one database (the last one asked about), taken from the display's,
// the picks' and the selections' drawing, each with the state stamp the entity had when it
// drew: a box serves while the entity's stamp is that one, so a change makes it draw again
// and an undo that puts the state back brings its box back with it. Each question first
// reads the database's change log: a change of anything but an entity of a layout (a
// style, a layer, a block's contents, an attribute) drops every box, as an entity's
// drawing may depend on it, and so do another current text or dimension style and a log
// that no longer reaches back (a drawing read). A database that goes takes its boxes with
// it (forgetPlanBoxesOf). With the boxes goes the one record kept of a large drawing a
// pick made (PlanBoxesInOrder::keepRecord), which serves while the entity's box does, or,
// of an entity that draws from its own data alone (a hatch), while its state stands and
// the database's boxes are kept.
#pragma once

#include <cstddef>
#include <vector>

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "gi/recorded_primitive.h"

class AcDbDatabase;

namespace gi {

struct PlanBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool empty = true;       // nothing drawn that a pick could hit
    bool unbounded = false;  // an xline or a ray

    // The distance in the XY plane from the point to the box (0 inside; infinite for an
    // empty box, 0 for an unbounded one).
    double distanceTo(const AcGePoint3d& point) const;
};

HOST_API PlanBox planBoxOf(const std::vector<RecordedPrimitive>& primitives);

// Drops the boxes kept of the database, which is going: its entities' ids name nothing
// after it, and a database made later at its address must not find them.
HOST_API void forgetPlanBoxesOf(const AcDbDatabase* database);
// The number of entities whose boxes are kept (of the database last asked about).
HOST_API size_t keptPlanBoxCount();

struct DatabasePlanBoxes;
struct KeptPlanBox;
struct KeptRecord;
class KnownPlanBoxes;

// The kept boxes of one block's entities in the block's order, for a walk over the block
// that looks no entity up: made by KnownPlanBoxes::inOrder, valid while nothing changes
// (made per pick or selection).
class HOST_API PlanBoxesInOrder {
public:
    // The box of the entity at the place in the block's list, when one is known and
    // nothing it may depend on has changed since; null otherwise.
    const PlanBox* find(size_t place) const;
    // The same, or else the box of the entity's extents when they hold all it draws and
    // are had without drawing (kept as its box); null otherwise.
    const PlanBox* findOrMeasure(size_t place);
    // Keeps the box of what the entity at the place drew just now.
    void note(size_t place, const std::vector<RecordedPrimitive>& primitives);
    // The record kept of the entity at the place (keepRecord), while it is in the state it
    // drew it at and its box stands (nothing it may draw from changed; of an entity that
    // draws from its own data alone, whatever else changed); else null.
    const std::vector<RecordedPrimitive>* keptRecord(size_t place) const;
    // Keeps what the entity at the place drew just now, after its box was noted, in place
    // of the record kept before (one is kept for the database); for an entity whose draw
    // keeps nothing, so that a later pick may take the record for a draw.
    const std::vector<RecordedPrimitive>& keepRecord(size_t place, std::vector<RecordedPrimitive>&& primitives);

private:
    friend class KnownPlanBoxes;
    const std::vector<AcDbObjectId>* m_ids = nullptr;
    KeptPlanBox* const* m_kept = nullptr;
    KeptRecord* m_record = nullptr;
    std::vector<RecordedPrimitive> m_untracked;  // the record kept when no box is
};

// The boxes known of a database's entities, brought up to date with its change log when
// made; kept while nothing changes (make one per pick).
class HOST_API KnownPlanBoxes {
public:
    explicit KnownPlanBoxes(AcDbDatabase* database);

    // The box of what the entity drew, when one is known and nothing it may depend on
    // has changed since; null otherwise.
    const PlanBox* find(AcDbObjectId id) const;
    // Keeps the box of what the entity drew just now.
    void note(AcDbObjectId id, const std::vector<RecordedPrimitive>& primitives);
    // The boxes of the block's entities (ids: the block's list as it stands) in its order.
    PlanBoxesInOrder inOrder(AcDbObjectId blockId, const std::vector<AcDbObjectId>& ids);

private:
    DatabasePlanBoxes* m_kept = nullptr;
};

}  // namespace gi
