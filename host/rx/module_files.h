// Finding module files: a path (either separator) or a bare name searched for in a
// folder, ".arx" added when the name has no extension, names matched without regard to
// letter case as on the platform the modules were written for.
#pragma once

#include <string>
#include <vector>

// The full path of the existing module file, or "" when there is none.
std::wstring resolveModuleFile(const std::wstring& nameOrPath, const std::wstring& searchFolder);
// The *.arx files of a folder, full paths in name order.
std::vector<std::wstring> listModuleFiles(const std::wstring& folder);
// The last component of a path.
std::wstring moduleBaseName(const std::wstring& path);
// UTF-8 form of a path for the C library.
std::string modulePathToNative(const std::wstring& path);
bool sameTextIgnoringCase(const std::wstring& a, const std::wstring& b);
