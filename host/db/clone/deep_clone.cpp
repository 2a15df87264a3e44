// Deep and wblock clones. Each object is written through a clone filer; its copy is
// made of the same class, gets its id in the destination at once (so that dwgInFields
// already sees the copy's own id), and every object the original owns (hard or soft
// ownership in its filing) is cloned with it. When all copies exist, each reads its
// original's tape with references translated: to the copy when the referenced object
// was cloned, unchanged within one database, and, into another database, to the
// destination's symbol table record of the same name (cloned there when missing).
#include "db/clone/deep_clone.h"

#include <deque>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/resident_records.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "db/undo/undo_controller.h"
#include "rx/rx_class.h"

namespace {

struct Pending {
    AcDbObject* copy;
    std::shared_ptr<DwgTapeFiler> tape;
    bool primary;
    bool tableRecord;  // a symbol table record added to a destination table
};

class CloneJob {
public:
    CloneJob(AcDbDatabase* dest, AcDbIdMapping& map, AcDb::FilerType type)
        : m_dest(dest), m_map(map), m_type(type) {}

    AcDbObjectId clone(AcDbObjectId sourceId, AcDbObjectId owner, bool primary) {
        AcDbIdPair pair(sourceId, AcDbObjectId(), false);
        if (m_map.compute(pair)) return pair.value();
        if (!sourceId.isValid() || sourceId.isErased() || !sourceId.stub()->object()) return AcDbObjectId();
        AcDbObject* original = sourceId.stub()->object();
        if (original->database() != m_dest) registerXDataApps(original);
        auto tape = std::make_shared<DwgTapeFiler>(m_type, original->database());
        original->dwgOutFields(tape.get());
        AcRxObject* made = original->isA() ? original->isA()->create() : nullptr;
        auto* copy = AcDbObject::cast(made);
        if (!copy) {
            delete made;
            return AcDbObjectId();
        }
        AcDbObjectId copyId;
        if (m_dest->addAcDbObject(copyId, copy) != Acad::eOk) {
            delete copy;
            return AcDbObjectId();
        }
        copy->hostSetOwnerId(owner);
        m_map.assign(AcDbIdPair(sourceId, copyId, true, primary, true));
        m_pending.push_back({copy, tape, primary, false});
        for (const TapeValue& v : tape->values()) {
            if (v.isOwnership() && !v.id.isNull() && v.id.database() == sourceId.database()) clone(v.id, copyId, false);
        }
        return copyId;
    }

    // Reads every copy from its tape, then closes the copies.
    void finish() {
        for (size_t i = 0; i < m_pending.size(); ++i) {
            Pending& p = m_pending[i];
            p.tape->setIdTranslator([this](const TapeValue& v) { return translate(v); });
            p.tape->rewind();
            p.copy->dwgInFields(p.tape.get());
        }
        for (Pending& p : m_pending) {
            if (p.tableRecord) uniqueRecordName(p.copy);
            p.copy->close();
        }
    }

private:
    // A copy into another drawing keeps its extended data: the applications it names
    // are registered there when missing.
    void registerXDataApps(const AcDbObject* original) {
        resbuf* xdata = original->xData(nullptr);
        if (!xdata) return;
        AcDbRegAppTable* table = nullptr;
        if (m_dest->getRegAppTable(table, AcDb::kForWrite) == Acad::eOk) {
            for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
                if (rb->restype != 1001 || !rb->resval.rstring || table->has(rb->resval.rstring)) continue;
                auto* app = new AcDbRegAppTableRecord();
                app->setName(rb->resval.rstring);
                if (table->add(app) == Acad::eOk)
                    app->close();
                else
                    delete app;
            }
            table->close();
        }
        acutRelRb(xdata);
    }

    AcDbObjectId translate(const TapeValue& v) {
        if (v.id.isNull()) return AcDbObjectId();
        AcDbIdPair pair(v.id, AcDbObjectId(), false);
        if (m_map.compute(pair)) return pair.value();
        if (v.id.database() == m_dest) return v.id;
        return recordInDestination(v.id);
    }

    // The destination's record of the same table and name, cloned there when missing;
    // null for anything that is not a symbol table record.
    AcDbObjectId recordInDestination(AcDbObjectId sourceId) {
        auto* record = hostResidentAs<AcDbSymbolTableRecord>(sourceId);
        if (!record) return AcDbObjectId();
        auto* table = hostResidentAs<AcDbSymbolTable>(record->ownerId());
        if (!table) return AcDbObjectId();
        const AcDbObjectId destTableId = m_dest->hostTableIdOf(table->hostTableName());
        auto* destTable = hostResidentAs<AcDbSymbolTable>(destTableId);
        if (!destTable) return AcDbObjectId();
        AcDbObjectId existing;
        bool anonymous = record->hostName()[0] == L'*' && AcDbBlockTableRecord::cast(record) &&
                         !AcDbBlockTableRecord::cast(record)->isLayout();
        if (!anonymous && destTable->getAt(record->hostName(), existing) == Acad::eOk) {
            m_map.assign(AcDbIdPair(sourceId, existing, false, false, true));
            return existing;
        }
        AcDbObjectId copyId = clone(sourceId, destTableId, false);
        if (copyId.isNull()) return copyId;
        for (Pending& p : m_pending)
            if (p.copy->objectId() == copyId) p.tableRecord = true;
        destTable->assertWriteEnabled();
        destTable->hostAppendRecordId(copyId);
        return copyId;
    }

    void uniqueRecordName(AcDbObject* copy) {
        auto* record = AcDbSymbolTableRecord::cast(copy);
        auto* table = record ? hostResidentAs<AcDbSymbolTable>(record->ownerId()) : nullptr;
        if (!table) return;
        std::wstring name = record->hostName();
        auto* block = AcDbBlockTableRecord::cast(record);
        if (block && block->isAnonymous()) {
            record->setName(table->hostResolveName(L"*U").c_str());
            return;
        }
        AcDbObjectId other;
        if (table->getAt(name.c_str(), other) == Acad::eOk && other != record->objectId()) {
            for (int n = 1;; ++n) {
                std::wstring candidate = name + L"$" + std::to_wstring(n);
                if (!table->has(candidate.c_str())) {
                    record->setName(candidate.c_str());
                    break;
                }
            }
        }
    }

    AcDbDatabase* m_dest;
    AcDbIdMapping& m_map;
    AcDb::FilerType m_type;
    std::deque<Pending> m_pending;
};

Acad::ErrorStatus cloneInto(const AcDbObjectIdArray& ids, const AcDbObjectId& owner, AcDbIdMapping& map,
                            AcDb::FilerType type) {
    if (owner.isNull() || !owner.isValid() || !owner.stub()->object()) return Acad::eNullObjectId;
    AcDbDatabase* dest = owner.database();
    map.setDestDb(dest);
    if (ids.length() > 0) map.setOrigDb(ids[0].database());
    // The owner takes the copies whether or not a caller has it open (a model space
    // being walked while its entities are copied into it).
    AcDbObject* ownerObject = owner.stub()->object();
    CloneJob job(dest, map, type);
    std::vector<AcDbObjectId> primaries;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectId copy = job.clone(ids[i], owner, true);
        if (!copy.isNull()) primaries.push_back(copy);
    }
    job.finish();
    // The primary copies join their new owner. A block takes them at the end of its list,
    // which its undo record keeps as the list's length instead of the whole block.
    auto* btr = AcDbBlockTableRecord::cast(ownerObject);
    auto* dict = AcDbDictionary::cast(ownerObject);
    if (btr) btr->assertAppendEnabled(btr->hostEntityIds().size());
    else ownerObject->assertWriteEnabled();
    for (const AcDbObjectId& copy : primaries) {
        if (btr && AcDbEntity::cast(copy.stub()->object())) {
            btr->hostAppendEntityId(copy);
        } else if (dict) {
            std::wstring name = L"*A" + copy.handle().text();
            dict->hostAppendEntry(name, copy);
        }
    }
    return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap, bool) {
    if (!owner.isNull() && owner.database() != this) return Acad::eWrongDatabase;
    for (int i = 0; i < objectIds.length(); ++i)
        if (objectIds[i].database() != this) return Acad::eWrongDatabase;
    idMap.setDeepCloneContext(AcDb::kDcCopy);
    return cloneInto(objectIds, owner, idMap, AcDb::kDeepCloneFiler);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc, bool) {
    idMap.setDeepCloneContext(AcDb::kDcWblkObjects);
    idMap.setDuplicateRecordCloning(drc);
    return cloneInto(objectIds, owner, idMap, AcDb::kWblockCloneFiler);
}

Acad::ErrorStatus hostCloneModelSpace(AcDbDatabase* source, const AcDbObjectId& owner, AcDbIdMapping& map,
                                      AcDbObjectIdArray* copies) {
    AcDbBlockTableRecord* ms = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(ms, source->modelSpaceId(), AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : ms->hostEntityIds())
        if (!id.isErased()) ids.append(id);
    ms->close();
    es = owner.database() == source ? source->deepCloneObjects(ids, owner, map)
                                    : source->wblockCloneObjects(ids, owner, map, AcDb::kDrcIgnore);
    if (es != Acad::eOk || !copies) return es;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbIdPair pair(ids[i], AcDbObjectId(), false);
        if (map.compute(pair) && pair.isCloned()) copies->append(pair.value());
    }
    return es;
}
