// The layout of a drawn parameter table (line and text colours, three column widths, row
// spacing, three text heights and three column alignments), kept per table in a section
// of the table settings file trev.cfg, and the rules of the table settings dialog.
#pragma once

#include "mfc/cstring.h"

struct TableLayout {
    int tableColor = 0;  // colour numbers: 0 by block, 1-255, 256 by layer
    int txtColor = 0;
    double w1 = 0, w2 = 0, w3 = 0;  // parameter name, symbol and value columns
    double offSet = 0;              // row spacing D
    double txtH1 = 0, txtH2 = 0, txtH3 = 0;
    int align1 = 0, align2 = 0, align3 = 0;  // 0 left, 1 centre, 2 right
};

// Which layout keys a table keeps and in which order it writes them: the colours, then
// the widths W1-W3, OffSet and the heights TxtH1-TxtH3, or the heights and OffSet before
// the widths; then, unless left out, the alignments. The worm-gear table keeps no
// alignments; the sprocket and worm-gear tables write the heights first.
struct TableLayoutKeys {
    bool alignments = true;
    bool heightsFirst = false;
};

// Reads the layout keys of the section; a missing or unreadable key keeps its value.
void ReadTableLayout(const CString& file, const CString& section, TableLayout& layout, TableLayoutKeys keys = {});
// Writes the layout keys ("%d" integers, "%.6f" reals).
void WriteTableLayout(const CString& file, const CString& section, const TableLayout& layout,
                      TableLayoutKeys keys = {});

// One step of a field's up-down control: +1 for a negative delta (the upper arrow), -1
// otherwise; a result of 0 or less becomes 1.
double StepLayoutValue(double value, int delta);
// The row spacing holds every text height (an equal height fits).
bool RowSpacingHoldsTextHeights(const TableLayout& layout);
