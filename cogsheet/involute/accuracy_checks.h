// The check of the 2008 accuracy page at OK: the face widths and the four deviation
// letters must not be empty (the widths are taken as typed; they need not be numbers).
#pragma once

#include <optional>

#include "mfc/cstring.h"

// The message of the first empty value of g_strWidth1, g_strWidth2, g_strUpDev1,
// g_strLowDev1, g_strUpDev2, g_strLowDev2 in this order; nothing when none is empty.
std::optional<CString> AccuracyRefusal2008();
