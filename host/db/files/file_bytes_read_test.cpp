// A file read in parts side by side gives its bytes as they are; what cannot be read so
// (no file, no regular file, an empty one) reads as nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "db/files/file_bytes_read.h"

namespace {

std::string patterned(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4093) % 251);
    return bytes;
}

TEST(FileBytes, ReadsEveryPartAsItIs) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("file-bytes-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // One part, and sizes that part into several with a short last part.
    for (size_t size : {size_t(1), size_t(5000), (size_t(9) << 20) + 3, (size_t(17) << 20) + 4097}) {
        SCOPED_TRACE(size);
        const std::string bytes = patterned(size);
        const std::filesystem::path file = folder / "bytes.bin";
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FileBytes read;
        ASSERT_TRUE(read.read(file.string()));
        EXPECT_TRUE(read.view() == bytes);
    }
    std::ofstream(folder / "empty.bin").close();
    for (const std::filesystem::path& none : {folder / "empty.bin", folder, folder / "missing.bin"}) {
        SCOPED_TRACE(none.string());
        FileBytes read;
        EXPECT_FALSE(read.read(none.string()));
        EXPECT_TRUE(read.view().empty());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
