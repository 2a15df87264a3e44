// The host's allocator over the C library's heap.
#include "ads/host_allocator.h"

#include <cstdlib>

void* acad_malloc(size_t size) { return std::malloc(size == 0 ? 1 : size); }

void acad_free(void* memory) { std::free(memory); }
