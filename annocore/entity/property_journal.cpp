// The journal of a property list's writes: each node's value before its first write, or
// the whole list before its shape changed.
#include "annocore/entity/property_journal.h"

#include <algorithm>

#include "annocore/entity/property_list_bytes.h"
#include "annocore/entity/property_nodes.h"

bool PropertyJournal::Kept(size_t position) {
    if (position < 64 * m_keptBits.size()) {
        uint64_t& word = m_keptBits[position / 64];
        const uint64_t bit = uint64_t{1} << (position % 64);
        const bool kept = (word & bit) != 0;
        word |= bit;
        return kept;
    }
    const uint32_t at = static_cast<uint32_t>(position);
    if (std::find(m_keptBeyond.begin(), m_keptBeyond.end(), at) != m_keptBeyond.end()) return true;
    m_keptBeyond.push_back(at);
    return false;
}

void PropertyJournal::KeepNode(const PropertyNodes& list, size_t position) {
    if (m_holdsWhole || position >= list.size() || Kept(position)) return;
    // The values grow as they come: a room set aside for the usual renumbering would lie
    // unused in most of the many journals one step keeps at once.
    if (!PackNodeChange(static_cast<uint32_t>(position), list[position], m_changes)) KeepWhole(list);
}

void PropertyJournal::KeepWhole(const PropertyNodes& list) {
    if (m_holdsWhole) return;
    std::string whole;
    whole.resize(PackPropertyListWith(list, m_changes, whole));
    whole.shrink_to_fit();
    m_changes.swap(whole);
    m_holdsWhole = true;
    m_keptBits = {};
    std::vector<uint32_t>().swap(m_keptBeyond);
}

std::string PropertyJournal::TakeChanges() {
    std::string taken;
    taken.swap(m_changes);
    return taken;
}

void PropertyJournal::Clear() {
    if (m_holdsWhole) std::string().swap(m_changes);
    m_changes.clear();
    m_holdsWhole = false;
    m_keptBits = {};
    m_keptBeyond.clear();
}

size_t PropertyJournal::ByteSize() const {
    auto heap = [](const std::string& text) { return text.capacity() > 15 ? text.capacity() + 1 : 0; };
    return sizeof(*this) + heap(m_changes) + m_keptBeyond.capacity() * sizeof(uint32_t);
}
