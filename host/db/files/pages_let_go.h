// Giving the pages of a file's bytes back to the system while a drawing is made from
// them, so that a large file and its drawing are not held whole at once: the bytes up to
// a place are let go once nothing before it is read again (the reader goes through the
// file in order). Pages are let go in runs of a megabyte or more, for few system calls.
// The bytes let go read as zeros afterwards.
#pragma once

#include <cstddef>
#include <cstdint>

class PagesLetGo {
public:
    // enabled: the bytes from begin on are not needed once read (a file's text read
    // into a drawing); otherwise nothing is let go.
    PagesLetGo(const char* begin, bool enabled);

    // Nothing before p is read again.
    void readUpTo(const char* p);

private:
    bool m_enabled;
    uintptr_t m_page;
    uintptr_t m_from;  // the first byte not let go
};

// Gives the free pages of the heap back to the system. The DXF reader's worker threads
// leave their batches' buffers free in arenas of their own once the entities are read;
// the reader's thread allocates elsewhere and would never reuse them, so without this
// they stay resident for the drawing's life.
void GiveFreeHeapBack();
