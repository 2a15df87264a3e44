// The files the run's commands were to write and could not (a plot file, also one a
// module's command sent the plot for), each with the reason, in the order they failed.
// cadhost names each once the script has run and ends with the status of a file not
// written, as for a file of its own options.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

struct UnwrittenFile {
    std::wstring path;
    std::wstring reason;
};

HOST_API void hostNoteUnwrittenFile(std::wstring path, std::wstring reason);
// The files noted since the last call, which starts the list again.
HOST_API std::vector<UnwrittenFile> hostTakeUnwrittenFiles();
