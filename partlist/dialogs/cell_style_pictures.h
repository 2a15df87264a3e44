// The pictures of the empty-cell styles, shown by the table-structure and row-style
// dialogs: 298 a blank cell (style 0), 299 a diagonal rising to the right (1), 300 a
// diagonal falling to the right (2).
#pragma once

#include "base/platform_types.h"

enum CellStylePicture : unsigned {
    IDB_CELL_STYLE_BLANK = 298,
    IDB_CELL_STYLE_RISING = 299,
    IDB_CELL_STYLE_FALLING = 300,
};

// The bitmap of a style; any style but 1 and 2 shows the blank cell.
inline UINT CellStyleBitmap(int style) {
    return style == 1 ? IDB_CELL_STYLE_RISING : style == 2 ? IDB_CELL_STYLE_FALLING : IDB_CELL_STYLE_BLANK;
}
