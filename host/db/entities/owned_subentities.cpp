// Sub-entities owned by a complex entity, and the iterator over them.
#include "db/entities/owned_subentities.h"

#include <algorithm>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/entities/sequence_end.h"
#include "db/resident_records.h"

namespace {

// Keeps a list whose entries are in one of two states: pending, with a pointer the list must
// delete, or resident, with an id and a null pointer. Attaching moves entries from the first state
// to the second once the owner has a database, and adds the closing SEQEND. Iterators and the bulk
// operations work on copies of the entries, so a pending pointer in such a copy still belongs to
// the list and dies with it. Filing handles resident entries alone, by id.
AcDbEntity* residentEntity(const AcDbObjectId& id) {
    return id.isErased() ? nullptr : hostResidentAs<AcDbEntity>(id);
}

// The owner id is set once the entity has been added. An entity open for write is closed here, so
// callers go on with the id. On an error the function returns before either step and the caller
// still has to deal with the entity.
Acad::ErrorStatus addToOwnerDatabase(AcDbObject* owner, AcDbEntity* entity, AcDbObjectId& id) {
    AcDbDatabase* db = owner->database();
    if (!db) return Acad::eNoDatabase;
    const Acad::ErrorStatus es = db->addAcDbObject(id, entity);
    if (es != Acad::eOk) return es;
    entity->hostSetOwnerId(owner->objectId());
    if (entity->isWriteEnabled()) entity->close();
    return Acad::eOk;
}

}  // namespace

void AcDbObjectIterator::step(bool backwards, bool skipErasedObjects) {
    // Moves at least once, then goes on in the same direction past erased resident entries; a
    // pending entry always stops it. With three entries and the middle one erased, a step from 0
    // ends at 2. Running off either end leaves the index at -1 or at the size, which done()
    // reports.
    do {
        m_index += backwards ? -1 : 1;
    } while (!done() && skipErasedObjects && !m_entries[m_index].entity && m_entries[m_index].id.isErased());
}

AcDbEntity* AcDbObjectIterator::entity() const {
    if (done()) return nullptr;
    const Entry& e = m_entries[m_index];
    return e.entity ? e.entity : residentEntity(e.id);
}

bool AcDbObjectIterator::seek(AcDbObjectId id) {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id) {
            // The position changes on a match alone; a failed search leaves the iterator where it
            // was.
            m_index = static_cast<long>(i);
            return true;
        }
    return false;
}

bool AcDbObjectIterator::seek(const AcDbEntity* entity) {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].entity == entity || (!m_entries[i].id.isNull() && residentEntity(m_entries[i].id) == entity)) {
            m_index = static_cast<long>(i);
            return true;
        }
    return false;
}

OwnedSubentities::~OwnedSubentities() { clear(); }

void OwnedSubentities::clear() {
    // Resident entries hold a null pointer, so the delete touches pending entities only and
    // objects in the database live on.
    for (AcDbObjectIterator::Entry& e : m_entries) delete e.entity;
    m_entries.clear();
    m_sequenceEnd.setNull();
}

Acad::ErrorStatus OwnedSubentities::append(AcDbObject* owner, AcDbEntity* entity, AcDbObjectId* id) {
    return insertBefore(owner, m_entries.size(), entity, id);
}

// On an error the list is unchanged and the entity stays with the caller. On success the list owns
// it while pending, and the database does once it is added. id is written in the second case
// alone.
Acad::ErrorStatus OwnedSubentities::insertBefore(AcDbObject* owner, size_t index, AcDbEntity* entity, AcDbObjectId* id) {
    if (!entity) return Acad::eNullEntityPointer;
    if (entity->database()) return Acad::eAlreadyInDb;
    AcDbObjectIterator::Entry entry;
    if (owner->database()) {
        // Adding comes before the insertion, so a refused entity never gets an entry.
        const Acad::ErrorStatus es = addToOwnerDatabase(owner, entity, entry.id);
        if (es != Acad::eOk) return es;
        if (id) *id = entry.id;
    } else {
        entry.entity = entity;
    }
    // An index past the end is clamped: with 3 entries, index 10 inserts at 3, as append does.
    m_entries.insert(m_entries.begin() + static_cast<long>(std::min(index, m_entries.size())), entry);
    if (owner->database()) attach(owner);  // makes the SEQEND when this is the first
    return Acad::eOk;
}

void OwnedSubentities::attach(AcDbObject* owner) {
    if (!owner->database()) return;
    // Can be called repeatedly: entries already resident are passed over, and one that could not
    // be added keeps its pointer and is tried again at the next call.
    for (AcDbObjectIterator::Entry& e : m_entries) {
        if (!e.entity) continue;
        AcDbObjectId id;
        if (addToOwnerDatabase(owner, e.entity, id) == Acad::eOk) {
            // Clearing the pointer hands ownership to the database; if it stayed, clear() would
            // delete a resident object.
            e.entity = nullptr;
            e.id = id;
        }
    }
    if (m_sequenceEnd.isNull() && (m_alwaysSequenceEnd || !m_entries.empty())) {
        auto* seqend = new AcDbSequenceEnd();
        if (const AcDbEntity* ownerEntity = AcDbEntity::cast(owner)) seqend->setPropertiesFrom(ownerEntity);
        AcDbObjectId id;
        // A SEQEND that was not added has no other holder, so it is deleted here. The id stays
        // null, and a later attach makes a new one.
        if (addToOwnerDatabase(owner, seqend, id) == Acad::eOk) m_sequenceEnd = id;
        else delete seqend;
    }
}

// Erased entities are dropped, so the result can be shorter than size() and its positions need not
// match those insertBefore takes.
std::vector<AcDbEntity*> OwnedSubentities::entities() const {
    std::vector<AcDbEntity*> out;
    for (const AcDbObjectIterator::Entry& e : m_entries) {
        AcDbEntity* entity = e.entity ? e.entity : residentEntity(e.id);
        if (entity) out.push_back(entity);
    }
    return out;
}

std::vector<AcDbObjectIterator::Entry> OwnedSubentities::entries() const {
    std::vector<AcDbObjectIterator::Entry> out;
    for (const AcDbObjectIterator::Entry& e : m_entries)
        if (e.entity || !e.id.isErased()) out.push_back(e);
    return out;
}

void OwnedSubentities::ids(AcDbObjectIdArray& out) const {
    for (const AcDbObjectIterator::Entry& e : m_entries)
        if (!e.entity && !e.id.isNull() && !e.id.isErased()) out.append(e.id);
    if (!m_sequenceEnd.isNull()) out.append(m_sequenceEnd);
}

void OwnedSubentities::setErased(bool erasing) {
    std::vector<AcDbObjectId> all;
    for (const AcDbObjectIterator::Entry& e : m_entries)
        if (!e.entity && !e.id.isNull()) all.push_back(e.id);
    if (!m_sequenceEnd.isNull()) all.push_back(m_sequenceEnd);
    for (const AcDbObjectId& id : all) {
        // An object already in the wanted state is left alone, so it is neither opened nor erased
        // twice.
        if (id.isErased() == erasing) continue;
        AcDbObject* sub = nullptr;
        // The last argument allows opening erased objects; without it a restore could not reach
        // the ones it has to bring back.
        if (acdbOpenAcDbObject(sub, id, AcDb::kForWrite, true) != Acad::eOk) continue;
        sub->erase(erasing);
        sub->close();
    }
}

// other must be a different list, because it is emptied before the entities are gathered. The
// SEQEND is not copied; attaching the copies to their new owner makes one.
void OwnedSubentities::copyInto(OwnedSubentities& other) const {
    other.clear();
    for (AcDbEntity* entity : entities()) {
        auto* copy = AcDbEntity::cast(entity->clone());
        if (copy) other.m_entries.push_back({AcDbObjectId::kNull, copy});
    }
}

Acad::ErrorStatus OwnedSubentities::dwgOut(AcDbDwgFiler* filer) const {
    // The count has to equal the number of ids that follow, since dwgIn reads exactly that many
    // before the SEQEND's id. Pending entries have no id to file and are left out of both.
    Adesk::Int32 count = 0;
    for (const AcDbObjectIterator::Entry& e : m_entries)
        if (!e.entity) ++count;
    filer->writeInt32(count);
    for (const AcDbObjectIterator::Entry& e : m_entries)
        if (!e.entity) filer->writeHardOwnershipId(AcDbHardOwnershipId(e.id));
    filer->writeHardOwnershipId(AcDbHardOwnershipId(m_sequenceEnd));
    return filer->filerStatus();
}

namespace {
// An id of a drawing file's list of sub-entities: none, or an object of one of the kinds.
bool isNullOrOneOf(const AcDbObjectId& id, std::initializer_list<const AcRxClass*> kinds) {
    if (id.isNull()) return true;
    // Looks at the object behind the id without opening it. Null ids have returned by now, and an
    // id with no object counts as a wrong kind.
    const AcDbObject* object = id.stub()->object();
    return object && std::any_of(kinds.begin(), kinds.end(), [&](const AcRxClass* kind) { return object->isKindOf(kind); });
}
}  // namespace

Acad::ErrorStatus OwnedSubentities::dwgIn(AcDbDwgFiler* filer, std::initializer_list<const AcRxClass*> kinds) {
    clear();
    // Every object of a drawing file exists before any is read, so what an id stands for
    // is known here: the writers would otherwise put a table or another entity among the
    // owner's vertices or attributes, or in place of its SEQEND.
    const bool fromFile = filer->filerType() == AcDb::kFileFiler;
    Adesk::Int32 count = 0;
    // Bounds the loop before any id is read: a negative count or one above 16777216 is taken as a
    // filer error.
    if (filer->readInt32(&count) != Acad::eOk || count < 0 || count > (1 << 24)) return Acad::eFilerError;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        AcDbHardOwnershipId id;
        if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
        if (fromFile && !isNullOrOneOf(id, kinds)) return Acad::eWrongObjectType;
        m_entries.push_back({id, nullptr});
    }
    AcDbHardOwnershipId seqend;
    if (filer->readHardOwnershipId(&seqend) != Acad::eOk) return filer->filerStatus();
    if (fromFile && !isNullOrOneOf(seqend, {AcDbSequenceEnd::desc()})) return Acad::eWrongObjectType;
    m_sequenceEnd = seqend;
    return filer->filerStatus();
}

void OwnedSubentities::takeOwnerProperties(const AcDbEntity* from) {
    // The false flag keeps the change to the sub-entity itself, without passing it on to anything
    // below it.
    forEachForWrite(*this, [&](AcDbEntity* e) { e->setPropertiesFrom(from, Adesk::kFalse); });
}

void OwnedSubentities::followOwnerErase(const AcDbObject* owner, bool erasing) {
    if (!owner->isUndoing()) setErased(erasing);
}

void OwnedSubentities::attachOnOwnerClose(AcDbObject* owner) {
    if (owner->isWriteEnabled() && owner->database()) attach(owner);
}
