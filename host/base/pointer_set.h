// A set of pointers kept in one array (open addressing with linear probing): a few bytes
// a member and no allocation per member, for sets of very many members such as the live
// entries of every open drawing. Members are never null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PointerSet {
public:
    // False when p is a member already.
    bool insert(const void* p) {
        if ((m_used + 1) * 2 > m_slots.size()) rebuild(m_members + 1);
        size_t i = slotOf(key(p));
        size_t gone = kNone;
        for (; m_slots[i] != kEmpty; i = next(i)) {
            if (m_slots[i] == key(p)) return false;
            if (m_slots[i] == kGone && gone == kNone) gone = i;
        }
        if (gone != kNone) {
            i = gone;
        } else {
            ++m_used;
        }
        m_slots[i] = key(p);
        ++m_members;
        return true;
    }

    // False when p is no member.
    bool erase(const void* p) {
        const size_t i = find(p);
        if (i == kNone) return false;
        m_slots[i] = kGone;
        --m_members;
        // A set that has shrunk a lot gives its room back.
        if (m_slots.size() > kSmallest && m_members * 16 < m_slots.size()) rebuild(m_members);
        return true;
    }

    bool contains(const void* p) const { return p && find(p) != kNone; }
    size_t size() const { return m_members; }

    // Visits the members until visit returns true; returns whether one did. The set must
    // not change meanwhile.
    template <class Visit>
    bool any(Visit visit) const {
        for (const uintptr_t slot : m_slots)
            if (slot != kEmpty && slot != kGone && visit(reinterpret_cast<const void*>(slot))) return true;
        return false;
    }

private:
    // No member is 0 or 1: those mark a slot never used and a slot whose member went.
    static constexpr uintptr_t kEmpty = 0, kGone = 1;
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kSmallest = 64;

    static uintptr_t key(const void* p) { return reinterpret_cast<uintptr_t>(p); }
    size_t slotOf(uintptr_t k) const {
        // Fibonacci hashing of the address without its alignment bits.
        return static_cast<size_t>(((k >> 3) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    size_t next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    size_t find(const void* p) const {
        if (m_slots.empty()) return kNone;
        for (size_t i = slotOf(key(p)); m_slots[i] != kEmpty; i = next(i))
            if (m_slots[i] == key(p)) return i;
        return kNone;
    }

    // Room for members at most a quarter full, the members placed again, no gone slots.
    void rebuild(size_t members) {
        size_t size = kSmallest;
        unsigned bits = 6;
        while (size < members * 4) {
            size *= 2;
            ++bits;
        }
        std::vector<uintptr_t> old(size, kEmpty);
        old.swap(m_slots);
        m_shift = 64 - bits;
        m_used = 0;
        for (const uintptr_t slot : old) {
            if (slot == kEmpty || slot == kGone) continue;
            size_t i = slotOf(slot);
            while (m_slots[i] != kEmpty) i = next(i);
            m_slots[i] = slot;
            ++m_used;
        }
    }

    std::vector<uintptr_t> m_slots;
    unsigned m_shift = 64;
    size_t m_members = 0;
    size_t m_used = 0;  // slots holding a member or marked gone
};
