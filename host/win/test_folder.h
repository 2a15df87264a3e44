// A fresh temporary folder for a test, removed with everything in it afterwards.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "win/file_system.h"

// Sets a native file's times of last write and access to a local calendar time; false
// when that fails.
inline bool setLocalWriteTime(const std::string& path, int year, int month, int day, int hour, int minute) {
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    const time_t when = std::mktime(&fields);
    struct timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The bytes of a native file ("" when it cannot be read).
inline std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many entries a native folder holds.
inline size_t entriesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

class TestFolder {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "winfs-XXXXXX").string();
        m_native = ::mkdtemp(pattern.data());
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_native, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& native() const { return m_native; }
    // The folder in the platform's path shape, with a relative path appended.
    std::wstring path(const std::wstring& relative = L"") const {
        std::wstring base = winPathFromNative(m_native);
        return relative.empty() ? base : base + L"\\" + relative;
    }

private:
    std::string m_native;
};
