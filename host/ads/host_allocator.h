// The host's allocator: memory that the host hands to a module (the path of acedGetFileD,
// resbuf strings) and memory a module hands back to the host come from it and are freed
// with acad_free. It is the C library's heap, so free() may release it too.
#pragma once

#include <cstddef>

#include "base/platform_types.h"

HOST_API void* acad_malloc(size_t size);
HOST_API void acad_free(void* memory);
