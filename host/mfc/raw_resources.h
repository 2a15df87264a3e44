// Resources of a type of the module's own ("IMAGE", "JPG", ...): FindResource finds the
// bytes of one, LoadResource and LockResource give them, SizeofResource their count. A
// resource of type T and number N is the file "<resource folder>/<t>/N" (the type in
// lower case, any extension) of the module's resource folder (mfc/gdi_objects.h); a
// named resource is the file of its name. Loaded bytes live as long as the process, as a
// module's resources do while it is loaded.
#pragma once

#include "base/platform_types.h"
#include "win/global_memory.h"

struct HostResourceInfo;
using HRSRC = HostResourceInfo*;

// Null when the module has no such resource.
HOST_API HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type);
HOST_API HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
HOST_API LPVOID LockResource(HGLOBAL data);
HOST_API DWORD SizeofResource(HINSTANCE module, HRSRC resource);
// Nothing to do: the bytes stay with the module.
inline BOOL FreeResource(HGLOBAL) { return FALSE; }
inline HRSRC FindResource(HINSTANCE module, LPCWSTR name, LPCWSTR type) { return FindResourceW(module, name, type); }
