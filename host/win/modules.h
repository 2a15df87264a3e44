// Module handles of the OS stand-in: LoadLibraryW/FreeLibrary/GetProcAddress and the
// module-name calls over dlopen/dlsym, with a registry of the loaded modules (handle,
// full path, base name). Module files are ELF shared objects named "*.arx" (plug-ins)
// or "*.dll" (sibling libraries).
//
// Names are looked up as the platform does: without regard to case; a name without an
// extension gets ".dll" (a trailing '.' means "no extension"); a name with a folder is
// compared as a full path, a bare name by base name. A handle is the dlopen handle, so
// the host's module loader and LoadLibraryW agree on it.
//
// Paths given back to modules are in the platform's shape ('\' separators, see
// win/file_system.h): GetModuleFileNameW of a module in /opt/x/support gives
// "\\opt\\x\\support\\name.arx", which the file-system boundary maps back.
#pragma once

#include <string>

#include "base/platform_types.h"

// A generic function pointer; callers cast it to the export's real type.
using FARPROC = void (*)();

// Loads a module (or adds a reference to a loaded one). A bare name is searched for in
// the host program's folder, the folders added with winAddModuleSearchFolder, the
// folders of the loaded modules and the current folder, in that order. Fails with
// ERROR_MOD_NOT_FOUND (126) for a missing file.
HOST_API HMODULE LoadLibraryW(LPCWSTR fileName);
// Drops a reference taken by LoadLibraryW; the module is unloaded with the last one.
HOST_API BOOL FreeLibrary(HMODULE module);
HOST_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// NULL gives the host program. No reference is added.
HOST_API HMODULE GetModuleHandleW(LPCWSTR moduleName);
// NULL gives the host program's own path (/proc/self/exe). Returns the length copied;
// a buffer that is too small gets the truncated path with its NUL and the call returns
// the buffer size with ERROR_INSUFFICIENT_BUFFER.
HOST_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004
// With FROM_ADDRESS, moduleName is an address inside the module (how a module finds its
// own handle). References are not counted here: the flags PIN and UNCHANGED_REFCOUNT
// are accepted and change nothing.
HOST_API BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module);

#define LoadLibrary LoadLibraryW
#define GetModuleHandle GetModuleHandleW
#define GetModuleHandleEx GetModuleHandleExW
#define GetModuleFileName GetModuleFileNameW

// For the host's module loader: a module it opened itself with dlopen. Registration
// holds no dlopen reference; the loader closes the handle itself after unregistering.
// The path may be native or in the platform's shape.
HOST_API void winRegisterModule(HMODULE module, const std::wstring& path);
HOST_API void winUnregisterModule(HMODULE module);
// Calls handler with a module's handle when the module goes (its last reference is dropped
// or the loader unregisters it), before it is unmapped: for what the host keeps per module,
// such as its shared icons. Handlers stay for the life of the process.
HOST_API void winAddModuleUnloadHandler(void (*handler)(HMODULE module));
// A folder searched for bare module names (the install's support folder, say).
HOST_API void winAddModuleSearchFolder(const std::wstring& folder);
// The full native path of a registered module, or "" if the handle is unknown.
HOST_API std::string winModuleNativePath(HMODULE module);
