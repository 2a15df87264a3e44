// The kernel-object handle table of the OS stand-in: file mappings and processes are
// objects behind HANDLE values that CloseHandle releases.
#pragma once

#include <memory>

#include "base/platform_types.h"

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

class WinKernelObject {
public:
    virtual ~WinKernelObject() = default;
    // WAIT_OBJECT_0 once signalled, WAIT_TIMEOUT when not within the time; objects that
    // cannot be waited for give WAIT_FAILED.
    virtual DWORD wait(DWORD /*milliseconds*/) { return WAIT_FAILED; }
};

// A new handle for the object.
HOST_API HANDLE winAddHandle(std::shared_ptr<WinKernelObject> object);
// The object behind a handle; null for an unknown or closed one.
HOST_API std::shared_ptr<WinKernelObject> winHandleObject(HANDLE handle);

// FALSE with ERROR_INVALID_HANDLE for an unknown handle.
HOST_API BOOL CloseHandle(HANDLE handle);
HOST_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
