#include "ads/commands/unwritten_files.h"

#include <utility>

namespace {
std::vector<UnwrittenFile>& unwrittenFiles() {
    static std::vector<UnwrittenFile> files;
    return files;
}
}  // namespace

void hostNoteUnwrittenFile(std::wstring path, std::wstring reason) {
    unwrittenFiles().push_back({std::move(path), std::move(reason)});
}

std::vector<UnwrittenFile> hostTakeUnwrittenFiles() { return std::exchange(unwrittenFiles(), {}); }
