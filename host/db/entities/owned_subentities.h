// The sub-entities a complex entity owns (vertices of an old-style polyline, attributes
// of a block reference) and the SEQEND that closes them. Before the owner is in a
// database they are kept as entities the owner deletes; when the owner is in a database
// (at its close, or at once when it already is) they are added to the same database
// with the owner as their owner, and a SEQEND is made. The owner files their ids.
#pragma once

#include <initializer_list>
#include <vector>

#include "db/entities/object_iterator.h"

class OwnedSubentities {
public:
    // alwaysSequenceEnd: a SEQEND is made even with no sub-entities (polylines); block
    // references have one only when they own attributes.
    explicit OwnedSubentities(bool alwaysSequenceEnd = true) : m_alwaysSequenceEnd(alwaysSequenceEnd) {}
    OwnedSubentities(const OwnedSubentities&) = delete;
    OwnedSubentities& operator=(const OwnedSubentities&) = delete;
    ~OwnedSubentities();

    // Takes the entity (pending, or added to the owner's database when the owner is
    // resident). id receives its id when it was added.
    Acad::ErrorStatus append(AcDbObject* owner, AcDbEntity* entity, AcDbObjectId* id = nullptr);
    Acad::ErrorStatus insertBefore(AcDbObject* owner, size_t index, AcDbEntity* entity, AcDbObjectId* id = nullptr);
    // Adds pending entities and the SEQEND to the owner's database (when it has one).
    void attach(AcDbObject* owner);
    size_t size() const { return m_entries.size(); }
    // The live (not erased) entities in order: objects of resident entries are reached
    // directly, without opening them.
    std::vector<AcDbEntity*> entities() const;
    std::vector<AcDbObjectIterator::Entry> entries() const;
    AcDbObjectIterator* newIterator() const { return new AcDbObjectIterator(entries()); }
    // Ids of the resident sub-entities (not erased) followed by the SEQEND's.
    void ids(AcDbObjectIdArray& out) const;
    AcDbObjectId sequenceEnd() const { return m_sequenceEnd; }
    // Erases or restores the resident sub-entities and the SEQEND with their owner.
    void setErased(bool erasing);
    // What every owner does with its sub-entities: they take the properties set on the
    // owner (from), follow the owner's erase and restore (undo restores each object by
    // itself), and pending ones join the database when the owner, open for write in one,
    // closes.
    void takeOwnerProperties(const AcDbEntity* from);
    void followOwnerErase(const AcDbObject* owner, bool erasing);
    void attachOnOwnerClose(AcDbObject* owner);
    // Deep copies of the entities as pending entries of another list.
    void copyInto(OwnedSubentities& other) const;
    void clear();

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    // kinds: the classes a sub-entity of this owner is of. A drawing file that lists any
    // other object (or a SEQEND that is none) is damaged: eWrongObjectType.
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer, std::initializer_list<const AcRxClass*> kinds);

private:
    std::vector<AcDbObjectIterator::Entry> m_entries;
    AcDbObjectId m_sequenceEnd;
    bool m_alwaysSequenceEnd;
};

// Runs fn on each sub-entity opened for write (resident ones are opened and closed again;
// one that cannot be opened is reached directly).
template <class Fn>
void forEachForWrite(const OwnedSubentities& list, Fn fn) {
    for (const AcDbObjectIterator::Entry& e : list.entries()) {
        if (e.entity) {
            fn(e.entity);
            continue;
        }
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, e.id, AcDb::kForWrite) == Acad::eOk) {
            fn(entity);
            entity->close();
        } else if (AcDbObjectIterator({e}).entity()) {
            fn(AcDbObjectIterator({e}).entity());
        }
    }
}
