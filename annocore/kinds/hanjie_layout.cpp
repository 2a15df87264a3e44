// The basic marks' room on the weld symbol's reference line and the measuring and drawing
// of the texts along it.
#include "annocore/kinds/hanjie_layout.h"

#include <algorithm>

#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "annocore/kinds/symbol_pen.h"

namespace {

// Width, height and base offset in symbol heights for codes 1 to 24; an offset below 0
// stands for half the width.
struct MarkRoom {
    double width, height, centre;
};
constexpr double kHalf = -1.0;
// Row order is the code order: code n is found at index n - 1.
constexpr MarkRoom kMarkRooms[24] = {
    {1.2, 0.7, kHalf},  {0.3, 1, kHalf},    {1, 0.8, kHalf},    {0.84, 1.1, kHalf}, {0.84, 1.1, kHalf},
    {0.325, 1.1, 0.25}, {1, 1, kHalf},      {0.5, 1, kHalf},    {1, 0.5, kHalf},    {1, 1, kHalf},
    {1, 0.7, kHalf},    {1, 1, kHalf},      {1.2, 1, kHalf},    {1.08, 0.7, kHalf}, {0.65, 0.75, 0.3},
    {1.3, 0.325, kHalf}, {1, 0.8, 0.35},    {1.1, 1, kHalf},    {0.65, 0.75, 0.3},  {1, 1, kHalf},
    {2, 1, kHalf},      {1, 0.5, kHalf},    {1, 0.8, kHalf},    {2, 0.8, kHalf},
};

double Width(const CString& text, AcDbObjectId style, double height, AcGeVector3d* offset = nullptr) {
    // An empty text is never measured, and the caller's offset keeps the value it had.
    if (text.IsEmpty()) return 0.0;
    AcGeVector3d measuredOffset;
    const double width = MeasureText(text, style, height, measuredOffset).x;
    if (offset) *offset = measuredOffset;
    return width;
}

}  // namespace

HanJieMarkLayout HanJieMarkRoom(int code, double symbolHeight) {
    // Code 0 gives zero width, so CalcHanJieLineLength can take the larger width of both sides
    // even when one has no mark.
    if (code < 1 || code > 24) return {};
    const MarkRoom& room = kMarkRooms[code - 1];
    const double width = room.width * symbolHeight;
    // At symbol height 4, code 6 gets width 1.3, height 4.4 and base offset 0.25 * 4 = 1; code 1
    // has the negative offset, so its width of 4.8 puts the base at 2.4.
    return {width, room.height * symbolHeight, room.centre < 0 ? width / 2 : room.centre * symbolHeight, true};
}

HanJieRowTexts MeasureHanJieRowTexts(const HanJieParam& p) {
    HanJieRowTexts t;
    // Resolved once and returned with the widths, so all six texts are measured in the same style.
    t.style = MarkerTextStyle(p.sTextStyle);
    const double height = p.dTxtHeight;
    t.d[0] = Width(p.sMarkD0, t.style, height, &t.dOffset[0]);
    t.d[1] = Width(p.sMarkD1, t.style, height, &t.dOffset[1]);
    t.g[0] = Width(p.sMarkG0, t.style, height);
    t.g[1] = Width(p.sMarkG1, t.style, height);
    t.h[0] = Width(p.sMarkH0, t.style, height);
    t.h[1] = Width(p.sMarkH1, t.style, height);
    return t;
}

// The height comes from the caller and need not be p.dTxtHeight. Colour and context text height
// are set before the text is drawn and are not put back here, so whatever is drawn next with this
// pen must set its own colour.
void DrawHanJieText(SymbolPen& pen, const HanJieParam& p, int alignment, const AcGePoint3d& position,
                    const CString& text, double height) {
    pen.SetColor(p.iTxtColor);
    pen.Context().textHeight = height;
    pen.Text(alignment, position, text, p.sTextStyle, height);
}
