// EntityReadAhead: objects of the host's own simple entity kinds made and read from their
// records on the worker threads that split the records ahead (RecordPrefetch), before the
// reader's thread adds them to the database, in the file's order and with their handles.
// A worker reads an object that is in no database yet, through a filer of its own that
// looks the database up under a lock; what that filer does not find (a layer the file
// lacks, an entry no handle names) and a record its object refuses are left to the
// reader's thread, which reads that record itself, as every other record.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "db/files/dxf_record_filer.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;
struct resbuf;

class EntityReadAhead {
public:
    // slots: of the batches in flight, each with room for perSlot records.
    EntityReadAhead(AcDbDatabase* db, bool utf8, size_t slots, size_t perSlot);
    ~EntityReadAhead();  // what was not taken is deleted
    EntityReadAhead(const EntityReadAhead&) = delete;
    EntityReadAhead& operator=(const EntityReadAhead&) = delete;

    // Whether objects of cls are read ahead: the exact classes whose reading looks at
    // nothing but the record and the tables' records (a module's subclass is not one).
    static bool readsAhead(const AcRxClass* cls);

    struct Read {
        AcDbObject* object = nullptr;  // read from its record, in no database
        resbuf* xdata = nullptr;       // its extended data, set once it is in the database
    };
    // On a worker: record `index` of the batch in `slot` (one worker has a slot at a time),
    // an object of cls read from its groups.
    void read(size_t slot, size_t index, AcRxClass* cls, const dxftext::RawGroup* groups, const double* reals,
              size_t count);
    // On the reader's thread, once the batch is done: what was read for the record, now the
    // caller's (nothing when it is left to the reader).
    Read take(size_t slot, size_t index);

    // Held by the reader's thread while it may change the database's tables and entries
    // (every record it reads itself), and by the workers' filers while they look them up.
    std::mutex& databaseLock() { return m_lock; }

private:
    struct Slot {
        std::unique_ptr<DxfRecordFiler> filer;
        std::vector<Read> reads;
    };
    static void drop(Read& read);

    AcDbDatabase* m_db;
    std::mutex m_lock;
    std::vector<Slot> m_slots;
};
