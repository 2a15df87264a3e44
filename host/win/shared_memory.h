// Named shared memory of the OS stand-in: sections backed by the paging file
// (CreateFileMappingW with INVALID_HANDLE_VALUE) live in one process-wide table of named
// blocks, so that a section one module creates is the one another module opens by name.
// A section lives while a handle to it or a view of it remains, as on the platform.
// Names are compared exactly (the platform's object names are case-sensitive).
#pragma once

#include "base/platform_types.h"
#include "win/kernel_objects.h"

#define PAGE_READONLY 0x02
#define PAGE_READWRITE 0x04
#define FILE_MAP_WRITE 0x0002
#define FILE_MAP_READ 0x0004
#define FILE_MAP_ALL_ACCESS 0x000F001F

// Only paging-file sections (file == INVALID_HANDLE_VALUE). An existing section of the
// name is opened instead, with ERROR_ALREADY_EXISTS as last error (its size stays).
// Null on failure (a size of 0, or a file handle).
HOST_API HANDLE CreateFileMappingW(HANDLE file, void* security, DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                                   LPCWSTR name);
// Null with ERROR_FILE_NOT_FOUND when no section has the name.
HOST_API HANDLE OpenFileMappingW(DWORD access, BOOL inherit, LPCWSTR name);
// The section's memory from offset on (bytes 0: to its end); null on failure.
HOST_API LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t bytes);
HOST_API BOOL UnmapViewOfFile(const void* view);

#define CreateFileMapping CreateFileMappingW
#define OpenFileMapping OpenFileMappingW
