// Table rows made of block references whose attributes carry the row's values: one row
// inserted with its values, and the area tables of the panel commands (a header row and
// one row per panel type, 50 apart, dragged into place as one group).
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "mfc/cstring.h"

namespace curtainwall {

// INSERT of the block file at the point, both scales `scale`, rotation 0, the values
// answering the attribute prompts in order, then the integer when one is given. True when
// a new reference was made (it is then the drawing's last entity).
bool InsertBlockWithValues(const std::wstring& block, const ads_point at, const std::vector<CString>& values,
                           const int* trailingInteger = nullptr, double scale = 1.0);

// The area table: the header at the origin with its titles, each row 50 below the one
// before; the rows (not the header) followed by the integer 1 when `trailingOne`. Every
// block goes into one set that is then dragged into place from the origin.
void PlaceAreaTable(const std::wstring& block, const std::vector<CString>& titles,
                    const std::vector<std::vector<CString>>& rows, bool trailingOne);

}  // namespace curtainwall
