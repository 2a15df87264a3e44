// The two file-system questions the file search asks, kept apart so that they follow the
// host's file-system boundary: does a file exist under a platform path (letter case
// ignored, '\' or '/' separators), and what is a native path in the platform's shape.
#pragma once

#include <optional>
#include <string>

// The existing regular file the path names, in the platform's shape; nullopt otherwise.
std::optional<std::wstring> findExistingFileNoCase(const std::wstring& platformPath);
std::wstring platformPathFromNative(const std::string& nativePath);
