// A drawn steel part made into its part reference: the loose entities drawn after a mark
// become one anonymous block at the origin with the part's base point, second point, kind
// and type code; the loose originals are erased.
#pragma once

#include "ads/resbuf.h"

// False when nothing was drawn after the mark (or no block could be made).
bool MakeSteelPart(const ads_name mark, const ads_point at, const ads_point second, const wchar_t* typeCode,
                   const wchar_t* partKind, ads_name reference);
