// Symbol tables and records: names, lookup, adding, iteration and filing.
#include "db/tables/symbol_table.h"

#include <cwchar>
#include <string_view>

#include "base/kept_answer_check.h"
#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/resident_records.h"
#include "db/undo/appended_tail_state.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_HOST_CLASS_REGISTRATION(AcDbSymbolTableRecord)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_HOST_CLASS_REGISTRATION(AcDbSymbolTable)

bool acdbIsValidSymbolName(const ACHAR* name, bool allowLeadingStar) {
    if (!name || !*name) return false;
    size_t n = wcslen(name);
    if (n > 255) return false;
    for (size_t i = 0; i < n; ++i) {
        wchar_t c = name[i];
        if (c == L'*' && i == 0 && allowLeadingStar) continue;
        if (c < 32 || wcschr(L"<>/\\\":;?*|,=`", c)) return false;
    }
    return true;
}

Acad::ErrorStatus acdbSymUtilValidate(const ACHAR* name) {
    return acdbIsValidSymbolName(name) ? Acad::eOk : Acad::eInvalidSymbolTableName;
}

namespace {
// Counts renames of resident records whose table is not resident (a drawing being read
// before its tables): they may concern any table. A rename of a record of a resident table
// counts on that table alone, so that reading or renaming the records of one drawing (a
// page drawing read for an insert) leaves the name index of every other table current.
uint64_t g_recordNamesGeneration = 1;

std::wstring foldedName(const ACHAR* name) {
    std::wstring folded = name ? name : L"";
    for (wchar_t& c : folded) c = winFoldCase(c);
    return folded;
}
}  // namespace

// ---- records ----

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const {
    name = acdbNewText(m_name.c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
    if (!acdbIsValidSymbolName(name, true)) return Acad::eInvalidSymbolTableName;
    // A resident record may not take the name of another record of its table.
    AcDbObjectId owner = ownerId();
    if (!owner.isNull() && owner.isValid() && owner.stub()->object()) {
        if (auto* table = AcDbSymbolTable::cast(owner.stub()->object())) {
            AcDbObjectId other;
            if (table->getAt(name, other) == Acad::eOk && other != objectId()) return Acad::eDuplicateRecordName;
        }
    }
    assertWriteEnabled();
    m_name = name;
    nameChanged();
    return Acad::eOk;
}

void AcDbSymbolTableRecord::nameChanged() const {
    if (!stub()) return;
    const AcDbObjectId owner = ownerId();
    if (!owner.isNull() && owner.isValid() && owner.stub()->object())
        if (const auto* table = AcDbSymbolTable::cast(owner.stub()->object())) {
            table->hostNoteRecordRenamed();
            return;
        }
    ++g_recordNamesGeneration;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.c_str());
    filer->writeInt16(m_flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    dwgReadText(filer, m_name);
    nameChanged();
    filer->readInt16(&m_flags);
    // Every record of a drawing file has a name (others name it by that name).
    if (filer->filerStatus() == Acad::eOk && filer->filerType() == AcDb::kFileFiler && m_name.empty())
        filer->setFilerStatus(Acad::eInvalidInput);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
    return filer->filerStatus();
}

void AcDbSymbolTableRecord::dxfOutNameAndFlags(AcDbDxfFiler* filer) const {
    filer->writeString(AcDb::kDxfSymbolTableName, m_name.c_str());
    filer->writeInt16(AcDb::kDxfInt16, dxfFlags());
}

bool AcDbSymbolTableRecord::dxfInNameOrFlags(const resbuf& rb) {
    if (rb.restype == 2) {
        if (rb.resval.rstring) m_name = rb.resval.rstring;
        nameChanged();
        return true;
    }
    if (rb.restype == 70) {
        setDxfFlags(rb.resval.rint);
        return true;
    }
    return false;
}

// Reads the record's name (2) and flags (70) that come after the subclass marker of the
// concrete record; subclasses call this from their own dxfInFields.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbSymbolTableRecord");
    return filer->filerStatus();
}

// ---- tables ----

uint64_t AcDbSymbolTable::hostRecordNamesStamp() const { return m_namesGeneration + g_recordNamesGeneration; }

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

static const AcDbSymbolTableRecord* recordOf(const AcDbObjectId& id) {
    return hostResidentAs<AcDbSymbolTableRecord>(id);
}

const std::vector<AcDbObjectId>* AcDbSymbolTable::idsNamed(const ACHAR* name) const {
    if (m_byNameGeneration != hostRecordNamesStamp()) {
        m_byName.clear();
        m_byNameGeneration = hostRecordNamesStamp();
        for (const AcDbObjectId& rid : m_records) indexRecord(rid);
    }
    auto it = m_byName.find(foldedName(name));
    const std::vector<AcDbObjectId>* named = it == m_byName.end() ? nullptr : &it->second;
    if (hostCachesVerified()) verifyNamed(name, named);
    return named;
}

namespace {
std::wstring describeIds(const std::vector<AcDbObjectId>& ids) {
    std::wstring text = L"records";
    for (const AcDbObjectId& id : ids) text += L" " + id.handle().text();
    return text;
}
}  // namespace

// In the verify mode: the records of the name as the kept index (built again whenever the
// table's rename stamp moved) gives them, against a reading of every record's name.
void AcDbSymbolTable::verifyNamed(const ACHAR* name, const std::vector<AcDbObjectId>* named) const {
    const std::wstring folded = foldedName(name);
    std::vector<AcDbObjectId> read;
    for (const AcDbObjectId& rid : m_records)
        if (const AcDbSymbolTableRecord* rec = recordOf(rid); rec && foldedName(rec->hostName()) == folded)
            read.push_back(rid);
    hostVerifyKeptAnswer("the name index of a symbol table", describeIds(named ? *named : std::vector<AcDbObjectId>()),
                         describeIds(read));
}

void AcDbSymbolTable::indexRecord(const AcDbObjectId& id) const {
    if (const AcDbSymbolTableRecord* rec = recordOf(id)) m_byName[foldedName(rec->hostName())].push_back(id);
}

void AcDbSymbolTable::hostAppendRecordId(AcDbObjectId id) {
    m_records.push_back(id);
    if (m_byNameGeneration != hostRecordNamesStamp()) return;
    if (recordOf(id)) indexRecord(id);
    else m_byNameGeneration = 0;  // named later: built again at the next lookup
}

void AcDbSymbolTable::hostTruncateAppended(size_t length) {
    if (length >= m_records.size()) return;
    m_records.resize(length);
    ++m_recordListVersion;
    m_byNameGeneration = 0;
}

namespace {

// How an undo of the appends appends each item again.
void appendRecord(AcDbObject* owner, const AcDbObjectId& id) {
    static_cast<AcDbSymbolTable*>(owner)->hostAppendRecordId(id);
}

}  // namespace

std::shared_ptr<AcDbFiledState> AcDbSymbolTable::hostFileAppendedTail(size_t length) const {
    return std::make_shared<AcDbAppendedTailState>(m_records, length, appendRecord);
}

AcDbFoundReader AcDbSymbolTable::hostNoteAppendedTail(size_t length, AcDbFoundBytes& found) const {
    AcDbAppendedTailState::Note(m_records, length, found);
    return &AcDbAppendedTailState::ReadAppendedBy<appendRecord>;
}

// The first record of the name that is not erased; else, when asked, the last erased one.
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool getErasedRecord) const {
    id.setNull();
    if (!name) return Acad::eInvalidInput;
    AcDbObjectId erasedMatch;
    if (const std::vector<AcDbObjectId>* named = idsNamed(name)) {
        for (const AcDbObjectId& rid : *named) {
            const AcDbSymbolTableRecord* rec = recordOf(rid);
            if (!rec || !winEqualNoCase(rec->hostName(), name)) continue;
            if (!rid.isErased()) {
                id = rid;
                return Acad::eOk;
            }
            erasedMatch = rid;
        }
    }
    if (getErasedRecord && !erasedMatch.isNull()) {
        id = erasedMatch;
        return Acad::eOk;
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const {
    record = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id, openErasedRecord);
    if (es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErasedRecord);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    for (const AcDbObjectId& rid : m_records)
        if (rid == id) return !id.isErased();
    return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
    if (!record) return Acad::eNullObjectPointer;
    if (!database()) return Acad::eNoDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (record->objectId().isValid()) return Acad::eAlreadyInDb;
    if (!hostAccepts(record)) return Acad::eWrongObjectType;
    std::wstring name = hostResolveName(record->hostName());
    if (!acdbIsValidSymbolName(name.c_str(), true)) return Acad::eInvalidSymbolTableName;
    if (has(name.c_str())) return Acad::eDuplicateRecordName;
    if (name != record->hostName()) record->setName(name.c_str());
    assertAppendEnabled(m_records.size());
    Acad::ErrorStatus es = database()->addAcDbObject(id, record);
    if (es != Acad::eOk) return es;
    record->hostSetOwnerId(objectId());
    hostAppendRecordId(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
    iterator = new AcDbSymbolTableIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeInt32(static_cast<Adesk::Int32>(m_records.size()));
    for (const AcDbObjectId& id : m_records) filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    Adesk::Int32 n = 0;
    if (filer->readInt32(&n) != Acad::eOk) return filer->filerStatus();
    std::vector<AcDbObjectId> ids;
    for (Adesk::Int32 i = 0; i < n; ++i) {
        AcDbHardOwnershipId id;
        if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
        if (!id.isNull()) ids.push_back(id);
    }
    m_records = std::move(ids);
    ++m_recordListVersion;
    m_byNameGeneration = 0;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTable");
    Adesk::Int16 n = 0;
    for (const AcDbObjectId& id : m_records) n += id.isErased() ? 0 : 1;
    filer->writeInt16(AcDb::kDxfInt16, n);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
    }
    return filer->filerStatus();
}

// ---- iterator ----

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted)
    : m_cursor(table->hostRecordIds()) {
    start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) { m_cursor.start(atBeginning, skipDeleted); }

bool AcDbSymbolTableIterator::done() const { return m_cursor.done(); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) { m_cursor.step(forward, skipDeleted); }

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const { return m_cursor.current(id); }

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const {
    record = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getRecordId(id);
    if (es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) { return m_cursor.seek(id); }
