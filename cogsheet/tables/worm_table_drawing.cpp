// The worm-gear table's lines and cells.
#include "cogsheet/tables/worm_table_drawing.h"

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/frame/table_cells.h"
#include "cogsheet/tables/worm_table_state.h"

namespace {

constexpr int kCentre = 1;

// A centred cell: a text wider than its column is given the absolute width W - 1, any other
// keeps width factor 1.
void Cell(TableCells& cells, const CString& text, double height, double x, double y, double column) {
    const double width = cells.MeasuredWidth(text, height);
    cells.Text(text, height, kCentre, x, y, width > column ? column - 1 : 0, false);
}

}  // namespace

void DrawWormTable() {
    const TableLayout& l = g_wormLayout;
    const int n = static_cast<int>(g_arrWormRows.size());
    if (n == 0) return;
    TableCells cells(l, L"Standard");
    const double T = l.w1 + l.w2 + l.w3, D = l.offSet;
    for (int i = 0; i <= n; ++i) cells.Line(0, -i * D, -T, -i * D);
    for (double x : {0.0, -l.w3, -(l.w3 + l.w2), -T}) cells.Line(x, 0, x, -n * D);
    for (int j = 0; j < n; ++j) {
        CStringArray parts;
        SplitByComma(g_arrWormRows[j], parts);
        while (parts.GetSize() < 3) parts.Add(L"");
        const double y = -(j + 0.5) * D;
        Cell(cells, parts[2], l.txtH3, -l.w3 / 2, y, l.w3);
        Cell(cells, parts[1], l.txtH2, -(l.w3 + l.w2 / 2), y, l.w2);
        Cell(cells, parts[0], l.txtH1, -(l.w3 + l.w2 + l.w1 / 2), y, l.w1);
    }
    cells.PlaceAsBlock(L"\n请点取插入点<回车退出>:", 1.0);
}
