// The filled triangle that arrow buttons of controls and scroll bars show.
#pragma once

#include "mfc/cdc.h"

enum class ArrowPointing { Up, Down, Left, Right };

// The triangle, 8 pixels across and 4 deep, centred in the box.
void paintArrowGlyph(CDC& dc, const CRect& box, ArrowPointing pointing, COLORREF colour);
