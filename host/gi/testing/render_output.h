// Test helper: the folder the renderer's tests write their pictures to.
#pragma once

#include <cstdlib>
#include <filesystem>

// test-output/gi under the build's folder, or a folder in the temporary one; made if missing.
inline std::filesystem::path RenderTestOutputDir() {
    const char* bin = std::getenv("SUITE_BINARY_DIR");
    const std::filesystem::path dir =
        bin ? std::filesystem::path(bin) / "test-output" / "gi" : std::filesystem::temp_directory_path() / "gi-render";
    std::filesystem::create_directories(dir);
    return dir;
}
