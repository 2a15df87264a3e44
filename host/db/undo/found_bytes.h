// AcDbFoundBytes: the one buffer an undo notes in, for a redo, what each record it puts
// back puts back over (AcDbFiledState::putBackNotingFound). A record's bytes are written
// in place after begin(), in pages that are never copied whole (a page that has no room
// left takes only the record begun along into the next). When the redo is forgotten the
// pages are kept, emptied, for the next undo's notes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/platform_types.h"

class HOST_API AcDbFoundBytes {
public:
    // Where the bytes of a record lie.
    struct Place {
        uint32_t page = 0;
        uint32_t at = 0;
        uint32_t size = 0;
    };

    // Begins a record: the bytes written from now on are its own.
    void begin() { m_begun = m_used; }
    // The bytes of the record begun so far.
    size_t size() const { return m_used - m_begun; }
    // The place of `count` bytes more of the record, to be written.
    char* extend(size_t count) {
        if (m_room - m_used < count) nextPage(count);
        char* at = m_page + m_used;
        m_used += count;
        return at;
    }
    template <class T>
    void append(const T& value) {
        std::memcpy(extend(sizeof value), &value, sizeof value);
    }
    // Reads back a value append wrote at the front of bytes and steps past it; false,
    // nothing read, where bytes are too few.
    template <class T>
    static bool take(std::string_view& bytes, T& value) {
        if (bytes.size() < sizeof value) return false;
        std::memcpy(&value, bytes.data(), sizeof value);
        bytes.remove_prefix(sizeof value);
        return true;
    }
    // Drops the record's bytes past its first `size`.
    void truncate(size_t size) {
        if (size < this->size()) m_used = m_begun + size;
    }
    Place place() const {
        if (!m_page) return {};
        return {static_cast<uint32_t>(m_current), static_cast<uint32_t>(m_begun), static_cast<uint32_t>(m_used - m_begun)};
    }
    std::string_view view(const Place& place) const {
        if (place.size == 0) return {};
        return {m_pages[place.page].bytes.get() + place.at, place.size};
    }
    // Empties the buffer, keeping its pages.
    void clear();
    // The bytes written in all, and those the pages take.
    size_t written() const { return m_written + m_used; }
    size_t byteSize() const { return sizeof(*this) + m_pages.capacity() * sizeof(m_pages[0]) + m_taken; }

private:
    struct Page {
        std::unique_ptr<char[]> bytes;
        size_t room = 0;
    };
    void nextPage(size_t count);

    std::vector<Page> m_pages;
    size_t m_current = 0;  // the page written (of m_pages, while there is one)
    char* m_page = nullptr;
    size_t m_room = 0;     // the page's bytes
    size_t m_used = 0;     // those written
    size_t m_begun = 0;    // where the record begun starts
    size_t m_written = 0;  // the bytes of the pages before
    size_t m_taken = 0;    // the bytes of every page
};
