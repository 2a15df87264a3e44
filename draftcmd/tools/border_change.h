// Changing a border's tables without the record editor: arx_xgtk moves the title block and
// the three columns from an old border to a new one (the scale and sheet fields brought up
// to date for the new border); SetTKTextByTitle_Lsp writes a weight into the title block.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"

// The value lines drawn into the new border's cells of the table and stored there under
// the data application; nothing when the old border has no such layout or the lines hold
// no field. 1.
int TransferTitleData(const ads_name oldBorder, const ads_name newBorder, const wchar_t* tableApp,
                      const wchar_t* dataApp, bool orientation, const std::vector<std::wstring>& lines);
// One table read from the old border's cells (erased as read when `erase`), drawn into the
// new border's cells and stored there. 1.
int TransferBorderColumn(const ads_name oldBorder, const ads_name newBorder, const wchar_t* tableApp,
                         const wchar_t* dataApp, bool erase, bool orientation);

// LISP (old border, new border [erase switch]); RTNORM.
int arx_xgtk();
// LISP (border, text not used, weight text); RTNORM.
int SetTKTextByTitle_Lsp();
