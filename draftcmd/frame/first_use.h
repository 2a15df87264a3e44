// The first use after an installation and the suite's listed add-on modules: ZRV_first_use
// greets the user once (userdef.dat marks the first use), arranges the toolbars, records
// the system name and merges the numbered menu and module-list files of the support folder.
#pragma once

#include <string>
#include <vector>

// Whether a line of ZervanoArx.dat may name a module: a bare name of letters, digits,
// "_" and "-".
bool IsBareModuleName(const std::wstring& line);
// The numbered files "<stem>NNNN.dat" (0000 to 9998) among the names, in number order.
std::vector<std::wstring> NumberedFiles(const std::vector<std::wstring>& names, const std::wstring& stem);

// Loads "<line>24.arx" from the support folder for every bare name of ZervanoArx.dat that
// has such a file.
void LoadListedModules();
// (ZRV_first_use); no value.
int ZRV_first_use();
