// Looking into the dialog runtime from tests and the host program: a text rendering of a
// dialog's tiles and state, the rendering of the last dialog that closed, the files
// loaded, and a reset between tests.
//
// The rendering has one line per tile, indented two blanks per level:
//   kind [key="k"] [label="..."] [value="..."] [disabled] [focus] [highlighted]
//        [default] [cancel] [action]
// followed, for lists, by one line per item ("  0 item", "* 1 item" when selected) and,
// for images, by their size and one line per drawing call ("fill x,y wxh color c",
// "vector x1,y1 x2,y2 color c", "slide x,y wxh name").
#pragma once

#include <string>
#include <vector>

#include "dcl/tile_functions.h"

HOST_API std::wstring dclDialogText(ads_hdlg hdlg);
HOST_API std::wstring dclLastDialogText();
// Full paths of the loaded dialog files, by id (ids not loaded are left out).
HOST_API std::vector<std::wstring> dclLoadedFiles();
// Ends and drops every dialog and unloads every file.
HOST_API void dclReset();
