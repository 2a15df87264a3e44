// Writing all of a buffer to an open file descriptor, for the host's file writers.
#pragma once

#include <string_view>

// Writes every byte at the descriptor's position, again after an interrupted call: errno of
// the failure, 0 when all was written (a write that takes nothing counts as a full disk).
int winWriteAllToDescriptor(int fd, std::string_view bytes);
