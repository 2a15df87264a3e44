// The undo and cancel state of an annotation: its fields filed, its list kept by the
// journal of its writes, packed whole or as the nodes that differ.
#include "annocore/entity/dim_entity_undo_state.h"

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/property_journal.h"
#include "annocore/entity/property_list_bytes.h"
#include "db/db_database.h"
#include "db/filers/dwg_filer.h"
#include "db/undo/undo_controller.h"

namespace {

size_t HeapBytes(const std::string& text) {
    // A short text lies inside the string itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// Longer lists are packed whole: the journal's note of the nodes it kept is sized for
// lists of some hundred nodes.
constexpr size_t kJournalledNodes = 1024;

}  // namespace

std::shared_ptr<const AcDbFiledTape> DimEntityFiledState::FileFields(const CZRVDimEntity& entity) {
    return std::make_shared<const AcDbFiledTape>(AcDbFiledTape::file(entity.database(), [&entity](AcDbDwgFiler* filer) {
        if (entity.FileFixedFields(filer) == Acad::eOk) entity.FileLinks(filer);
    }));
}

std::shared_ptr<DimEntityFiledState> DimEntityFiledState::FileWhole(const CZRVDimEntity& entity) {
    auto state = std::make_shared<DimEntityFiledState>();
    state->m_fields = FileFields(entity);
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
    state->m_fields = FileFields(entity);
    state->m_writerShape = entity.ListIsOfBlockButMended();
    state->m_journal = std::make_shared<PropertyJournal>();
    list.BeginJournal(state->m_journal);
    return state;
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

Acad::ErrorStatus DimEntityFiledState::putBack(AcDbObject* object) const {
    auto* entity = dynamic_cast<CZRVDimEntity*>(object);
    if (!entity) return Acad::eWrongObjectType;
    return m_fields->read(entity->database(), [this, entity](AcDbDwgFiler* filer) {
        Acad::ErrorStatus es = entity->ReadFixedFields(filer);
        if (es != Acad::eOk) return es;
        if (!PutBackList(*entity)) {
            filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
            return filer->filerStatus();
        }
        entity->ListReadAnew();
        if (m_writerShape) entity->NoteListHasWriterShape();
        return entity->ReadLinksAndBlock(filer);
    });
}

size_t DimEntityFiledState::byteSize() const {
    size_t bytes = sizeof(*this) + HeapBytes(m_changes);
    if (m_fields) bytes += m_fields->byteSize();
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
            later->m_fields = FileFields(*entity);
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
        m_changes = m_journal->Changes();
        DropChangesHeld(m_changes, list);
    }
    m_journal.reset();
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::againstPresent(const AcDbObject* object) const {
    const auto* entity = dynamic_cast<const CZRVDimEntity*>(object);
    if (!entity) return nullptr;
    // An entity still open for write keeps its list whole: what the open changes next is
    // no longer this step's, and a cancel may yet put back this state.
    const bool open = entity->isWriteEnabled();
    if (m_journal) TakeJournal(*entity, open);
    if (open || !m_whole || !m_changes.empty()) return nullptr;
    auto shorter = std::make_shared<DimEntityFiledState>();
    if (!PackChangesBack(*m_whole, entity->m_properties, shorter->m_changes)) return nullptr;
    if (shorter->m_changes.size() >= m_whole->size()) return nullptr;  // nearly all changed: kept whole
    shorter->m_fields = m_fields;
    shorter->m_writerShape = m_writerShape;
    return shorter;
}
