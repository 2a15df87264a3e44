// Where the suite is installed: the folder of the loaded LISP-tool module (any of its
// builds), which is the suite's support folder, or the root folder above it.
#pragma once

#include "base/platform_types.h"

// The size of the caller's buffer for GetInstallRoot.
constexpr int kInstallRootBufferChars = 2048;

// Copies the tool module's folder into `root` (which holds kInstallRootBufferChars
// characters); with flag 1 a folder longer than 9 characters loses its last 8 (the
// "\support" part), which leaves the root folder. 1 on success, 0 when no build of the
// tool module is loaded (the buffer is then not to be used).
int GetInstallRoot(ACHAR* root, int flag);
