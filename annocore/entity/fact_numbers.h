// FactNumbers: the numbers the annotation index keeps of a balloon or row, in the order
// they were read. A row has one and a balloon mostly one or two, so the first few lie in
// the value itself and only a longer run takes room of its own: the index keeps facts of
// every balloon and row, twice for those a step changed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

class FactNumbers {
public:
    FactNumbers() = default;
    FactNumbers(const FactNumbers& other) { *this = other; }
    FactNumbers& operator=(const FactNumbers& other) {
        if (this == &other) return *this;
        clear();
        for (int number : other) push_back(number);
        return *this;
    }

    void clear() { m_size = 0; }
    void push_back(int number) {
        if (m_size == capacity()) grow();
        data()[m_size++] = number;
    }

    const int* begin() const { return data(); }
    const int* end() const { return data() + m_size; }
    int front() const { return data()[0]; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    bool operator==(const FactNumbers& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    static constexpr uint32_t kInline = 3;

    uint32_t capacity() const { return m_more ? m_moreCapacity : kInline; }
    int* data() { return m_more ? m_more.get() : m_inline; }
    const int* data() const { return m_more ? m_more.get() : m_inline; }
    void grow() {
        const uint32_t wider = capacity() * 2;
        std::unique_ptr<int[]> more(new int[wider]);
        std::copy(begin(), end(), more.get());
        m_more = std::move(more);
        m_moreCapacity = wider;
    }

    int m_inline[kInline] = {};
    uint32_t m_size = 0;
    uint32_t m_moreCapacity = 0;
    std::unique_ptr<int[]> m_more;
};
