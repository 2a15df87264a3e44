// OutputRoom: where a writer that formats in place puts its next bytes. The bytes go
// either into the caller's string, which grows as needed and holds exactly what was
// written after finish(), or into a part of a fixed size that goes to a drain (a file)
// whenever the next write does not fit. A writer asks for room, writes there and says
// where its bytes end (`room`, `wroteTo`).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/platform_types.h"

class HOST_API OutputRoom {
public:
    using Drain = std::function<void(std::string_view)>;

    // Appends to text, growing it by half of what it holds, at least by a few hundred
    // bytes and at most by largestGrowth at a time.
    OutputRoom(std::string& text, size_t largestGrowth);
    // Passes the bytes to drain in parts of about partSize bytes, made in buffer. A part is
    // the head of buffer; the drain may give buffer other contents (another buffer of
    // partSize bytes to fill while the part is written elsewhere).
    OutputRoom(std::string& buffer, Drain drain, size_t partSize);
    OutputRoom(const OutputRoom&) = delete;
    OutputRoom& operator=(const OutputRoom&) = delete;

    // Room for `bytes` more bytes: where they go.
    char* room(size_t bytes) { return static_cast<size_t>(m_end - m_at) >= bytes ? m_at : makeRoom(bytes); }
    // The bytes written into the room end at `end`.
    void wroteTo(char* end) { m_at = end; }
    bool drains() const { return static_cast<bool>(m_drain); }
    // Text mode: the bytes written so far (until the next write); what is held, reserved
    // for `bytes` more; everything written forgotten (the string's room kept).
    std::string_view written() const { return std::string_view(m_buffer.data(), used()); }
    void reserve(size_t bytes);
    void clear();
    // Trims the caller's string to what was written, or passes the rest to the drain.
    void finish();

private:
    char* makeRoom(size_t bytes);
    void useUpTo(size_t used, size_t size);
    size_t used() const;

    std::string& m_buffer;
    Drain m_drain;
    size_t m_largestGrowth = 0;
    // Where the next bytes go and the end of the room; none in text mode while the string
    // is exactly what was written.
    char* m_at = nullptr;
    char* m_end = nullptr;
};
