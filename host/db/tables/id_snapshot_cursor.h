// A position in a snapshot of object ids, walked forwards or backwards and passing over
// erased objects when asked: the walk the table and block-record iterators share.
#pragma once

#include <utility>
#include <vector>

#include "base/error_status.h"
#include "db/db_object_id.h"

class IdSnapshotCursor {
public:
    explicit IdSnapshotCursor(std::vector<AcDbObjectId> ids) : m_ids(std::move(ids)) {}

    void start(bool atBeginning, bool skipDeleted) {
        m_skipDeleted = skipDeleted;
        m_index = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
        skip(atBeginning);
    }
    bool done() const { return m_index < 0 || m_index >= static_cast<long>(m_ids.size()); }
    void step(bool forward, bool skipDeleted) {
        m_skipDeleted = skipDeleted;
        m_index += forward ? 1 : -1;
        skip(forward);
    }
    Acad::ErrorStatus current(AcDbObjectId& id) const {
        if (done()) return Acad::eIteratorDone;
        id = m_ids[static_cast<size_t>(m_index)];
        return Acad::eOk;
    }
    Acad::ErrorStatus seek(AcDbObjectId id) {
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (m_ids[i] == id) {
                m_index = static_cast<long>(i);
                return Acad::eOk;
            }
        }
        return Acad::eInvalidInput;
    }

private:
    void skip(bool forward) {
        if (!m_skipDeleted) return;
        while (!done() && m_ids[static_cast<size_t>(m_index)].isErased()) m_index += forward ? 1 : -1;
    }

    std::vector<AcDbObjectId> m_ids;  // taken when the walk begins
    long m_index = 0;
    bool m_skipDeleted = true;
};
