// The platform's wildcard calls: acutWcMatch and its relatives, over wildcardMatches
// (see win/wildcard_patterns.h for the pattern language).
#pragma once

#include "base/platform_types.h"
#include "win/wildcard_patterns.h"

// RTNORM when the string matches the pattern (letter case counts), RTERROR when not.
HOST_API int acutWcMatch(const ACHAR* string, const ACHAR* pattern);
// The same, letter case ignored when ignoreCase is true.
HOST_API int acutWcMatchEx(const ACHAR* string, const ACHAR* pattern, bool ignoreCase);
// The older name of acutWcMatch.
HOST_API int acedWcMatch(const ACHAR* string, const ACHAR* pattern);
