// ITK_LSP: the drawing sheets of a ceramic housing, one file per line of the sheet list,
// each from its title-frame template with the block files of the housing placed by the
// sheet's kind, the title fields filled and the chosen requirements written. Also the
// emptying of a folder of its drawing files that the layer split uses.
#pragma once

#include <string>

int ITK_LSP();
// Deletes every file of the folder whose name ends in exactly "dwg".
void DeleteDwgFiles(const std::wstring& folder);
