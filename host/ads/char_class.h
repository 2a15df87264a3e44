// Character classes of the C interface for wide characters: decimal digits and letters.
// Letters are those of Unicode (Latin, Greek, Cyrillic, CJK ideographs and the like), as
// the platform's wide-character classes have them; digits are '0'..'9' only, and digits of
// other scripts (fullwidth '１') are neither.
#pragma once

#include "base/platform_types.h"

HOST_API int acutIsDigit(int c);
HOST_API int acutIsAlpha(int c);
