// Table rows made of block references whose attributes carry the row's values: one row
// inserted with its values.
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

}  // namespace curtainwall
