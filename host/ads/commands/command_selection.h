// Building the selection of a command's "Select objects:" prompt: entities of the drawing
// that are not erased, each once, in the order found; the keywords Last, ALL and
// Previous; picks at points through the plan-view hit test.
#pragma once

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbDatabase;

class SelectionBuilder {
public:
    explicit SelectionBuilder(AcDbDatabase* db) : m_db(db) {}
    // False for a null, erased or non-entity id (a duplicate is accepted and not added).
    // An entity on a locked layer is accepted but left out, and counted.
    bool add(AcDbObjectId id);
    int lockedCount() const { return m_locked; }
    // "L"/"Last", "ALL", "P"/"Previous" (with or without "_"); false for other text.
    bool addByKeyword(const std::wstring& text);
    const std::vector<AcDbObjectId>& ids() const { return m_ids; }

private:
    AcDbDatabase* m_db;
    std::vector<AcDbObjectId> m_ids;
    int m_locked = 0;
};

// The entity a pick at the world point selects (null when none), within the pick box.
AcDbObjectId pickEntityAt(AcDbDatabase* db, const AcGePoint3d& point);
// The entity of a queued pick (by handle or at a point).
AcDbObjectId resolveUserPick(AcDbDatabase* db, const InputEntry& pick);
// The selection the "Previous" keyword gives, per document.
void rememberPreviousSelection(const std::vector<AcDbObjectId>& ids);
std::vector<AcDbObjectId> previousSelection();
// The entities of the current space that are not erased, in drawing order.
std::vector<AcDbObjectId> currentSpaceEntities(AcDbDatabase* db);
