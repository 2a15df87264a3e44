// Finding module files through the file-system boundary: a path (either separator) or
// a bare name searched for in a folder, ".arx" added when the name has no extension,
// names matched without regard to letter case as on the platform.
#pragma once

#include <string>
#include <vector>

// The native path of the existing module file, or "" when there is none.
std::wstring resolveModuleFile(const std::wstring& nameOrPath, const std::wstring& searchFolder);
// The *.arx files of a folder, native paths in name order.
std::vector<std::wstring> listModuleFiles(const std::wstring& folder);
// The name with ".arx" added when it has no extension.
std::wstring withModuleExtension(const std::wstring& name);
// The last component of a path.
std::wstring moduleBaseName(const std::wstring& path);
