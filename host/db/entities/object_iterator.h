// AcDbObjectIterator: walks the sub-entities of a complex entity (the vertices of an
// old-style polyline, the attributes of a block reference) in order. For an entity in a
// database it gives their ids (open them to use them); for one not yet in a database it
// gives the entities themselves (objectId is then null). The caller deletes it.
#pragma once

#include <vector>

#include "db/entities/entity_base.h"

class HOST_API AcDbObjectIterator {
public:
    struct Entry {
        AcDbObjectId id;
        AcDbEntity* entity = nullptr;  // the entity itself while it is not in a database
    };
    explicit AcDbObjectIterator(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    void start(bool atEnd = false) { m_index = atEnd ? static_cast<long>(m_entries.size()) - 1 : 0; }
    bool done() const { return m_index < 0 || m_index >= static_cast<long>(m_entries.size()); }
    void step(bool backwards = false, bool skipErasedObjects = true);
    AcDbObjectId objectId() const { return done() ? AcDbObjectId::kNull : m_entries[m_index].id; }
    // The entity at the position: the object of a resident entry (not opened), or the
    // pending entity itself.
    AcDbEntity* entity() const;
    bool seek(AcDbObjectId id);
    bool seek(const AcDbEntity* entity);

private:
    std::vector<Entry> m_entries;
    long m_index = 0;
};
