// The items past an appended list's first length, put back after an undo cut them off.
#include "db/undo/appended_tail_state.h"

#include <algorithm>

#include "db/db_object.h"

AcDbAppendedTailState::AcDbAppendedTailState(const std::vector<AcDbObjectId>& list, size_t length, AppendOne append)
    : m_length(length), m_tail(list.begin() + static_cast<std::ptrdiff_t>(std::min(length, list.size())), list.end()),
      m_append(append) {}

Acad::ErrorStatus AcDbAppendedTailState::putBack(AcDbObject* object) const {
    object->hostTruncateAppended(m_length);
    for (const AcDbObjectId& id : m_tail) m_append(object, id);
    return Acad::eOk;
}

size_t AcDbAppendedTailState::byteSize() const { return sizeof(*this) + m_tail.capacity() * sizeof(AcDbObjectId); }
