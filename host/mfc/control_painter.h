// The flat look of the stand-in's controls; see mfc/window_painter.h.
#pragma once

#include "mfc/window_painter.h"
