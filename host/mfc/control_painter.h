// The flat look of the stand-in's controls; see mfc/window_painter.h.
#pragma once

#include "mfc/window_painter.h"

#include <string>

// The text of a multi-line edit as it shows: each tab runs to the next of the edit's
// default tab stops, taken as every eight character cells of its line.
HOST_API std::wstring expandEditTabs(const std::wstring& text);
