// AcHeapOperators: the host's allocator for database objects. Objects of classes
// derived from AcDbObject are allocated and freed through it however they are made
// (new, new (std::nothrow), or allocRawMem and placement new in a pseudo-constructor),
// so a module's object and the host's delete always agree. The operators live in the
// host library, not inline in each caller: allocation and release are one pair there.
#pragma once

#include <cstddef>
#include <new>

#include "base/platform_types.h"

class HOST_API AcHeapOperators {
public:
    static void* allocRawMem(size_t size);
    static void freeRawMem(void* p);

    void* operator new(size_t size);
    void* operator new[](size_t size);
    void* operator new(size_t size, const std::nothrow_t&) noexcept;
    void* operator new[](size_t size, const std::nothrow_t&) noexcept;
    void* operator new(size_t, void* place) noexcept { return place; }
    void operator delete(void* p) noexcept;
    void operator delete[](void* p) noexcept;
    void operator delete(void* p, const std::nothrow_t&) noexcept;
    void operator delete[](void* p, const std::nothrow_t&) noexcept;
    void operator delete(void*, void*) noexcept {}
};
