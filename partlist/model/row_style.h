// The style of a parts-list row as the row-style dialog shows and writes it: the four
// lengths at scale 1, which lines show and in which colours, the text and diagonal
// colours and the empty-cell mark. The cells, number, class, table name and corners of a
// row are no part of it.
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "mfc/cstring.h"

struct RowStyleValues {
    double rowHeight = 0, textHeight = 0, bottom = 0, side = 0;
    bool showHLines = true, showVLines = true, showFrame = true;
    // A hidden kind of line keeps the colour shown before.
    int hLineColor = 0, vLineColor = 0, frameColor = 0;
    int textColor = 0, diagonalColor = 0;
    int cellMark = 0;
};

// The row's drawing scale, 1 when it is within 1e-6 of 0.
double RowStyleScale(double drawingScale);
// The row's style: lengths divided by its scale and rounded to 2 decimals, a negative
// line colour as that line hidden, an empty-cell style outside 0-2 as 0.
void ReadRowStyle(const TableRowParam& block, RowStyleValues& style);
// The style into the row at its own scale: hidden lines as -1; the text style only when
// one is given (non-null).
void ApplyRowStyle(const RowStyleValues& style, const CString* textStyle, TableRowParam& block);
