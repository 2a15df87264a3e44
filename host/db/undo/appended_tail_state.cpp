// The items past an appended list's first length, put back after an undo cut them off.
#include "db/undo/appended_tail_state.h"

#include <algorithm>
#include <cstring>

#include "db/db_object.h"

// Keeps the ids past a list's first length items, so that an undone append can be done again.
// putBack cuts the list to that length and appends the kept ids through the owner's own function.
// Note and Read carry the same content through a byte buffer: a 64-bit length, then the raw ids up
// to the end. A length beyond the list's end gives an empty tail.
AcDbAppendedTailState::AcDbAppendedTailState(const std::vector<AcDbObjectId>& list, size_t length, AppendOne append)
    : m_length(length), m_tail(list.begin() + static_cast<std::ptrdiff_t>(std::min(length, list.size())), list.end()),
      m_append(append) {}

Acad::ErrorStatus AcDbAppendedTailState::putBack(AcDbObject* object) const {
    // Cutting first keeps items from appearing twice: for A B C D with length 2, the list becomes
    // A B, then C and D follow.
    object->hostTruncateAppended(m_length);
    for (const AcDbObjectId& id : m_tail) m_append(object, id);
    return Acad::eOk;
}

size_t AcDbAppendedTailState::byteSize() const { return sizeof(*this) + m_tail.capacity() * sizeof(AcDbObjectId); }

void AcDbAppendedTailState::Note(const std::vector<AcDbObjectId>& list, size_t length, AcDbFoundBytes& found) {
    const size_t first = std::min(length, list.size());
    const uint64_t kept = length;
    found.append(kept);
    const size_t bytes = (list.size() - first) * sizeof(AcDbObjectId);
    if (bytes) std::memcpy(found.extend(bytes), list.data() + first, bytes);
}

std::shared_ptr<AcDbFiledState> AcDbAppendedTailState::Read(std::string_view bytes, AppendOne append) {
    uint64_t length = 0;
    std::vector<AcDbObjectId> tail;
    if (AcDbFoundBytes::take(bytes, length)) {
        // No count is stored, so the view has to end with the last id; 24 bytes of 8-byte ids make
        // 3 items.
        tail.resize(bytes.size() / sizeof(AcDbObjectId));
        if (!tail.empty()) std::memcpy(static_cast<void*>(tail.data()), bytes.data(), tail.size() * sizeof(AcDbObjectId));
    }
    // Plain new, because the constructor is private and std::make_shared could not reach it.
    return std::shared_ptr<AcDbFiledState>(new AcDbAppendedTailState(static_cast<size_t>(length), std::move(tail), append));
}
