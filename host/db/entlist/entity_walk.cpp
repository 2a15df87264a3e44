// acdbEntLast, acdbEntNext, acdbEntDel, acdbEntUpd and acdbHandEnt.
#include <algorithm>
#include <vector>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/entlist/entity_lists.h"
#include "db/entlist/list_support.h"
#include "db/resident_records.h"
#include "db/tables/block_table_record.h"

namespace {
// Walks the drawing's entities by name and looks them up by handle, handing each result back as an
// ads_name. The two layout spaces are walked through the database's handle-ordered stubs, a block
// definition through its own entity list. acdbEntNext goes into an entity's sub-entities first and
// then on to what follows it, so a polyline P with vertices V1 and V2 before a line L gives P, V1,
// V2, L. The functions that return a name clear it first, so a failed call leaves a nil name.
AcDbObject* objectOf(const AcDbObjectId& id) { return hostResidentAs<AcDbObject>(id); }

bool isLayoutSpace(AcDbDatabase* db, const AcDbObjectId& owner) {
    return owner == db->modelSpaceId() || owner == db->paperSpaceId();
}

// The main entities of the drawing are those of model and paper space, in the order
// they were made (handle order).
bool isMainEntity(AcDbDatabase* db, AcDbStub* stub) {
    if (!stub || stub->isErased() || !stub->object()) return false;
    auto* entity = AcDbEntity::cast(stub->object());
    return entity && isLayoutSpace(db, entity->ownerId());
}

AcDbObjectId nextMainEntity(AcDbDatabase* db, uint64_t afterHandle) {
    // The search restarts from the handle of each rejected stub, so hostStubAfter has to move
    // strictly past its argument. After 2A, with 2C erased and 30 live in model space, the answer
    // is 30.
    for (AcDbStub* s = db->hostStubAfter(afterHandle); s; s = db->hostStubAfter(s->handle().value()))
        if (isMainEntity(db, s)) return AcDbObjectId(s);
    return AcDbObjectId();
}

AcDbObjectId lastMainEntity(AcDbDatabase* db) {
    for (AcDbStub* s = db->hostStubBefore(UINT64_MAX); s; s = db->hostStubBefore(s->handle().value()))
        if (isMainEntity(db, s)) return AcDbObjectId(s);
    return AcDbObjectId();
}

std::vector<AcDbObjectId> subentitiesOf(const AcDbObjectId& id) {
    AcDbObjectIdArray subs;
    if (auto* e = AcDbEntity::cast(objectOf(id))) e->hostGetSubentityIds(subs);
    std::vector<AcDbObjectId> out;
    for (int i = 0; i < subs.length(); ++i)
        if (!subs[i].isErased()) out.push_back(subs[i]);
    return out;
}

// The entity after id in its container (a block definition or the main entities).
AcDbObjectId nextInContainer(const AcDbObjectId& id) {
    AcDbObject* object = objectOf(id);
    if (!object) return AcDbObjectId();
    AcDbDatabase* db = object->database();
    AcDbObjectId owner = object->ownerId();
    std::vector<AcDbObjectId> siblings;
    if (isLayoutSpace(db, owner)) {
        // Only the handle is needed here, so an entity erased since the last step still marks a
        // place to go on from.
        return nextMainEntity(db, id.handle().value());
    } else if (auto* btr = AcDbBlockTableRecord::cast(objectOf(owner))) {
        // Erased siblings are left out except id itself, which has to stay in the list for its
        // position to be found.
        for (const AcDbObjectId& e : btr->hostEntityIds())
            if (!e.isErased() || e == id) siblings.push_back(e);
    } else if (AcDbEntity::cast(objectOf(owner))) {
        // A sub-entity: the next one of its owner, then what follows the owner.
        std::vector<AcDbObjectId> subs = subentitiesOf(owner);
        auto it = std::find(subs.begin(), subs.end(), id);
        if (it != subs.end() && it + 1 != subs.end()) return *(it + 1);
        // Going on from the owner does not enter its sub-entities again, because only acdbEntNext
        // descends.
        return nextInContainer(owner);
    }
    auto it = std::find(siblings.begin(), siblings.end(), id);
    return it == siblings.end() || it + 1 == siblings.end() ? AcDbObjectId() : *(it + 1);
}
}  // namespace

int acdbEntLast(ads_name result) {
    result[0] = 0;
    result[1] = 0;
    AcDbDatabase* db = listDatabase();
    if (!db) return RTERROR;
    AcDbObjectId last = lastMainEntity(db);
    if (last.isNull()) return RTERROR;
    nameFromId(last, result);
    return RTNORM;
}

int acdbEntNext(const ads_name ent, ads_name result) {
    // ent and result may be the same name ("(setq e (entnext e))"): read it first.
    ads_name from = {0, 0};
    if (ent) ads_name_set(ent, from);
    result[0] = 0;
    result[1] = 0;
    AcDbDatabase* db = listDatabase();
    if (!db) return RTERROR;
    AcDbObjectId next;
    if (ads_name_nil(from)) {
        next = nextMainEntity(db, 0);
    } else {
        AcDbObjectId id = idFromName(from);
        if (id.isNull()) return RTERROR;
        std::vector<AcDbObjectId> subs = id.isErased() ? std::vector<AcDbObjectId>() : subentitiesOf(id);
        next = subs.empty() ? nextInContainer(id) : subs.front();
    }
    if (next.isNull()) return RTERROR;
    nameFromId(next, result);
    return RTNORM;
}

int acdbEntDel(const ads_name ent) {
    AcDbEntity* entity = nullptr;
    // The last argument lets an erased entity be opened too, without which it could not be brought
    // back.
    if (acdbOpenAcDbEntity(entity, idFromName(ent), AcDb::kForWrite, true) != Acad::eOk) return RTERROR;
    // This is a toggle: a live entity is erased and an erased one restored, so two calls in a row
    // cancel out.
    Acad::ErrorStatus es = entity->erase(!entity->isErased());
    entity->close();
    return es == Acad::eOk ? RTNORM : RTERROR;
}

int acdbEntUpd(const ads_name ent) {
    AcDbObjectId id = idFromName(ent);
    return id.isNull() || id.isErased() ? RTERROR : RTNORM;
}

int acdbHandEnt(const ACHAR* handle, ads_name result) {
    result[0] = 0;
    result[1] = 0;
    AcDbDatabase* db = listDatabase();
    uint64_t value = 0;
    if (!db || !handle || !AcDbHandle::parse(handle, value)) return RTERROR;
    AcDbStub* stub = db->hostStubAt(value);
    // Erased objects are accepted here, unlike in the walks, so a name found by handle can be
    // given to acdbEntDel to restore its entity.
    if (!stub || !stub->object()) return RTERROR;
    nameFromId(AcDbObjectId(stub), result);
    return RTNORM;
}
