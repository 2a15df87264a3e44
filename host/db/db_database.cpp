// AcDbDatabase: the handle table, the default drawing, table access and current settings.
#include "db/db_database.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/entlist/list_support.h"
#include "db/plot/page_setup.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "db/undo/undo_controller.h"
#include "ed/document.h"
#include "gi/plan_boxes.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

// Keeps a drawing in memory: entries found by handle lead to the objects, member ids name the
// tables and current settings, and a change log lets readers catch up from a position they kept. A
// new object is attached to an entry, opened for write, counted as a change and recorded for undo.
// The default drawing is built in order: tables, then records, then the lookup of the standard
// ids. The host services choose the working database, and hooks registered during static
// initialisation tie a database's life to its document.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)
ACRX_HOST_CLASS_REGISTRATION(AcDbDatabase)

namespace {

// The log of each database starts this far beyond the last one's start, so that a
// position kept for one database never reads as valid in another.
constexpr uint64_t kChangeLogSpacing = uint64_t{1} << 40;
// Atomic, so databases made on different threads still get different starts. The first log starts
// at 2^40 and the second at 2^41; a reader that begins with position 0 is therefore told to read
// the drawing whole.
std::atomic<uint64_t> nextChangeLogStart{kChangeLogSpacing};

// Beyond this many logged changes (and four per entry of the drawing) the log lets its
// older half go: readers that far behind read the drawing whole, which costs no more than
// the changes they would have read; those that read it lately (the display and the
// modules' indexes read it at least once per command) keep their place.
constexpr size_t kChangeLogMinimumLimit = size_t{1} << 16;

}  // namespace

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool)
    : m_undo(std::make_unique<AcDbUndoController>(this)),
      m_changeLogStart(nextChangeLogStart.fetch_add(kChangeLogSpacing)) {
    // Needs m_undo to exist already, since every object added is reported to it.
    if (buildDefaultDrawing) hostBuildDefaultDrawing();
    // Adding the default tables and records raised the change count; without this a new drawing
    // would count as modified.
    hostClearChanges();
}

// The holders outside the database drop it first, while its members are still whole; only then are
// the objects deleted.
AcDbDatabase::~AcDbDatabase() {
    acdbHostApplicationServices()->hostForget(this);
    hostForgetEntMakeState(this);
    hostForgetPageSetup(this);
    gi::forgetPlanBoxesOf(this);
    hostClear();
}

// Feeds two records with different rules: the display list holds an entry once until it is taken,
// while the log may hold it many times.
void AcDbDatabase::hostNoteChangedForDisplay(AcDbStub* stub) {
    if (!stub) return;
    // The flag on the entry replaces a search of the list for duplicates.
    if (!stub->isNotedForDisplay()) {
        stub->setNotedForDisplay(true);
        m_changedForDisplay.push_back(stub);
    }
    // Skips a repeat only if the last entry is still unread. With the log A, B and a read length
    // of 1, a second change of B adds nothing, as the reader will meet B anyway; with a read
    // length of 2 it must be logged again or that reader would miss it.
    if (m_changeLog.size() > m_changeLogLengthRead && m_changeLog.back() == stub) return;
    // A drawing of 10,000 entries trims at 65,536 changes, one of 100,000 entries at 400,000.
    // Dropping half at a time keeps the costly erase at the front rare.
    if (m_changeLog.size() >= std::max(kChangeLogMinimumLimit, 4 * m_entries.size())) {
        const size_t older = m_changeLog.size() / 2;
        m_changeLog.erase(m_changeLog.begin(), m_changeLog.begin() + static_cast<std::ptrdiff_t>(older));
        // Positions are absolute, so the start moves up by the number dropped: after 32,768 are
        // removed, index 40,000 becomes 7,232 but keeps its position.
        m_changeLogStart += older;
        // The read length is an index into the vector, so it shifts too, stopping at zero because
        // it is unsigned.
        m_changeLogLengthRead = m_changeLogLengthRead > older ? m_changeLogLengthRead - older : 0;
    }
    m_changeLog.push_back(stub);
}

void AcDbDatabase::hostRestartChangeLog() {
    // The extra 1 makes even a reader at the very end out of date. With start 100 and 5 entries
    // its position is 105; the new start is 106, so it is refused instead of being told that
    // nothing changed.
    m_changeLogStart += m_changeLog.size() + 1;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<AcDbStub*>().swap(m_changeLog);
    m_changeLogLengthRead = 0;
}

// Not a plain query despite being const: it marks the whole log as read, which makes the next
// change of the last entry be logged again.
uint64_t AcDbDatabase::hostChangeLogEnd() const {
    m_changeLogLengthRead = m_changeLog.size();
    return m_changeLogStart + m_changeLog.size();
}

bool AcDbDatabase::hostChangesSince(uint64_t position, std::vector<AcDbObjectId>& changed) const {
    changed.clear();
    // A position equal to the end is valid and yields true with an empty list. After false, the
    // caller takes a fresh position from hostChangeLogEnd.
    if (position < m_changeLogStart || position > hostChangeLogEnd()) return false;
    // Ids come in log order and can repeat, as an object may have changed several times.
    for (size_t i = static_cast<size_t>(position - m_changeLogStart); i < m_changeLog.size(); ++i)
        changed.emplace_back(m_changeLog[i]);
    return true;
}

std::vector<AcDbStub*> AcDbDatabase::hostTakeChangedForDisplay() {
    // Lowering the flags lets the next change of these entries be noted again; a flag left up
    // would keep the entry off the new list.
    for (AcDbStub* stub : m_changedForDisplay) stub->setNotedForDisplay(false);
    return std::exchange(m_changedForDisplay, {});
}

// Empties the database for reuse. The coordinate system, scale, limits, units, insertion base,
// file name and change count are left as they are.
void AcDbDatabase::hostClear() {
    // Undo history goes first, while the objects it was told about still exist.
    m_undo->clear();
    for (AcDbStub* stub : m_changedForDisplay) stub->setNotedForDisplay(false);
    m_changedForDisplay.clear();
    hostRestartChangeLog();
    m_entries.forEach([](AcDbStub& stub) {
        AcDbObject* object = stub.object();
        // The entry lets go of the object before the delete, so a lookup through it during the
        // destructor finds nothing rather than a half-destroyed object.
        stub.setObject(nullptr);
        delete object;
    });
    m_entries.clear();
    m_foreign.clear();
    m_keptHeaderDxf.clear();
    // Numbering restarts at 1, because hostNewStub takes 0 to mean "the next free handle".
    m_nextHandle = 1;
    m_blockTable = m_layerTable = m_linetypeTable = m_textStyleTable = m_dimStyleTable = m_ucsTable = m_viewTable =
        m_viewportTable = m_regAppTable = m_namedObjects = AcDbObjectId();
    m_modelSpace = m_paperSpace = m_currentSpace = m_clayer = m_celtype = m_textstyle = m_dimstyle = AcDbObjectId();
    m_byLayerLinetype = m_byBlockLinetype = m_continuousLinetype = m_layerZero = AcDbObjectId();
}

// Returns the existing entry if the handle is already known. The next free handle only moves up:
// if it is 16 and 32 is requested it becomes 33, and a later request for 20 leaves it at 33.
AcDbStub* AcDbDatabase::hostNewStub(uint64_t handleValue) {
    if (handleValue == 0) handleValue = m_nextHandle;
    AcDbStub* stub = m_entries.findOrAdd(handleValue);
    if (handleValue >= m_nextHandle) m_nextHandle = handleValue + 1;
    return stub;
}

AcDbStub* AcDbDatabase::hostStubAt(uint64_t handleValue) const { return m_entries.find(handleValue); }

AcDbStub* AcDbDatabase::hostStubAfter(uint64_t handleValue) const { return m_entries.after(handleValue); }

AcDbStub* AcDbDatabase::hostStubBefore(uint64_t handleValue) const { return m_entries.before(handleValue); }

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object) {
    AcDbObjectId id;
    return addAcDbObject(id, object);
}

// The checks come before the entry is made, so a refused object uses up no handle and id stays
// null. On success the object is left open for write and the caller has to close it.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
    id.setNull();
    if (!object) return Acad::eNullObjectPointer;
    if (object->objectId().isValid()) return Acad::eAlreadyInDb;
    AcDbStub* stub = hostNewStub();
    object->hostAttach(stub);
    object->hostSetOpenForWrite();
    object->hostSetNewObject(true);
    ++m_changeCount;
    m_undo->recordCreate(object);
    id = AcDbObjectId(stub);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::hostAddAt(AcDbStub* stub, AcDbObject* object) {
    // An entry of another database is refused, since attaching to it would tie the object to the
    // wrong drawing.
    if (!stub || !object || stub->database() != this) return Acad::eInvalidInput;
    // One entry holds one object; replacing the resident here would lose the pointer to it.
    if (stub->object()) return Acad::eHandleInUse;
    if (object->objectId().isValid()) return Acad::eAlreadyInDb;
    object->hostAttach(stub);
    object->hostSetOpenForWrite();
    object->hostSetNewObject(true);
    ++m_changeCount;
    m_undo->recordCreate(object);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                                Adesk::UInt32) {
    id.setNull();
    if (handle.isNull()) return Acad::eNullHandle;
    AcDbStub* stub = hostStubAt(handle.value());
    // The new entry has no object yet, so the id can be handed out before the object itself
    // arrives through hostAddAt.
    if (!stub && createIfNotFound) stub = hostNewStub(handle.value());
    if (!stub) return Acad::eUnknownHandle;
    id = AcDbObjectId(stub);
    return Acad::eOk;
}

void AcDbDatabase::getAllObjectIds(AcDbObjectIdArray& ids) const {
    ids.setLogicalLength(0);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        AcDbStub* stub = m_entries.inHandleOrder(i);
        // Entries made for a handle alone, with no object attached, are passed over.
        if (stub->object()) ids.append(AcDbObjectId(stub));
    }
}

void AcDbDatabase::hostOpenObjectIds(AcDbObjectIdArray& ids) const {
    ids.setLogicalLength(0);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        AcDbStub* stub = m_entries.inHandleOrder(i);
        if (stub->object() && stub->object()->hostOpenCount() > 0) ids.append(AcDbObjectId(stub));
    }
}

namespace {
// T is deduced from the caller's pointer, so each getter opens its table as its own type. The
// pointer is cleared first and stays null when the id is missing.
template <class T>
Acad::ErrorStatus openTable(AcDbObjectId id, T*& table, AcDb::OpenMode mode) {
    table = nullptr;
    if (id.isNull()) return Acad::eMissingSymbolTable;
    return acdbOpenObject(table, id, mode);
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& t, AcDb::OpenMode m) { return openTable(m_blockTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& t, AcDb::OpenMode m) { return openTable(m_layerTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) {
    return openTable(m_linetypeTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) {
    return openTable(m_textStyleTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) {
    return openTable(m_dimStyleTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& t, AcDb::OpenMode m) { return openTable(m_ucsTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& t, AcDb::OpenMode m) { return openTable(m_viewTable, t, m); }
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& t, AcDb::OpenMode m) {
    return openTable(m_viewportTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& t, AcDb::OpenMode m) {
    return openTable(m_regAppTable, t, m);
}
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
    dict = nullptr;
    if (m_namedObjects.isNull()) return Acad::eKeyNotFound;
    return acdbOpenObject(dict, m_namedObjects, mode);
}

// Looked up afresh on each call rather than kept in a member; a drawing without a named-objects
// dictionary gives a null id.
AcDbObjectId AcDbDatabase::groupDictionaryId() const {
    auto* nod = hostResidentAs<AcDbDictionary>(m_namedObjects);
    AcDbObjectId id;
    if (nod) nod->getAt(ACDB_GROUP_DICTIONARY, id);
    return id;
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
    dict = nullptr;
    AcDbObjectId id = groupDictionaryId();
    if (id.isNull()) return Acad::eKeyNotFound;
    return acdbOpenObject(dict, id, mode);
}

namespace {
// Guards the setters below: an erased record and one of another class get the same status, and the
// current setting then keeps its old value.
template <class R>
Acad::ErrorStatus checkedRecord(AcDbObjectId id) {
    if (id.isErased() || !hostResidentAs<R>(id)) return Acad::eWrongObjectType;
    return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId id) {
    Acad::ErrorStatus es = checkedRecord<AcDbLayerTableRecord>(id);
    if (es == Acad::eOk) m_clayer = id;
    return es;
}
Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId id) {
    Acad::ErrorStatus es = checkedRecord<AcDbLinetypeTableRecord>(id);
    if (es == Acad::eOk) m_celtype = id;
    return es;
}
Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId id) {
    Acad::ErrorStatus es = checkedRecord<AcDbTextStyleTableRecord>(id);
    if (es == Acad::eOk) m_textstyle = id;
    return es;
}
Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId id) {
    Acad::ErrorStatus es = checkedRecord<AcDbDimStyleTableRecord>(id);
    if (es == Acad::eOk) m_dimstyle = id;
    return es;
}

AcGePoint3d AcDbDatabase::ucsorg() const { return AcGePoint3d(m_ucs[0], m_ucs[1], m_ucs[2]); }
AcGeVector3d AcDbDatabase::ucsxdir() const { return AcGeVector3d(m_ucs[3], m_ucs[4], m_ucs[5]); }
AcGeVector3d AcDbDatabase::ucsydir() const { return AcGeVector3d(m_ucs[6], m_ucs[7], m_ucs[8]); }

Acad::ErrorStatus AcDbDatabase::setUcs(const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y) {
    // Refuses axes that are too short or nearly parallel, which have no usable perpendicular. For
    // x (1,0,0) and y (1,1e-13,0) the cross product has length 1e-13, so the call fails and the
    // old system stays.
    if (x.length() < 1e-12 || y.length() < 1e-12 || x.crossProduct(y).length() < 1e-12) return Acad::eBadUCS;
    AcGeVector3d xn = x.normal();
    // For x (2,0,0) and y (1,1,0), xn is (1,0,0), the first product is (0,0,1) and the second
    // gives (0,1,0).
    AcGeVector3d yn = xn.crossProduct(y).crossProduct(xn).normal();  // y made perpendicular to x
    // The getters above rely on this layout: origin in 0 to 2, x axis in 3 to 5, y axis in 6 to 8.
    const double v[9] = {o.x, o.y, o.z, xn.x, xn.y, xn.z, yn.x, yn.y, yn.z};
    for (int i = 0; i < 9; ++i) m_ucs[i] = v[i];
    return Acad::eOk;
}

// The pointer refers to the database's own string, so it is valid only until the file name changes
// or the database goes. It is set even when the status is eNotApplicable.
Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const {
    fileName = m_fileName.c_str();
    return m_fileName.empty() ? Acad::eNotApplicable : Acad::eOk;
}

// ---- the default drawing ----

namespace {
template <class T>
AcDbObjectId addTable(AcDbDatabase* db, AcDbObjectId ownerOfTables) {
    T* table = new T();
    AcDbObjectId id;
    db->addAcDbObject(id, table);
    table->hostSetOwnerId(ownerOfTables);
    // addAcDbObject left the table open for write; it must be closed before addRecord can open it.
    table->close();
    return id;
}

template <class R, class Fill>
AcDbObjectId addRecord(AcDbObjectId tableId, const ACHAR* name, Fill fill) {
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    R* rec = new R();
    rec->setName(name);
    // Runs before the record is added, so the record enters the table with its values already set.
    fill(rec);
    AcDbObjectId id;
    // A record that the table refused still belongs to this function and is deleted; an accepted
    // one belongs to the database and is only closed.
    if (table->add(id, rec) == Acad::eOk) rec->close();
    else delete rec;
    table->close();
    return id;
}
}  // namespace

void AcDbDatabase::hostBuildDefaultDrawing() { hostAddMissingStandardParts(true); }

void AcDbDatabase::hostAddMissingStandardParts(bool namedObjects) {
    // Keeps the standard parts out of the undo history. The matching resume is the last step, so
    // an early return added in between would leave undo suspended.
    m_undo->suspend();
    auto table = [this](AcDbObjectId& id, auto made) {
        // Only null ids are filled in, so tables read from a file stay in place.
        if (id.isNull()) id = made(this, AcDbObjectId());
    };
    table(m_blockTable, addTable<AcDbBlockTable>);
    table(m_layerTable, addTable<AcDbLayerTable>);
    table(m_linetypeTable, addTable<AcDbLinetypeTable>);
    table(m_textStyleTable, addTable<AcDbTextStyleTable>);
    table(m_dimStyleTable, addTable<AcDbDimStyleTable>);
    table(m_ucsTable, addTable<AcDbUCSTable>);
    table(m_viewTable, addTable<AcDbViewTable>);
    table(m_viewportTable, addTable<AcDbViewportTable>);
    table(m_regAppTable, addTable<AcDbRegAppTable>);

    if (namedObjects && m_namedObjects.isNull()) {
        auto* nod = new AcDbDictionary();
        addAcDbObject(m_namedObjects, nod);
        auto* groups = new AcDbDictionary();
        AcDbObjectId groupsId;
        nod->setAt(ACDB_GROUP_DICTIONARY, groups, groupsId);
        groups->close();
        nod->close();
    }

    // The records every drawing has, where the drawing lacks them.
    auto record = [](AcDbObjectId tableId, const ACHAR* name, auto made) {
        // Checking by name first makes the whole method repeatable without duplicate records.
        if (hostFindRecordId(tableId, name).isNull()) made(tableId, name);
    };
    auto none = [](auto*) {};
    record(m_linetypeTable, L"ByBlock", [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbLinetypeTableRecord>(t, n, none); });
    record(m_linetypeTable, L"ByLayer", [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbLinetypeTableRecord>(t, n, none); });
    record(m_linetypeTable, L"Continuous", [&](AcDbObjectId t, const ACHAR* n) {
        addRecord<AcDbLinetypeTableRecord>(t, n, [](AcDbLinetypeTableRecord* r) { r->setComments(L"Solid line"); });
    });
    // Looked up after the record step, so it finds the linetype whether it was just made or came
    // with the drawing. Layer 0 needs this id, hence linetypes before layers.
    const AcDbObjectId continuous = hostFindRecordId(m_linetypeTable, L"Continuous");
    record(m_layerTable, L"0", [&](AcDbObjectId t, const ACHAR* n) {
        addRecord<AcDbLayerTableRecord>(t, n, [continuous](AcDbLayerTableRecord* r) { r->setLinetypeObjectId(continuous); });
    });
    record(m_textStyleTable, L"Standard", [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbTextStyleTableRecord>(t, n, none); });
    record(m_dimStyleTable, L"Standard", [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbDimStyleTableRecord>(t, n, none); });
    record(m_regAppTable, L"ACAD", [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbRegAppTableRecord>(t, n, none); });
    record(m_viewportTable, L"*Active", [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbViewportTableRecord>(t, n, none); });
    record(m_blockTable, ACDB_MODEL_SPACE, [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbBlockTableRecord>(t, n, none); });
    record(m_blockTable, ACDB_PAPER_SPACE, [&](AcDbObjectId t, const ACHAR* n) { addRecord<AcDbBlockTableRecord>(t, n, none); });
    // Has to follow the records, as it finds them by name.
    hostSetStandardIds();
    m_undo->resume();
}

AcDbObjectId AcDbDatabase::hostTableIdOf(const ACHAR* tableName) const {
    // A null name is treated as an empty one, which matches no table and gives a null id.
    std::wstring n = tableName ? tableName : L"";
    if (winEqualNoCase(n, L"BLOCK_RECORD") || winEqualNoCase(n, L"BLOCK")) return m_blockTable;
    if (winEqualNoCase(n, L"LAYER")) return m_layerTable;
    if (winEqualNoCase(n, L"LTYPE")) return m_linetypeTable;
    if (winEqualNoCase(n, L"STYLE")) return m_textStyleTable;
    if (winEqualNoCase(n, L"DIMSTYLE")) return m_dimStyleTable;
    if (winEqualNoCase(n, L"UCS")) return m_ucsTable;
    if (winEqualNoCase(n, L"VIEW")) return m_viewTable;
    if (winEqualNoCase(n, L"VPORT")) return m_viewportTable;
    if (winEqualNoCase(n, L"APPID")) return m_regAppTable;
    return AcDbObjectId();
}

void AcDbDatabase::hostSetTableIds(const std::map<std::wstring, AcDbObjectId>& ids) {
    // A missing key overwrites the member with a null id, which is what makes
    // hostAddMissingStandardParts create that table later. Keys must match exactly, unlike the
    // names given to hostTableIdOf.
    auto get = [&](const wchar_t* key) {
        auto it = ids.find(key);
        return it == ids.end() ? AcDbObjectId() : it->second;
    };
    m_blockTable = get(L"BLOCK_RECORD");
    m_layerTable = get(L"LAYER");
    m_linetypeTable = get(L"LTYPE");
    m_textStyleTable = get(L"STYLE");
    m_dimStyleTable = get(L"DIMSTYLE");
    m_ucsTable = get(L"UCS");
    m_viewTable = get(L"VIEW");
    m_viewportTable = get(L"VPORT");
    m_regAppTable = get(L"APPID");
    m_namedObjects = get(L"NOD");
}

void AcDbDatabase::hostSetStandardIds() {
    auto find = hostFindRecordId;
    m_modelSpace = find(m_blockTable, ACDB_MODEL_SPACE);
    m_paperSpace = find(m_blockTable, ACDB_PAPER_SPACE);
    m_layerZero = find(m_layerTable, L"0");
    m_byLayerLinetype = find(m_linetypeTable, L"ByLayer");
    m_byBlockLinetype = find(m_linetypeTable, L"ByBlock");
    m_continuousLinetype = find(m_linetypeTable, L"Continuous");
    // Current settings are replaced only if null or no longer valid, so choices read from a file
    // survive. The fallbacks use the ids found just above.
    if (m_clayer.isNull() || !m_clayer.isValid()) m_clayer = m_layerZero;
    if (m_celtype.isNull() || !m_celtype.isValid()) m_celtype = m_byLayerLinetype;
    if (m_textstyle.isNull() || !m_textstyle.isValid()) m_textstyle = find(m_textStyleTable, L"Standard");
    if (m_dimstyle.isNull() || !m_dimstyle.isValid()) m_dimstyle = find(m_dimStyleTable, L"Standard");
}

// ---- host application services ----

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const {
    if (m_working) return m_working;
    AcApDocument* doc = curDoc();
    return doc ? doc->database() : nullptr;
}

void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* db) {
    AcApDocument* doc = acDocManager->curDocument();
    // The current document's own database is stored as null, so the answer keeps following the
    // current document when the user switches. A side database stays the working one until it is
    // replaced or forgotten.
    m_working = (doc && doc->database() == db) ? nullptr : db;
}

void AcDbHostApplicationServices::hostForget(AcDbDatabase* db) {
    if (m_working == db) m_working = nullptr;
}

namespace {
// Function-local statics are built on first use, so other files can call this during their own
// static initialisation. Returning a reference to the pointer lets the setter replace it.
AcDbHostApplicationServices*& servicesSlot() {
    static AcDbHostApplicationServices defaults;
    static AcDbHostApplicationServices* current = &defaults;
    return current;
}
}  // namespace

AcDbHostApplicationServices* acdbHostApplicationServices() { return servicesSlot(); }

// Keeps just the pointer, so the services object must outlive its use here. A working database set
// on the previous object does not carry over.
Acad::ErrorStatus acdbSetHostApplicationServices(AcDbHostApplicationServices* services) {
    if (!services) return Acad::eNullObjectPointer;
    servicesSlot() = services;
    return Acad::eOk;
}

// Each document gets its database when it is created and loses it when it goes.
namespace {
// The constant exists for its initialiser, which registers the hooks before any document needs
// them.
const int documentDatabaseHooks = acDocManager->addLifecycleHooks(
    {[](AcApDocument* doc) {
         if (!doc->database()) doc->setDatabase(new AcDbDatabase(true));
     },
     [](AcApDocument* doc) {
         // While a drawing is being replaced, the database is left attached and is not deleted
         // here.
         if (doc->hostIsReplacingDrawing()) return;
         AcDbDatabase* db = doc->database();
         // Detached before the delete, so nothing can reach a half-destroyed database through the
         // document.
         doc->setDatabase(nullptr);
         delete db;
     }});
}  // namespace
