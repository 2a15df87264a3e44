// A row's style read out of its block and written into it at the row's own scale.
#include "partlist/model/row_style.h"

#include <cmath>

#include "draftlib/number_format.h"

namespace {

// A negative colour only clears visible and leaves shown untouched, so a style that is read into
// again keeps the colour it had; colour 0 still counts as a visible line.
void TakeLine(int colour, int& shown, bool& visible) {
    visible = colour >= 0;
    if (visible) shown = colour;
}

}  // namespace

// The magnitude serves only the test, so a negative scale comes back unchanged. Returning 1 near
// zero keeps ReadRowStyle from dividing by it.
double RowStyleScale(double drawingScale) { return std::abs(drawingScale) < 1e-6 ? 1.0 : drawingScale; }

void ReadRowStyle(const TableRowParam& block, RowStyleValues& style) {
    // ApplyRowStyle takes its scale the same way, so lengths survive the round trip up to the
    // rounding: a height of 11 at scale 2 is read as 5.5 and written back as 11.
    const double scale = RowStyleScale(block.dDrawingScale);
    style.rowHeight = RoundToDecimals(block.dRowHeight / scale, 2);
    style.textHeight = RoundToDecimals(block.dTextHeight / scale, 2);
    style.bottom = RoundToDecimals(block.dTextDist / scale, 2);
    style.side = RoundToDecimals(block.dTextOffset / scale, 2);
    TakeLine(block.iHLineColor, style.hLineColor, style.showHLines);
    TakeLine(block.iVLineColor, style.vLineColor, style.showVLines);
    TakeLine(block.iBorderColor, style.frameColor, style.showFrame);
    style.textColor = block.iTextColor;
    style.diagonalColor = block.iXLineColor;
    style.cellMark = block.iFlagCell >= 0 && block.iFlagCell <= 2 ? block.iFlagCell : 0;
}

void ApplyRowStyle(const RowStyleValues& style, const CString* textStyle, TableRowParam& block) {
    const double scale = RowStyleScale(block.dDrawingScale);
    block.dRowHeight = style.rowHeight * scale;
    block.dTextHeight = style.textHeight * scale;
    block.dTextDist = style.bottom * scale;
    block.dTextOffset = style.side * scale;
    // The block holds no separate visibility flag, so -1 replaces the colour there; only the style
    // still remembers it.
    block.iHLineColor = style.showHLines ? style.hLineColor : -1;
    block.iVLineColor = style.showVLines ? style.vLineColor : -1;
    block.iBorderColor = style.showFrame ? style.frameColor : -1;
    block.iTextColor = style.textColor;
    block.iXLineColor = style.diagonalColor;
    if (textStyle) block.sTextStyle = *textStyle;
    block.iFlagCell = style.cellMark;
}
