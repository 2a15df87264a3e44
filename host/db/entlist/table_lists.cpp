// acdbTblSearch, acdbTblNext, acdbTblObjName and acdbRegApp: symbol table records as
// lists. A record's list is its DXF output without handles, owners and subclass
// markers, headed by (0 . "<TABLE>"); a block adds (-2 . first entity).
#include <map>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/entlist/entity_lists.h"
#include "db/entlist/list_support.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "db/xdata.h"
#include "ed/document.h"
#include "win/case_fold.h"

namespace {
// Null for a null database or name, and also when the name's id does not lead to a resident symbol
// table, so callers need only the one check.
AcDbSymbolTable* tableOf(AcDbDatabase* db, const ACHAR* name) {
    if (!db || !name) return nullptr;
    return hostResidentAs<AcDbSymbolTable>(db->hostTableIdOf(name));
}

// Both "block" and "BLOCK_RECORD" come out as "BLOCK". The result serves as the list's type and as
// the cursor key, so the two names share one walk.
std::wstring listTypeOf(const ACHAR* table) {
    const std::wstring t = winUpperCase(table);
    return t == L"BLOCK_RECORD" ? L"BLOCK" : t;
}

// Decides by group code alone, wherever the group stands in the record; a code not named here
// stays in the list.
bool keptInTableList(short code) {
    switch (code) {
    case 5: case 105: case 100: case 102: case 330: case 340: case 360: case 390: case 347: case 348: case 280: case 281:
        return false;
    default:
        return true;
    }
}

resbuf* recordList(const ACHAR* table, AcDbObjectId id) {
    auto* record = hostResidentAs<AcDbSymbolTableRecord>(id);
    if (!record) return nullptr;
    DxfGroupFiler filer(record->database(), true);
    // Written before the record's own groups so that it heads the list; its code passes the filter
    // below.
    filer.writeString(AcDb::kDxfStart, listTypeOf(table).c_str());
    record->dxfOutFields(&filer);
    std::vector<DxfGroup>& groups = filer.groups();
    std::vector<DxfGroup> kept;
    for (DxfGroup& g : groups)
        if (keptInTableList(g.code)) kept.push_back(std::move(g));
    // Only the first entity not erased is added; a block without one gets no -2 group.
    if (auto* block = AcDbBlockTableRecord::cast(record)) {
        for (const AcDbObjectId& e : block->hostEntityIds()) {
            if (e.isErased()) continue;
            DxfGroup first;
            first.code = -2;
            first.kind = ResbufValueKind::Name;
            first.id = e;
            kept.push_back(first);
            break;
        }
    }
    // groups refers to the filer's own vector, so toResbufs sees the filtered groups.
    groups = std::move(kept);
    return filer.toResbufs();
}

// Where acdbTblNext stands in each table of each database.
struct TableCursors {
    std::map<std::pair<AcDbDatabase*, std::wstring>, AcDbObjectId> at;
};
// Kept per document; within it, each pair of database and table type has its own place.
TableCursors& cursors() { return curDoc()->part<TableCursors>(); }
}  // namespace

// The block table's layout records (model and paper space) are not symbols of the list
// interface.
static bool isListedRecord(const AcDbObjectId& id) {
    if (id.isErased()) return false;
    auto* block = AcDbBlockTableRecord::cast(id.stub()->object());
    return !block || !block->isLayout();
}

// With setNext, a later acdbTblNext goes on with the record after the one found. A failed search
// leaves the cursor as it was.
resbuf* acdbTblSearch(const ACHAR* table, const ACHAR* symbol, int setNext) {
    AcDbDatabase* db = listDatabase();
    AcDbSymbolTable* t = tableOf(db, table);
    if (!t || !symbol) return nullptr;
    AcDbObjectId id;
    if (t->getAt(symbol, id) != Acad::eOk || !isListedRecord(id)) return nullptr;
    if (setNext) cursors().at[{db, listTypeOf(table)}] = id;
    return recordList(table, id);
}

resbuf* acdbTblNext(const ACHAR* table, int rewind) {
    AcDbDatabase* db = listDatabase();
    AcDbSymbolTable* t = tableOf(db, table);
    if (!t) return nullptr;
    // A first use creates a null cursor here, which starts the walk at the beginning just as
    // rewind does.
    AcDbObjectId& cursor = cursors().at[{db, listTypeOf(table)}];
    const std::vector<AcDbObjectId>& ids = t->hostRecordIds();
    size_t start = 0;
    if (!rewind && !cursor.isNull()) {
        // A cursor no longer among the ids leaves start at the end, so the walk finishes instead
        // of beginning again. With three ids and the cursor on the second, start becomes 2 and the
        // third is next.
        start = ids.size();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == cursor) start = i + 1;
    }
    for (size_t i = start; i < ids.size(); ++i) {
        if (!isListedRecord(ids[i])) continue;
        cursor = ids[i];
        return recordList(table, ids[i]);
    }
    // Parks the cursor on the last id, so further calls without rewind keep returning null until
    // the table gains a record behind it.
    if (!ids.empty()) cursor = ids.back();
    return nullptr;
}

// The name is zeroed first, so a failure leaves a null one. Layout blocks are not filtered out
// here, unlike in the list functions.
int acdbTblObjName(const ACHAR* table, const ACHAR* symbol, ads_name result) {
    result[0] = 0;
    result[1] = 0;
    AcDbSymbolTable* t = tableOf(listDatabase(), table);
    AcDbObjectId id;
    if (!t || !symbol || t->getAt(symbol, id) != Acad::eOk) return RTERROR;
    nameFromId(id, result);
    return RTNORM;
}

// RTNORM means the name was newly added; one already registered gives RTERROR, like a real
// failure.
int acdbRegApp(const ACHAR* appName) {
    AcDbDatabase* db = listDatabase();
    if (!db || !acdbIsValidSymbolName(appName)) return RTERROR;
    AcDbRegAppTable* table = nullptr;
    // A name already registered is found by reading: the table is opened for write only to
    // add one, so that registering again changes nothing in the drawing (nor its undo).
    if (db->getRegAppTable(table, AcDb::kForRead) != Acad::eOk) return RTERROR;
    const bool registered = table->has(appName);
    // The read open must end before the same table is opened for write.
    table->close();
    if (registered) return RTERROR;
    if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return RTERROR;
    auto* record = new AcDbRegAppTableRecord();
    record->setName(appName);
    Acad::ErrorStatus es = table->add(record);
    // Once added, the record belongs to the database and is only closed; if add fails it is still
    // ours to delete.
    if (es == Acad::eOk) record->close();
    else delete record;
    table->close();
    return es == Acad::eOk ? RTNORM : RTERROR;
}

// Room is the size limit less what the object's extended data already takes.
int acdbXdRoom(const ads_name ent, long* remainingBytes) {
    if (!remainingBytes) return RTERROR;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, idFromName(ent), AcDb::kForRead) != Acad::eOk) return RTERROR;
    *remainingBytes = kXDataSizeLimit - xdataSize(object->hostXDataChain());
    object->close();
    return RTNORM;
}
