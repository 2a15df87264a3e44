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
// The order in which the host loads the modules of a folder: the suite's LISP-tool
// module first (any of its builds: the other modules find the install folder from its
// file), then the annotation module, then the parts-list module (which finds the
// annotation module's entity class by name), then every other module in the given order.
// Names are compared without regard to case.
std::vector<std::wstring> orderModulesForLoading(const std::vector<std::wstring>& paths);
// The name with ".arx" added when it has no extension.
std::wstring withModuleExtension(const std::wstring& name);
// The last component of a path.
std::wstring moduleBaseName(const std::wstring& path);
