// The host's workspaces: WSCURRENT set through the C interface (acedSetVar, SETVAR) must
// name a workspace the host has (compared without regard to case); anything else is
// refused with RTERROR and the current workspace stays. Tests can replace the list.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

// By default: "默认", "草图与注释", "三维基础", "三维建模" and "AutoCAD 经典".
HOST_API std::vector<std::wstring> hostKnownWorkspaces();
HOST_API void hostSetKnownWorkspaces(const std::vector<std::wstring>& names);
// Back to the default list.
HOST_API void hostResetKnownWorkspaces();
