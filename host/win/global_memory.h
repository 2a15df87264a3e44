// Global memory blocks of the platform (GlobalAlloc and friends), as the clipboard
// takes them. A handle is the block itself; locking gives its bytes and counts locks.
#pragma once

#include "base/platform_types.h"

using HGLOBAL = void*;

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// Blocks are always zero-filled. NULL for a size over 256 MiB.
HOST_API HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
HOST_API LPVOID GlobalLock(HGLOBAL block);
HOST_API BOOL GlobalUnlock(HGLOBAL block);
// NULL on success, the block itself for an unknown handle, as the platform answers.
HOST_API HGLOBAL GlobalFree(HGLOBAL block);
HOST_API size_t GlobalSize(HGLOBAL block);
