// The involute gear table's drawing: lines, cells, block, placement.
#include "cogsheet/involute/table_drawing.h"

#include <vector>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/parameter_table.h"
#include "cogsheet/involute/table_state.h"
#include "draftlib/entity_data_io.h"

namespace {

// Draws the table at the origin and then hands it over for placing. The origin is the top-right
// corner, so x runs negative to the left through value, code and name, and y runs negative
// downwards, one g_dOffSet per row. The deviation texts and rows are prepared first, then the grid
// is drawn, then the cells row by row; placing comes last because it gathers what has been drawn.
// A code found in the split symbol lines is drawn from its contents, and a null result from the
// search means plain text; the pointer refers into those lines, so they must stay unchanged while
// it is used.
const CString* SymbolContents(const CString& code, std::vector<CStringArray>& split) {
    for (const CStringArray& fields : split)
        if (fields.GetSize() >= 2 && fields[0] == code) return &fields[1];
    return nullptr;
}

}  // namespace

// Solves 2 × height + gap + 2 × clearance = row height for the height and caps the name height
// with it. A row of 7 gives (7 - 0.5) / 2 - 0.25 = 3, so a name height of 3.5 is reduced to 3. The
// row must be higher than 1 for a positive result.
double TwoLineNameHeight(double nameHeight, double rowHeight) {
    const double fits = (rowHeight - kTwoLineGap) / 2 - kTwoLineClearance;
    return nameHeight < fits ? nameHeight : fits;
}

CString DeviationTextForTable(CString text) { return PrepareDeviationText(text, L'+'); }

void DrawJkxclTable() {
    TableCells cells(g_jkxclLayout);
    std::vector<TableCells::Name> names;
    // The prepared texts are written back to the globals, so code that reads them later sees
    // "+0.2" where "0.2" was entered.
    for (CString* deviation : {&g_strSpcX, &g_strXpcX, &g_strSpcD, &g_strXpcD})
        *deviation = DeviationTextForTable(*deviation);

    std::vector<CStringArray> rows(g_arrParamRows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        // Short rows are padded to three fields because the code below indexes name, code and
        // value without checking.
        SplitByComma(g_arrParamRows[k], rows[k]);
        while (rows[k].GetSize() < 3) rows[k].Add(L"");
        for (int f = 0; f < 3; ++f)
            if (rows[k][f] == L"NULL") rows[k][f].Empty();
    }
    std::vector<CStringArray> symbols(g_arrSymbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) SplitByComma(g_arrSymbols[i], symbols[i]);

    // The mating gear's two rows share their name cell.
    int pair = -1;
    // Finds the first "齿数" row directly below a "配偶图号" row; pair is the index of the lower one and
    // stays -1 when there is none.
    for (size_t j = 1; j < rows.size() && pair < 0; ++j)
        if (rows[j - 1][1] == L"配偶图号" && rows[j][1] == L"齿数") pair = static_cast<int>(j);

    const double T = g_dW1 + g_dW2 + g_dW3, D = g_dOffSet;
    const double n = static_cast<double>(rows.size());
    // Draws the line above each row, so k = 0 is the top border, and the bottom border follows
    // separately. Above the lower mating row the line ends at the code column, which leaves the
    // name cell open across both rows.
    for (size_t k = 0; k < rows.size(); ++k)
        cells.Line(0, -static_cast<double>(k) * D, static_cast<int>(k) == pair ? -(g_dW3 + g_dW2) : -T,
             -static_cast<double>(k) * D);
    cells.Line(0, 0, 0, -n * D);
    cells.Line(-T, 0, -T, -n * D);
    cells.Line(0, -n * D, -T, -n * D);
    cells.Line(-g_dW3, 0, -g_dW3, -n * D);
    cells.Line(-(g_dW3 + g_dW2), 0, -(g_dW3 + g_dW2), -n * D);

    const CString& style = cells.Style();

    for (size_t k = 0; k < rows.size(); ++k) {
        CString name = rows[k][0];
        const CString code = rows[k][1], value = rows[k][2];
        const double y = -(static_cast<double>(k) + 0.5) * D;

        // Value: stacked deviations behind the base tangent length.
        const double valueWidth = cells.FittedWidth(value, g_dTxtH3, g_dW3 - 2);
        // The last letter of the name is a marker, not text: X selects the pinion's deviations, D
        // the gear's, and it is cut off before the name is drawn. A name without deviations must
        // therefore not end in either letter.
        const bool pinion = name.Right(1) == L"X", gear = name.Right(1) == L"D";
        if (pinion || gear) {
            CString contents;
            // In MTEXT codes, \A1 centres the line, \H0.6x shrinks what follows and \S stacks
            // upper^lower without a bar.
            contents.Format(L"\\A1;%s{\\H0.6x;\\S%s^%s;}", value, pinion ? g_strSpcX : g_strSpcD,
                            pinion ? g_strXpcX : g_strXpcD);
            cells.MText(cells.TextX(2, g_nAlign3), y, g_nAlign3, g_dTxtH2,
                  GetMTextWidth(g_dTxtH2, style, contents) + 20, contents);
            name = name.Left(name.GetLength() - 1);
        } else {
            cells.Text(value, g_dTxtH3, g_nAlign3, cells.TextX(2, g_nAlign3), y, valueWidth);
        }

        // Code: a symbol of symbol.dat as formatted text.
        const double codeWidth = cells.FittedWidth(code, g_dTxtH2, g_dW2 - 2);
        if (const CString* contents = SymbolContents(code, symbols))
            cells.MText(cells.TextX(1, g_nAlign2), y, g_nAlign2, g_dTxtH2, codeWidth, *contents);
        else
            cells.Text(code, g_dTxtH2, g_nAlign2, cells.TextX(1, g_nAlign2), y, codeWidth);

        // Name.
        const double nameX = cells.TextX(0, g_nAlign1);
        if (name == L"齿轮副中心距及其极限偏差") {
            const double height = TwoLineNameHeight(g_dTxtH1, D);
            const double width = cells.FittedWidth(L"齿轮副中心距", height, g_dW1 - 2);
            // Half the text height plus half the gap puts the facing edges of the two lines
            // kTwoLineGap apart. At height 3.5 the shift is 2.
            const double shift = height / 2 + kTwoLineGap / 2;
            cells.Text(L"齿轮副中心距", height, g_nAlign1, nameX, y + shift, width, false);
            cells.Text(L"及其极限偏差", height, g_nAlign1, nameX, y - shift, width, false);
        } else if (static_cast<int>(k) == pair) {
            // The lower row draws no name of its own. The last name drawn moves down half a row
            // instead, onto the boundary between the two rows.
            if (!names.empty()) {
                ads_name last = {names.back()[0], names.back()[1]};
                CGeoEntity_DataText record;
                if (ReadTextData(last, record) == RTNORM) {
                    record.alignPoint.y -= D / 2;
                    WriteTextData(last, record);
                }
            }
        } else {
            const double width = cells.FittedWidth(name, g_dTxtH1, g_dW1 - 2);
            // Only names that were really drawn are remembered, since the shared cell later edits
            // the last of them.
            if (cells.Text(name, g_dTxtH1, g_nAlign1, nameX, y, width)) names.push_back(cells.Last());
        }
    }

    cells.PlaceAsBlock(L"\n请点取插入点<回车退出>:");
}
