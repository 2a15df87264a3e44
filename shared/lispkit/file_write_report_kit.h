// The one message for a file that could not be written (its old contents are kept): the
// path and the system's reason, on the command line.
#pragma once

#include <string>

void PrintFileNotWritten(const std::wstring& path);
