// AcHeapOperators: every database object's memory comes from malloc here and goes back
// through free here, whichever operator the caller's new or delete expression chose.
#include "db/heap_operators.h"

#include <cstdlib>

void* AcHeapOperators::allocRawMem(size_t size) { return std::malloc(size ? size : 1); }
void AcHeapOperators::freeRawMem(void* p) { std::free(p); }

void* AcHeapOperators::operator new(size_t size) {
    if (void* p = allocRawMem(size)) return p;
    throw std::bad_alloc();
}
void* AcHeapOperators::operator new[](size_t size) {
    if (void* p = allocRawMem(size)) return p;
    throw std::bad_alloc();
}
void* AcHeapOperators::operator new(size_t size, const std::nothrow_t&) noexcept { return allocRawMem(size); }
void* AcHeapOperators::operator new[](size_t size, const std::nothrow_t&) noexcept { return allocRawMem(size); }
void AcHeapOperators::operator delete(void* p) noexcept { freeRawMem(p); }
void AcHeapOperators::operator delete[](void* p) noexcept { freeRawMem(p); }
void AcHeapOperators::operator delete(void* p, const std::nothrow_t&) noexcept { freeRawMem(p); }
void AcHeapOperators::operator delete[](void* p, const std::nothrow_t&) noexcept { freeRawMem(p); }
