// Dictionaries, xrecords and groups.
#include "db/dictionary.h"

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/resident_records.h"
#include "db/xdata.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0, 0, 0, DICTIONARY, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbDictionary)
ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, XRECORD, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbXrecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbGroup, AcDbObject, 0, 0, 0, GROUP, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbGroup)

namespace {
bool live(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

// Group lists of an xrecord in a DWG tape: count, then code and value per group.
void writeGroups(const resbuf* chain, AcDbDwgFiler* filer) { xdataWriteDwg(chain, filer); }
void readGroups(AcDbDwgFiler* filer, resbuf*& chain) { xdataReadDwg(filer, chain); }
}  // namespace

// ---- dictionary ----

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObjectId& id) const {
    id.setNull();
    if (!name) return Acad::eInvalidKey;
    for (auto& [key, entry] : m_entries) {
        if (live(entry) && winEqualNoCase(key, name)) {
            id = entry;
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObject*& object, AcDb::OpenMode mode) const {
    object = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id);
    return es != Acad::eOk ? es : acdbOpenObject(object, id, mode);
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, ACHAR*& name) const {
    name = nullptr;
    for (auto& [key, entry] : m_entries) {
        if (entry == id && live(entry)) {
            name = acdbNewText(key.c_str());
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
    for (auto& e : m_entries)
        if (e.second == id && live(id)) return true;
    return false;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
    Adesk::UInt32 n = 0;
    for (auto& e : m_entries) n += live(e.second) ? 1 : 0;
    return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* name, AcDbObject* object, AcDbObjectId& id) {
    id.setNull();
    if (!name || !*name) return Acad::eInvalidKey;
    if (!object) return Acad::eNullObjectPointer;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    assertWriteEnabled();
    if (!object->objectId().isValid()) {
        Acad::ErrorStatus es = db->addAcDbObject(id, object);
        if (es != Acad::eOk) return es;
    } else {
        id = object->objectId();
    }
    object->hostSetOwnerId(objectId());
    for (auto& e : m_entries) {
        if (live(e.second) && winEqualNoCase(e.first, name)) {
            e = {name, id};
            return Acad::eOk;
        }
    }
    m_entries.emplace_back(name, id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* name) {
    AcDbObjectId id;
    return remove(name, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* name, AcDbObjectId& id) {
    id.setNull();
    if (!name) return Acad::eInvalidKey;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (live(m_entries[i].second) && winEqualNoCase(m_entries[i].first, name)) {
            assertWriteEnabled();
            id = m_entries[i].second;
            m_entries.erase(m_entries.begin() + static_cast<long>(i));
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].second == id) {
            assertWriteEnabled();
            m_entries.erase(m_entries.begin() + static_cast<long>(i));
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
    if (!newName || !*newName) return Acad::eInvalidKey;
    if (has(newName)) return Acad::eDuplicateKey;
    for (auto& e : m_entries) {
        if (live(e.second) && winEqualNoCase(e.first, oldName)) {
            assertWriteEnabled();
            e.first = newName;
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const { return new AcDbDictionaryIterator(this); }

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeInt32(static_cast<Adesk::Int32>(m_entries.size()));
    for (auto& [key, id] : m_entries) {
        filer->writeString(key.c_str());
        filer->writeSoftOwnershipId(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    Adesk::Int32 n = 0;
    if (filer->readInt32(&n) != Acad::eOk) return filer->filerStatus();
    std::vector<std::pair<std::wstring, AcDbObjectId>> entries;
    for (Adesk::Int32 i = 0; i < n; ++i) {
        const std::wstring key = dwgReadText(filer);
        AcDbSoftOwnershipId id;
        filer->readSoftOwnershipId(&id);
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        if (!id.isNull()) entries.emplace_back(key, id);
    }
    m_entries = std::move(entries);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbDictionary");
    filer->writeInt16(static_cast<AcDb::DxfCode>(281), 1);
    for (auto& [key, id] : m_entries) {
        if (!live(id)) continue;
        filer->writeString(static_cast<AcDb::DxfCode>(3), key.c_str());
        filer->writeObjectId(static_cast<AcDb::DxfCode>(350), id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbDictionary");
    resbuf rb;
    std::wstring key;
    m_entries.clear();
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (rb.restype == 3) key = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (rb.restype == 350 || rb.restype == 360) {
            AcDbObjectId id;
            id.setFromOldId(rb.resval.rlname[0]);
            if (!id.isNull()) m_entries.emplace_back(key, id);
        }
    }
    return filer->filerStatus();
}

AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary* dict) : m_entries(dict->hostEntries()) { skip(); }

void AcDbDictionaryIterator::skip() {
    while (m_index < m_entries.size() && !live(m_entries[m_index].second)) ++m_index;
}

bool AcDbDictionaryIterator::next() {
    if (m_index < m_entries.size()) ++m_index;
    skip();
    return !done();
}

const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : m_entries[m_index].first.c_str(); }

AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId() : m_entries[m_index].second; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode) const {
    object = nullptr;
    if (done()) return Acad::eIteratorDone;
    return acdbOpenObject(object, m_entries[m_index].second, mode);
}

// ---- xrecord ----

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() { acutRelRb(m_data); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
    if (!chain) return Acad::eInvalidInput;
    *chain = acutCopyRbList(m_data);
    return Acad::eOk;
}

resbuf* AcDbXrecord::rbChain() const { return acutCopyRbList(m_data); }

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase*) {
    assertWriteEnabled();
    acutRelRb(m_data);
    m_data = acutCopyRbList(&chain);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::clearData() {
    assertWriteEnabled();
    acutRelRb(m_data);
    m_data = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    writeGroups(m_data, filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    resbuf* data = nullptr;
    readGroups(filer, data);
    acutRelRb(m_data);
    m_data = data;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbXrecord");
    filer->writeInt16(static_cast<AcDb::DxfCode>(280), 1);
    for (const resbuf* rb = m_data; rb; rb = rb->rbnext) filer->writeResBuf(*rb);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbXrecord");
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    resbuf rb;
    bool first = true;
    while (!filer->atEOF() && filer->readItem(&rb) == Acad::eOk) {
        if (first && rb.restype == 280) {
            first = false;
            continue;
        }
        first = false;
        resbuf* c = acutCopyRb(&rb);
        if (tail) tail->rbnext = c; else head = c;
        tail = c;
    }
    acutRelRb(m_data);
    m_data = head;
    return filer->filerStatus();
}

// ---- group ----

AcDbGroup::AcDbGroup() = default;
AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : m_description(description ? description : L""), m_selectable(selectable) {}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* text) {
    assertWriteEnabled();
    m_description = text ? text : L"";
    return Acad::eOk;
}
Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
    assertWriteEnabled();
    m_selectable = selectable;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbGroup::setAnonymous() {
    assertWriteEnabled();
    m_anonymous = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::getName(ACHAR*& name) const {
    name = nullptr;
    AcDbObjectId owner = ownerId();
    auto* dict = hostResidentAs<AcDbDictionary>(owner);
    return dict ? dict->nameAt(objectId(), name) : Acad::eNotInDatabase;
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (has(id)) return Acad::eDuplicateKey;
    assertWriteEnabled();
    m_ids.push_back(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        Acad::ErrorStatus es = append(ids[i]);
        if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == id) {
            assertWriteEnabled();
            m_ids.erase(m_ids.begin() + static_cast<long>(i));
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbGroup::clear() {
    assertWriteEnabled();
    m_ids.clear();
    return Acad::eOk;
}

Adesk::UInt32 AcDbGroup::numEntities() const {
    Adesk::UInt32 n = 0;
    for (auto& id : m_ids) n += live(id) ? 1 : 0;
    return n;
}

bool AcDbGroup::has(const AcDbEntity* entity) const { return entity && has(entity->objectId()); }

bool AcDbGroup::has(AcDbObjectId id) const {
    for (auto& i : m_ids)
        if (i == id) return true;
    return false;
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
    ids.setLogicalLength(0);
    for (auto& id : m_ids)
        if (live(id)) ids.append(id);
    return static_cast<Adesk::UInt32>(ids.length());
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_description.c_str());
    filer->writeBool(m_selectable);
    filer->writeBool(m_anonymous);
    filer->writeInt32(static_cast<Adesk::Int32>(m_ids.size()));
    for (auto& id : m_ids) filer->writeHardPointerId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    m_description = dwgReadText(filer);
    filer->readBool(&m_selectable);
    filer->readBool(&m_anonymous);
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    m_ids.clear();
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardPointerId id;
        filer->readHardPointerId(&id);
        if (!id.isNull()) m_ids.push_back(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbGroup");
    filer->writeString(static_cast<AcDb::DxfCode>(300), m_description.c_str());
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), m_anonymous ? 1 : 0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), m_selectable ? 1 : 0);
    for (auto& id : m_ids)
        if (live(id)) filer->writeObjectId(static_cast<AcDb::DxfCode>(340), id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbGroup");
    resbuf rb;
    m_ids.clear();
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        if (rb.restype == 300) m_description = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (rb.restype == 70) m_anonymous = rb.resval.rint != 0;
        else if (rb.restype == 71) m_selectable = rb.resval.rint != 0;
        else if (rb.restype == 340) {
            AcDbObjectId id;
            id.setFromOldId(rb.resval.rlname[0]);
            if (!id.isNull()) m_ids.push_back(id);
        }
    }
    return filer->filerStatus();
}
