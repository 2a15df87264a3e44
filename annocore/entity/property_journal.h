// PropertyJournal: what a property list held before the writes of one undo step, kept as
// the writes come instead of the whole list filed before them. The first write of a node
// keeps the node's value from before (position and packed value, as PackChangesBack
// writes them: property_list_bytes.h); later writes of the node keep nothing. The list
// as it was is then the present list with those values put back. A change of the list's
// shape (nodes added or removed, or a node of a type that is not packed written) keeps the
// list as it was packed whole instead, and the journal keeps nothing more.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PropertyNodes;

class PropertyJournal {
public:
    // Before node `position` of the list is written.
    void KeepNode(const PropertyNodes& list, size_t position);
    // Before nodes of the list are added or removed.
    void KeepWhole(const PropertyNodes& list);
    // The list before as a whole (KeepWhole ran), else as the values kept.
    bool HoldsWhole() const { return m_holdsWhole; }
    const std::string& Whole() const { return m_changes; }
    const std::string& Changes() const { return m_changes; }
    // The values kept, taken out of the journal (which keeps none after).
    std::string TakeChanges();
    // Nothing kept: the list is what it was when the journal began.
    void Clear();
    size_t ByteSize() const;

private:
    bool Kept(size_t position);

    // The values kept, or the list packed whole once it holds the whole.
    std::string m_changes;
    bool m_holdsWhole = false;
    // The positions kept, a bit each for the first 256 (lists hold about 120 nodes).
    std::array<uint64_t, 4> m_keptBits{};
    std::vector<uint32_t> m_keptBeyond;
};
