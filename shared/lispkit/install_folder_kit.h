// Ties a module of the suite to its installation: the install folder, found from the
// file of the suite's loaded LISP-tool module (which the host loads from the Support
// folder under the install root), and loading another host application module once.
#pragma once

#include "base/platform_types.h"

// Size of the path buffers; the caller's root buffer must hold a path of this size.
constexpr int kKitPathSize = 2048;

// 1 and the install root in the buffer, or 0 after a numbered message on the command
// line. Any build of the tool module "ZRV_Corelink" that is loaded serves: 27, then 24,
// then 21.
int GetInstallRootKit(ACHAR* root);
// Loads the module of that base name (no extension) from the search path, the plain
// name first, then this build's "<name>27.arx", unless a build of it is loaded already.
// Silent in every case.
void LoadArxOnce(const ACHAR* baseName);
