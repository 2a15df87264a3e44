// AcHeapOperators: the host's allocator for database objects. Objects of classes
// derived from AcDbObject are allocated and freed through it however they are made
// (new, new (std::nothrow), or allocRawMem and placement new in a pseudo-constructor),
// so a module's object and the host's delete always agree.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include "base/platform_types.h"

class AcHeapOperators {
public:
    static void* allocRawMem(size_t size) { return std::malloc(size ? size : 1); }
    static void freeRawMem(void* p) { std::free(p); }

    void* operator new(size_t size) {
        if (void* p = allocRawMem(size)) return p;
        throw std::bad_alloc();
    }
    void* operator new[](size_t size) {
        if (void* p = allocRawMem(size)) return p;
        throw std::bad_alloc();
    }
    void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocRawMem(size); }
    void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocRawMem(size); }
    void* operator new(size_t, void* place) noexcept { return place; }
    void operator delete(void* p) noexcept { freeRawMem(p); }
    void operator delete[](void* p) noexcept { freeRawMem(p); }
    void operator delete(void* p, const std::nothrow_t&) noexcept { freeRawMem(p); }
    void operator delete[](void* p, const std::nothrow_t&) noexcept { freeRawMem(p); }
    void operator delete(void*, void*) noexcept {}
};
