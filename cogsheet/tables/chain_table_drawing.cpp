// The sprocket table's lines and cells.
#include "cogsheet/tables/chain_table_drawing.h"

#include "cogsheet/frame/table_cells.h"
#include "cogsheet/tables/chain_table_state.h"

namespace {

// Rows 0 to 4 come from kChainRows; the tooth-form row is drawn by hand after the loop. A row
// added to the array therefore needs this count raised with it.
constexpr int kRows = 6;

struct ChainRow {
    const wchar_t* name;
    const wchar_t* code;
    // A pointer to member lets the constant table name a cell whose text is only read from
    // g_chainCells when the table is drawn.
    const CString ChainTableCells::*value;
    bool stacked;
};
constexpr ChainRow kChainRows[] = {
    {L"节距", L"P", &ChainTableCells::pitch, false},
    {L"滚子直径", L"d1", &ChainTableCells::rollerDiameter, false},
    {L"齿数", L"Z", &ChainTableCells::teeth, false},
    {L"量柱测量距", L"Mr", &ChainTableCells::mrStack, true},
    {L"量柱直径", L"dr", &ChainTableCells::drStack, true},
};

void Draw(TableCells& cells) {
    const TableLayout& l = g_chainLayout;
    // The origin is the top-right corner, so x and y run negative. With widths 30 and spacing 5
    // the inner verticals stand at -30 and -60, the left edge at -90 and the bottom at -30.
    const double T = l.w1 + l.w2 + l.w3, D = l.offSet;
    for (int i = 0; i <= kRows; ++i) cells.Line(0, -i * D, -T, -i * D);
    cells.Line(0, 0, 0, -kRows * D);
    // The code/value line stops above the last row, whose two cells are merged.
    cells.Line(-l.w3, 0, -l.w3, -(kRows - 1) * D);
    cells.Line(-(l.w3 + l.w2), 0, -(l.w3 + l.w2), -kRows * D);
    cells.Line(-T, 0, -T, -kRows * D);

    for (int j = 0; j < kRows - 1; ++j) {
        const ChainRow& row = kChainRows[j];
        const double y = -(0.5 + j) * D;
        cells.Text(row.name, l.txtH1, l.align1, cells.TextX(0, l.align1), y,
                   cells.FittedWidth(row.name, l.txtH1, l.w1 - 2));
        cells.Text(row.code, l.txtH2, l.align2, cells.TextX(1, l.align2), y,
                   cells.FittedWidth(row.code, l.txtH2, l.w2 - 2));
        const CString& value = g_chainCells.*row.value;
        if (value.IsEmpty()) continue;
        const double x = cells.TextX(2, l.align3);
        // Stacked values hold format codes that only multiline text interprets; plain text would
        // show them literally.
        if (row.stacked)
            cells.MText(x, y, l.align3, l.txtH3, GetMTextWidth(l.txtH2, cells.Style(), value) + 20, value);
        else
            cells.Text(value, l.txtH3, l.align3, x, y, cells.FittedWidth(value, l.txtH3, l.w3 - 2));
    }

    const double y = -(kRows - 0.5) * D;
    cells.Text(L"齿形", l.txtH1, l.align1, cells.TextX(0, l.align1), y, cells.FittedWidth(L"齿形", l.txtH1, l.w1 - 2));
    const double merged = l.w2 + l.w3;
    // The caption spans two columns, so its x is worked out here: for a merged width of 60 it is
    // -59, -30 or -1 for left, centre or right.
    const double x = l.align2 == 0 ? -(merged - 1) : l.align2 == 1 ? -merged / 2 : -1;
    cells.Text(kChainToothForm, l.txtH2, l.align2, x, y, cells.FittedWidth(kChainToothForm, l.txtH2, merged - 2));
}

}  // namespace

void DrawChainTable() {
    TableCells cells(g_chainLayout);
    Draw(cells);
    cells.PlaceAsBlock(L"\n请点取插入点<回车退出>:");
}
