// Which module a resource belongs to, named by the module's file (its canonical path):
// the file holding an address (a template's data, a class's code), or the file of a
// module handle (the null handle is the host program). Resources registered by the
// modules' static data are found this way even before the host has registered the
// module's handle, and two modules may use the same resource ids.
#pragma once

#include <string>

#include "base/platform_types.h"

HOST_API std::string moduleFileOfAddress(const void* address);
HOST_API std::string moduleFileOfHandle(HINSTANCE module);
