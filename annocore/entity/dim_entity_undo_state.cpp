// The undo and cancel state of an annotation: its own fields copied, its base fields
// filed when they are about to change, its list kept by the journal of its writes, packed
// whole or as the nodes that differ.
#include "annocore/entity/dim_entity_undo_state.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <type_traits>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/property_journal.h"
#include "annocore/entity/property_list_bytes.h"
#include "db/db_database.h"
#include "db/filers/dwg_filer.h"
#include "db/undo/found_bytes.h"
#include "db/undo/undo_controller.h"

namespace {

size_t HeapBytes(const std::string& text) {
    // A short text lies inside the string itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// Longer lists are packed whole: the journal's note of the nodes it kept is sized for
// lists of some hundred nodes.
constexpr size_t kJournalledNodes = 1024;

// The listed kind of a kind name, and whether the name is exactly the kind's; the last
// two found are tried first (a step writes mostly balloons and rows).
const DimKind* ListedKind(const CString& name, bool& exact) {
    thread_local const DimKind* recent[2] = {nullptr, nullptr};
    exact = true;
    for (const DimKind* kind : recent)
        if (kind && std::wcscmp(kind->name, name.GetString()) == 0) return kind;
    const DimKind* kind = FindDimKind(name);
    if (!kind) return nullptr;
    exact = std::wcscmp(kind->name, name.GetString()) == 0;
    if (exact && kind != recent[0]) {
        recent[1] = recent[0];
        recent[0] = kind;
    }
    return kind;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The annotation a state is put back into: the entity it was filed of, mostly of this very
// class, told so without a search of the class tree.
CZRVDimEntity* AsDimEntity(AcDbObject* object) {
    const AcRxClass* exact = CZRVDimEntity::desc();
    if (object && exact && object->isA() == exact) return static_cast<CZRVDimEntity*>(object);
    return dynamic_cast<CZRVDimEntity*>(object);
}

}  // namespace

DimEntityFiledState::OwnFields DimEntityFiledState::OwnFields::Of(const CZRVDimEntity& entity) {
    OwnFields own;
    own.position = entity.ptPosition;
    own.rotation = entity.dRotation;
    own.scales[0] = entity.dScaleX;
    own.scales[1] = entity.dScaleY;
    own.scales[2] = entity.dScaleZ;
    bool exact = false;
    const DimKind* kind = ListedKind(entity.sEntityName, exact);
    if (kind && exact) own.listedName = kind->name;
    else own.name = std::make_shared<const CString>(entity.sEntityName);
    own.filesLinks = kind && kind->filesLinks;
    if (own.filesLinks) own.links.Keep(entity.idsLinked);
    return own;
}

void DimEntityFiledState::OwnFields::PutBack(CZRVDimEntity& entity) const {
    entity.ptPosition = position;
    entity.dRotation = rotation;
    entity.dScaleX = scales[0];
    entity.dScaleY = scales[1];
    entity.dScaleZ = scales[2];
    if (listedName) entity.sEntityName = listedName;
    else entity.sEntityName = name ? *name : CString();
    links.PutBack(filesLinks, entity.idsLinked);
}

bool DimEntityFiledState::OwnFields::Held(const CZRVDimEntity& entity) const {
    const wchar_t* kindName = listedName ? listedName : name ? name->GetString() : L"";
    if (!SameBits(position.x, entity.ptPosition.x) || !SameBits(position.y, entity.ptPosition.y) ||
        !SameBits(position.z, entity.ptPosition.z) || !SameBits(rotation, entity.dRotation) ||
        !SameBits(scales[0], entity.dScaleX) || !SameBits(scales[1], entity.dScaleY) ||
        !SameBits(scales[2], entity.dScaleZ) || std::wcscmp(kindName, entity.sEntityName.GetString()) != 0)
        return false;
    return links.Held(filesLinks, entity.idsLinked);
}

size_t DimEntityFiledState::OwnFields::HeapBytes() const {
    size_t bytes = 0;
    if (name) {
        bytes += sizeof(CString);
        if (name->GetLength() > 3) bytes += (static_cast<size_t>(name->GetLength()) + 1) * sizeof(wchar_t);
    }
    if (links.more)
        bytes += sizeof(AcDbObjectIdArray) + static_cast<size_t>(links.more->physicalLength()) * sizeof(AcDbObjectId);
    return bytes;
}

void DimEntityFiledState::Links::Keep(const AcDbObjectIdArray& ids) {
    count = ids.length();
    if (count > kFew) more = std::make_shared<const AcDbObjectIdArray>(ids);
    else std::copy(ids.asArrayPtr(), ids.asArrayPtr() + count, few);
}

void DimEntityFiledState::Links::PutBack(bool filed, AcDbObjectIdArray& ids) const {
    if (!filed || count <= kFew) {
        ids.setLogicalLength(0);
        for (int i = 0; filed && i < count; ++i) ids.append(few[i]);
    } else {
        ids = *more;
    }
}

bool DimEntityFiledState::Links::Held(bool filed, const AcDbObjectIdArray& ids) const {
    if (!filed) return ids.isEmpty();
    if (count > kFew) return ids == *more;
    return ids.length() == count && std::equal(few, few + count, ids.asArrayPtr());
}

std::shared_ptr<const AcDbFiledTape> DimEntityFiledState::FileBaseFields(const CZRVDimEntity& entity) {
    return std::make_shared<const AcDbFiledTape>(AcDbFiledTape::file(
        entity.database(), [&entity](AcDbDwgFiler* filer) { entity.AcDbEntity::dwgOutFields(filer); }));
}

std::shared_ptr<DimEntityFiledState> DimEntityFiledState::FileWhole(const CZRVDimEntity& entity) {
    auto state = std::make_shared<DimEntityFiledState>();
    state->m_base = FileBaseFields(entity);
    state->m_own = OwnFields::Of(entity);
    state->m_writerShape = entity.ListIsOfBlockButMended();
    // The list is packed in one buffer of the thread; the state keeps a copy of its length.
    thread_local std::string packed;
    const size_t size = PackPropertyList(entity.m_properties, packed);
    state->m_whole = std::make_shared<const std::string>(packed.data(), size);
    return state;
}

std::shared_ptr<DimEntityFiledState> DimEntityFiledState::File(const CZRVDimEntity& entity) {
    const PropertyNodes& list = entity.m_properties;
    // The journal serves a state an undo step keeps, whose end ends the journal; a state
    // filed outside any step (for a cancel alone) packs the list. A journal that another
    // state still reads from stays, and this state too packs the list.
    AcDbDatabase* db = entity.database();
    const std::shared_ptr<PropertyJournal>& kept = list.Journal();
    if (!db || !db->undoController().isRecording() || list.size() > kJournalledNodes || (kept && kept.use_count() > 1))
        return FileWhole(entity);
    auto state = std::make_shared<DimEntityFiledState>();
    // The state is the step's record and the open's cancel state, which the entity tells
    // of each change of its base fields.
    entity.hostNoteBaseFieldsFiledLate();
    state->m_own = OwnFields::Of(entity);
    state->m_writerShape = entity.ListIsOfBlockButMended();
    state->m_journal = std::make_shared<PropertyJournal>();
    list.BeginJournal(state->m_journal);
    return state;
}

void DimEntityFiledState::baseFieldsChanging(const AcDbObject* object) const {
    if (m_base) return;
    if (const auto* entity = dynamic_cast<const CZRVDimEntity*>(object)) m_base = FileBaseFields(*entity);
}

bool DimEntityFiledState::PutBackList(CZRVDimEntity& entity) const {
    PropertyNodes& list = entity.m_properties;
    if (!m_journal) return (!m_whole || UnpackPropertyList(*m_whole, list)) && ApplyPackedChanges(m_changes, list);
    // The journal stops while its values are written back.
    const bool attached = list.Journal() == m_journal;
    if (attached) list.EndJournal();
    const bool put = m_journal->HoldsWhole() ? UnpackPropertyList(m_journal->Whole(), list)
                                             : ApplyPackedChanges(m_journal->Changes(), list);
    m_journal->Clear();
    // After a cancel the step goes on, from the list as it was filed: its writes are kept
    // again. An undo takes the step back, and the state has served.
    if (attached && !entity.isUndoing()) list.BeginJournal(m_journal);
    else m_journal.reset();
    return put;
}

// What a read of the entity's record on an undo filer does, with the fields this state
// left out as they are.
Acad::ErrorStatus DimEntityFiledState::putBack(AcDbObject* object) const {
    CZRVDimEntity* entity = AsDimEntity(object);
    if (!entity) return Acad::eWrongObjectType;
    return PutBackInto(*entity, false);
}

Acad::ErrorStatus DimEntityFiledState::PutBackInto(CZRVDimEntity& entity, bool checked) const {
    entity.assertWriteEnabled();
    if (m_base) {
        const Acad::ErrorStatus es = m_base->read(
            entity.database(), [&entity](AcDbDwgFiler* filer) { return entity.AcDbEntity::dwgInFields(filer); });
        if (es != Acad::eOk) return es;
    }
    if (m_own) m_own->PutBack(entity);
    if (checked) ApplyCheckedChanges(m_changes, entity.m_properties);
    else if (!PutBackList(entity)) return Acad::eDwgObjectImproperlyRead;
    entity.ListReadAnew();
    if (m_writerShape) entity.NoteListHasWriterShape();
    entity.RefillAfterRead();
    return Acad::eOk;
}

namespace {

// What putBackNotingFound notes ahead of the nodes' present values.
struct FoundHead {
    bool writerShape = false;
    bool base = false;
    bool own = false;
};

// Own fields that hold nothing on the heap, as bytes.
struct PlainOwnFields {
    AcGePoint3d position;
    double rotation;
    double scales[3];
    const wchar_t* listedName;
    bool filesLinks;
    int links;
    AcDbObjectId few[2];
};
static_assert(std::is_trivially_copyable_v<FoundHead> && std::is_trivially_copyable_v<PlainOwnFields>);

}  // namespace

AcDbFoundReader DimEntityFiledState::putBackNotingFound(AcDbObject* object, AcDbFoundBytes& found) const {
    CZRVDimEntity* entity = AsDimEntity(object);
    if (!entity || m_whole || m_journal) return nullptr;
    const size_t start = found.size();
    FoundHead head;
    head.writerShape = entity->ListIsOfBlockButMended();
    head.base = m_base != nullptr;
    head.own = m_own.has_value();
    found.append(head);
    if (m_base && !FileBaseFields(*entity)->appendTo(found)) {
        found.truncate(start);
        return nullptr;
    }
    if (m_own && !NotePlainOwnFields(*entity, found)) {
        found.truncate(start);
        return nullptr;
    }
    if (!PackPresentValues(m_changes, entity->m_properties, found)) {
        found.truncate(start);
        return nullptr;
    }
    PutBackInto(*entity, true);
    return &ReadFound;
}

bool DimEntityFiledState::NotePlainOwnFields(const CZRVDimEntity& entity, AcDbFoundBytes& found) const {
    // The kind the state filed, mostly the entity's still.
    const wchar_t* listedName = m_own->listedName;
    bool filesLinks = m_own->filesLinks;
    if (!listedName || std::wcscmp(listedName, entity.sEntityName.GetString()) != 0) {
        bool exact = false;
        const DimKind* kind = ListedKind(entity.sEntityName, exact);
        if (!kind || !exact) return false;
        listedName = kind->name;
        filesLinks = kind->filesLinks;
    }
    const int links = filesLinks ? entity.idsLinked.length() : 0;
    if (links > Links::kFew) return false;
    PlainOwnFields plain;
    plain.position = entity.ptPosition;
    plain.rotation = entity.dRotation;
    plain.scales[0] = entity.dScaleX;
    plain.scales[1] = entity.dScaleY;
    plain.scales[2] = entity.dScaleZ;
    plain.listedName = listedName;
    plain.filesLinks = filesLinks;
    plain.links = links;
    static_assert(Links::kFew == 2);
    plain.few[0] = links > 0 ? entity.idsLinked[0] : AcDbObjectId();
    plain.few[1] = links > 1 ? entity.idsLinked[1] : AcDbObjectId();
    found.append(plain);
    return true;
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::ReadFound(std::string_view bytes) {
    auto state = std::make_shared<DimEntityFiledState>();
    FoundHead head;
    if (!AcDbFoundBytes::take(bytes, head)) return state;
    state->m_writerShape = head.writerShape;
    if (head.base) {
        auto base = std::make_shared<AcDbFiledTape>();
        if (!AcDbFiledTape::takeFrom(bytes, *base)) return state;
        state->m_base = std::move(base);
    }
    if (head.own) {
        PlainOwnFields plain;
        if (!AcDbFoundBytes::take(bytes, plain)) return state;
        OwnFields& own = state->m_own.emplace();
        own.position = plain.position;
        own.rotation = plain.rotation;
        std::copy(plain.scales, plain.scales + 3, own.scales);
        own.listedName = plain.listedName;
        own.filesLinks = plain.filesLinks;
        own.links.count = plain.links;
        std::copy(plain.few, plain.few + Links::kFew, own.links.few);
    }
    state->m_changes.assign(bytes.data(), bytes.size());
    return state;
}

size_t DimEntityFiledState::byteSize() const {
    size_t bytes = sizeof(*this) + HeapBytes(m_changes);
    if (m_base) bytes += m_base->byteSize();
    if (m_own) bytes += m_own->HeapBytes();
    if (m_whole) bytes += sizeof(std::string) + HeapBytes(*m_whole);
    if (m_journal) bytes += m_journal->ByteSize();
    return bytes;
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::fileLater(const AcDbObject* object) const {
    const auto* entity = dynamic_cast<const CZRVDimEntity*>(object);
    if (!entity) return object->hostFileState();
    if (m_whole && m_changes.empty() && !m_journal) {
        auto later = std::make_shared<DimEntityFiledState>();
        if (PackChangesTo(*m_whole, entity->m_properties, later->m_changes)) {
            later->m_base = FileBaseFields(*entity);
            later->m_own = OwnFields::Of(*entity);
            later->m_whole = m_whole;
            later->m_writerShape = entity->ListIsOfBlockButMended();
            return later;
        }
    }
    return FileWhole(*entity);
}

void DimEntityFiledState::TakeJournal(const CZRVDimEntity& entity, bool whole) const {
    const PropertyNodes& list = entity.m_properties;
    if (list.Journal() == m_journal) list.EndJournal();
    if (m_journal->HoldsWhole()) {
        m_whole = std::make_shared<const std::string>(m_journal->Whole());
    } else if (whole) {
        std::string packed;
        const size_t size = PackPropertyListWith(list, m_journal->Changes(), packed);
        m_whole = std::make_shared<const std::string>(packed.data(), size);
    } else {
        m_changes = m_journal->TakeChanges();
        DropChangesHeld(m_changes, list);
    }
    m_journal.reset();
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::fileCounterpart(const AcDbObject* object) const {
    const auto* entity = dynamic_cast<const CZRVDimEntity*>(object);
    if (!entity) return object->hostFileState();
    if (m_whole || m_journal) return FileWhole(*entity);
    auto present = std::make_shared<DimEntityFiledState>();
    if (!PackPresentValues(m_changes, entity->m_properties, present->m_changes)) return FileWhole(*entity);
    if (m_base) present->m_base = FileBaseFields(*entity);
    if (m_own) present->m_own = OwnFields::Of(*entity);
    present->m_writerShape = entity->ListIsOfBlockButMended();
    return present;
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::againstPresent(const AcDbObject* object) const {
    const auto* entity = dynamic_cast<const CZRVDimEntity*>(object);
    if (!entity) return nullptr;
    // An entity still open for write keeps its list whole: what the open changes next is
    // no longer this step's, and a cancel may yet put back this state.
    const bool open = entity->isWriteEnabled();
    if (m_journal) TakeJournal(*entity, open);
    if (open) return nullptr;
    // Own fields as the step left them are what undo finds; the state is the step's alone.
    if (m_own && m_own->Held(*entity)) m_own.reset();
    if (!m_whole || !m_changes.empty()) return nullptr;
    auto shorter = std::make_shared<DimEntityFiledState>();
    if (!PackChangesBack(*m_whole, entity->m_properties, shorter->m_changes)) return nullptr;
    if (shorter->m_changes.size() >= m_whole->size()) return nullptr;  // nearly all changed: kept whole
    shorter->m_base = m_base;
    shorter->m_own = m_own;
    shorter->m_writerShape = m_writerShape;
    return shorter;
}
