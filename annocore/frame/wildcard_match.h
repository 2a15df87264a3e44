// The pattern match of the drawing-conversion rules: "*" matches any run of characters
// (none included), "?" exactly one, every other character itself, case-sensitive; the
// pattern must match the whole name.
#pragma once

#include "mfc/cstring.h"

bool MatchWildcard(const CString& name, const CString& pattern);
