// A fresh temporary folder for a test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "win/file_system.h"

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
