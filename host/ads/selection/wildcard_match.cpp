// The platform's wildcard calls of the programming interface, over the shared matcher.
#include "ads/selection/wildcard_match.h"

#include "ads/resbuf.h"

int acutWcMatchEx(const ACHAR* string, const ACHAR* pattern, bool ignoreCase) {
    if (!string || !pattern) return RTERROR;
    return wildcardMatches(string, pattern, ignoreCase) ? RTNORM : RTERROR;
}

int acutWcMatch(const ACHAR* string, const ACHAR* pattern) { return acutWcMatchEx(string, pattern, false); }

int acedWcMatch(const ACHAR* string, const ACHAR* pattern) { return acutWcMatchEx(string, pattern, false); }
