// Paths of the module's tests: files of the built install folder, and the folder the
// tests write their pictures into (build/cogsheet_pictures) for a look by eye.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "win/file_system.h"

// A file of the install folder in the platform's shape ('\' separators).
inline std::wstring InstalledFile(const std::string& relative) {
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    return winPathFromNative(std::string(install ? install : "") + "/" + relative);
}

inline std::filesystem::path PictureFolder() {
    const char* build = std::getenv("SUITE_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "cogsheet_pictures";
    std::filesystem::create_directories(folder);
    return folder;
}
