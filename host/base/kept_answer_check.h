// The verify mode of kept answers, for the host's kept state (the name index of a symbol
// table and its anonymous block numbers, kept by the table's rename stamp) and the
// modules' alike: with the environment variable SUITE_VERIFY_CACHES=1 a kept answer is
// also worked out afresh, and a difference stops the program at once with a message on
// standard error naming the kept state and both answers, then abort().
#pragma once

#include <string>

#include "base/platform_types.h"

// Whether SUITE_VERIFY_CACHES is "1": read at the first call and kept, as the symbol
// tables ask at every name lookup.
HOST_API bool hostCachesVerified();

// Reads SUITE_VERIFY_CACHES again, for a test that switches the mode in its own process.
HOST_API void hostRereadCachesVerified();

// Stops the program when the two descriptions differ, with
//   "SUITE_VERIFY_CACHES: <cache> answered <kept> where a full walk gives <walked>"
HOST_API void hostVerifyKeptAnswer(const char* cache, const std::wstring& kept, const std::wstring& walked);
