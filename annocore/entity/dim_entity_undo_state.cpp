// The undo and cancel state of an annotation: its fields filed, its list packed whole or
// as the nodes that differ.
#include "annocore/entity/dim_entity_undo_state.h"

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/property_list_bytes.h"
#include "db/filers/dwg_filer.h"

namespace {

size_t HeapBytes(const std::string& text) {
    // A short text lies inside the string itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

}  // namespace

std::shared_ptr<const AcDbFiledTape> DimEntityFiledState::FileFields(const CZRVDimEntity& entity) {
    return std::make_shared<const AcDbFiledTape>(AcDbFiledTape::file(entity.database(), [&entity](AcDbDwgFiler* filer) {
        if (entity.FileFixedFields(filer) == Acad::eOk) entity.FileLinks(filer);
    }));
}

std::shared_ptr<DimEntityFiledState> DimEntityFiledState::File(const CZRVDimEntity& entity) {
    auto state = std::make_shared<DimEntityFiledState>();
    state->m_fields = FileFields(entity);
    // The list is packed in one buffer of the thread; the state keeps a copy of its length.
    thread_local std::string packed;
    const size_t size = PackPropertyList(entity.m_properties, packed);
    state->m_whole = std::make_shared<const std::string>(packed.data(), size);
    return state;
}

Acad::ErrorStatus DimEntityFiledState::putBack(AcDbObject* object) const {
    auto* entity = dynamic_cast<CZRVDimEntity*>(object);
    if (!entity) return Acad::eWrongObjectType;
    return m_fields->read(entity->database(), [this, entity](AcDbDwgFiler* filer) {
        Acad::ErrorStatus es = entity->ReadFixedFields(filer);
        if (es != Acad::eOk) return es;
        if ((m_whole && !UnpackPropertyList(*m_whole, entity->m_properties)) ||
            !ApplyPackedChanges(m_changes, entity->m_properties)) {
            filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
            return filer->filerStatus();
        }
        entity->ListReadAnew();
        return entity->ReadLinksAndBlock(filer);
    });
}

size_t DimEntityFiledState::byteSize() const {
    size_t bytes = sizeof(*this) + HeapBytes(m_changes);
    if (m_fields) bytes += m_fields->byteSize();
    if (m_whole) bytes += sizeof(std::string) + HeapBytes(*m_whole);
    return bytes;
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::fileLater(const AcDbObject* object) const {
    const auto* entity = dynamic_cast<const CZRVDimEntity*>(object);
    if (!entity) return object->hostFileState();
    if (m_whole && m_changes.empty()) {
        auto later = std::make_shared<DimEntityFiledState>();
        if (PackChangesTo(*m_whole, entity->m_properties, later->m_changes)) {
            later->m_fields = FileFields(*entity);
            later->m_whole = m_whole;
            return later;
        }
    }
    return File(*entity);
}

std::shared_ptr<AcDbFiledState> DimEntityFiledState::againstPresent(const AcDbObject* object) const {
    const auto* entity = dynamic_cast<const CZRVDimEntity*>(object);
    if (!entity || !m_whole || !m_changes.empty()) return nullptr;
    auto shorter = std::make_shared<DimEntityFiledState>();
    if (!PackChangesBack(*m_whole, entity->m_properties, shorter->m_changes)) return nullptr;
    if (shorter->m_changes.size() >= m_whole->size()) return nullptr;  // nearly all changed: kept whole
    shorter->m_fields = m_fields;
    return shorter;
}
