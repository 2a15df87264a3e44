// The parts-list row's drawing through the drawing context: its cells side by side from
// the insertion point (texts placed by each cell's alignment code, a number prefix of
// the class, marks for empty cells), the lines between cells and the outline; and the
// cell text markup: leading blanks as an indent, "#<...#>" groups, "#/" stacked pairs,
// "\n" line breaks, and texts squeezed into their cell.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/table_row_cells.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "shared/draftlib/string_split.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
const AcGeVector3d kAlongX(1, 0, 0);

// The codes for which a leading indent moves the text to the right; for the others it only takes
// room away.
bool IsLeftCode(int code) { return code == 1 || code == 4 || code == 7; }

}  // namespace

void CZRVDimEntity::DrawTableRow(DimDrawContext& context) const {
    const TableRowParam& p = KindBlock<TableRowParam>();
    AcDbObjectId style;
    // A nonzero result counts as a failed lookup, and the row falls back to the style named
    // "standard".
    if (GetTextStyleId(p.sTextStyle, style) != 0) GetTextStyleId(L"standard", style);
    context.textStyleId = style;
    context.textHeight = p.dTextHeight;
    const double H = p.dRowHeight, h = p.dTextHeight;

    // A line colour outside 0..256 means the line is not drawn.
    auto line = [&context](int colour, const AcGePoint3d& a, const AcGePoint3d& b) {
        if (colour < 0 || colour > 256) return;
        context.colorIndex = static_cast<Adesk::Int16>(colour);
        context.DrawLine(a, b);
    };

    // The left edge of the current cell, bottom and top; both move right together as cells are
    // passed.
    AcGePoint3d lower = p.ptBase0, upper = p.ptBase3;
    const INT_PTR cells = p.saCellValue.GetSize();
    for (INT_PTR i = 0; i < cells && i < p.iColumns; ++i) {
        // The per-cell arrays may be shorter than the values: a missing show code counts as 1, a
        // missing width as 0, which skips the cell.
        const unsigned show = i < p.auCellShow.GetSize() ? p.auCellShow[i] : 1;
        const double w = i < p.adCellWidth.GetSize() ? p.adCellWidth[i] : 0.0;
        // Skipping happens before the step at the end of the loop, so a hidden cell takes no room
        // and draws no separator.
        if (show == 0 || w <= 0.0) continue;
        CString text = CellTextShown(p, i);

        if (CellHasValue(text)) {
            Across across;
            Upright upright;
            DecodeAlignment(i < p.auCellAlign.GetSize() ? p.auCellAlign[i] : 0, across, upright);
            // With w = 30, dTextOffset = 2 and dDrawingScale = 1, left text starts at 2 and right
            // text ends at 28, both with 27 of room; centred text sits at 15 with 28.
            double x = lower.x + p.dTextOffset, available = w - p.dTextOffset - p.dDrawingScale;
            int code = 4;
            if (across == Across::Centre) x = lower.x + w / 2, available = w - 2 * p.dDrawingScale, code = 3;
            else if (across == Across::Right) x = lower.x + w - p.dTextOffset, code = 5;

            // The break is the two characters backslash and n, not a newline character.
            if (text.Find(L"\\n") < 0) {
                const AcGePoint2d size = GetTextExtentsAnno(text, style, h);
                const double y = upright == Upright::Top      ? lower.y + H - p.dTextDist - size.y
                                 : upright == Upright::Bottom ? lower.y + p.dTextDist
                                                              : lower.y + (H - size.y) / 2;
                const AcGePoint3d at(x, y, lower.z);
                // Set again for each cell, because DrawTableRowCell can leave half the height in
                // the context after a stacked pair.
                context.textHeight = h;
                DrawTableRowCell(text, at, code, style, available, context);
                if (show == 10) {
                    // Moves from the text's insertion point to its middle: for a text 6 wide, 3 to
                    // the right with code 4, 3 to the left with code 5, none when centred.
                    const double shift = code == 4 ? size.x / 2 : code == 5 ? -size.x / 2 : 0.0;
                    context.colorIndex = static_cast<Adesk::Int16>(p.iTextColor);
                    context.DrawCircle(at + AcGeVector3d(shift, size.y / 2, 0), 0.4 * H, 0);
                }
            } else {
                // A break at either end gets a blank beside it, so that the piece there is a blank
                // and not an empty string.
                if (text.Left(2) == L"\\n") text = L" " + text;
                if (text.Right(2) == L"\\n") text += L" ";
                CStringArray lines;
                SplitStringBy(text, L"\\n", lines);
                const int n = static_cast<int>(lines.GetSize());
                // The n lines, the half-line gaps between them and one such gap above and below
                // fill the row exactly. For H = 7 and n = 2, lh is 2, gap 1 and T 5, so the line
                // centres lie at 5 and 2. For n of 2 or more the three vertical alignments
                // therefore give the same centres.
                const double lh = n >= 2 ? H / (1.5 * n + 0.5) : h;
                const double gap = n >= 2 ? lh / 2 : p.dTextDist;
                const double T = lh * n + gap * (n - 1);
                double centre = upright == Upright::Top      ? H - gap - lh / 2
                                : upright == Upright::Bottom ? gap + T - lh / 2
                                                             : H - ((H - T) / 2 + lh / 2);
                // The heights computed here are line centres, not lower edges, so codes 4, 3 and 5
                // give way to 1, 0 and 2 on the same horizontal side.
                const int middleCode = code == 4 ? 1 : code == 3 ? 0 : 2;
                for (int k = 0; k < n; ++k, centre -= lh + gap) {
                    context.textHeight = lh;
                    DrawTableRowCell(lines[k], AcGePoint3d(x, lower.y + centre, lower.z), middleCode, style, available,
                                     context);
                }
                context.textHeight = h;
            }
        } else if (show == 2) {
            // Show code 2 marks an empty cell with a dash at half height and takes precedence over
            // the diagonals of iFlagCell.
            line(p.iTextColor, lower + AcGeVector3d(p.dTextOffset, H / 2, 0),
                 lower + AcGeVector3d(w - p.dTextOffset, H / 2, 0));
        } else if (p.iFlagCell == 1) {
            line(p.iXLineColor, lower, upper + AcGeVector3d(w, 0, 0));
        } else if (p.iFlagCell == 2) {
            line(p.iXLineColor, lower + AcGeVector3d(w, 0, 0), upper);
        }

        // The last cell gets no separator; the outline closes the row there.
        if (i < cells - 1) {
            lower.x += w;
            upper.x += w;
            line(p.iVLineColor, lower, upper);
        }
    }

    line(p.iBorderColor, p.ptBase0, p.ptBase3);
    line(p.iBorderColor, p.ptBase1, p.ptBase2);
    // iFlagPos 1 gives the upper edge the border colour and 2 the lower edge; otherwise both are
    // drawn as inner horizontal lines.
    line(p.iFlagPos == 1 ? p.iBorderColor : p.iHLineColor, p.ptBase2, p.ptBase3);
    line(p.iFlagPos == 2 ? p.iBorderColor : p.iHLineColor, p.ptBase0, p.ptBase1);
    context.textHeight = h;
}

// Draws one cell text at the context's text height as the caller set it (the row's
// text height, or the line height of a text of several lines).
void CZRVDimEntity::DrawTableRowCell(CString text, AcGePoint3d position, int code, AcDbObjectId styleId,
                                     double available, DimDrawContext& context) const {
    const TableRowParam& p = KindBlock<TableRowParam>();
    // Leading blanks are stripped and counted, each worth half a text height of indent.
    int indent = 0;
    while (indent < text.GetLength() && iswspace(text[indent])) ++indent;
    text = text.Mid(indent);
    const double h = context.textHeight, q = h / 4, e = h / 2;
    context.colorIndex = static_cast<Adesk::Int16>(p.iTextColor);
    auto widthAt = [styleId](const CString& t, double height) { return GetTextExtentsAnno(t, styleId, height).x; };

    const int open = text.Find(L"#<");
    const int close = text.Find(L"#>");
    // Without a "#<" that comes before the first "#>", the whole text is drawn as it stands,
    // markers included.
    if (open < 0 || close <= open) {
        if (indent > 0 && IsLeftCode(code)) {
            position.x += h * indent / 2;
            available -= h * indent / 2;
        }
        const double width = widthAt(text, h);
        // The width passed is 0 when the text is narrower than its room, otherwise the room it
        // must be squeezed into.
        context.DrawText(code, position, kAlongX, text, available > width ? 0.0 : available, kNoBackground);
        return;
    }

    std::vector<CString> segments;
    CString rest = text;
    for (;;) {
        const int a = rest.Find(L"#<");
        const int b = a >= 0 ? rest.Find(L"#>", a + 2) : -1;
        // A group needs at least one character inside; "#<#>" ends the split and stays in the rest
        // as plain text. "M#<+1#/-1#>x" becomes "M", "+1#/-1" and "x". A text that starts with a
        // group gets an empty first segment.
        if (a < 0 || b < a + 3) break;
        segments.push_back(rest.Left(a));
        segments.push_back(rest.Mid(a + 2, b - a - 2));
        rest = rest.Mid(b + 2);
    }
    if (!rest.IsEmpty()) segments.push_back(rest);

    std::vector<double> widths;
    double total = 0.0;
    for (const CString& segment : segments) {
        const int bar = segment.Find(L"#/");
        // A stacked pair is as wide as its wider half at half height, plus q, which leaves q/2 on
        // each side.
        const double width = bar >= 0 ? std::max(widthAt(segment.Left(bar), e), widthAt(segment.Mid(bar + 2), e)) + q
                                      : widthAt(segment, h);
        widths.push_back(width);
        total += width;
    }
    if (indent > 0) available -= h * indent / 2;
    double f = 1.0;
    if (total > available) {
        // With total = 40 and available = 30, f is 0.75 and every segment shrinks alike; total
        // becomes 30 so that the alignment below uses the squeezed width.
        f = total > 0.0 ? available / total : 1.0;
        for (double& width : widths) width *= f;
        total = available;
    }
    const bool squeezed = std::abs(f - 1.0) >= 1e-6;
    AcGePoint3d start = position;
    // The segments are drawn left-aligned one after another, so centring and right alignment are
    // done by moving the common start.
    if (code == 3) start.x -= total / 2;
    else if (code == 5) start.x -= total;
    bool firstPlain = true;
    for (size_t k = 0; k < segments.size(); ++k) {
        const CString& segment = segments[k];
        const int bar = segment.Find(L"#/");
        if (bar >= 0) {
            context.textHeight = e;
            const CString top = segment.Left(bar), bottom = segment.Mid(bar + 2);
            // Takes the scaled side margins off again: with h = 4, a pair 6 wide and f = 0.5, the
            // width is 3, the margins take 0.5 and the halves get 2.5.
            const double fit = squeezed ? widths[k] - q * f : 0.0;
            if (!top.IsEmpty())
                context.DrawText(4, start + AcGeVector3d(q * f / 2, e + q / 2, 0), kAlongX, top, fit, kNoBackground);
            if (!bottom.IsEmpty())
                context.DrawText(4, start + AcGeVector3d(q * f / 2, 0, 0), kAlongX, bottom, fit, kNoBackground);
        } else {
            context.textHeight = h;
            // The indent is applied once, at the first plain segment, even an empty one, so a text
            // that opens with a group is still indented.
            if (firstPlain && indent > 0 && IsLeftCode(code)) start.x += h * indent / 2;
            firstPlain = false;
            if (!segment.IsEmpty())
                context.DrawText(4, start, kAlongX, segment, squeezed ? widths[k] : 0.0, kNoBackground);
        }
        // Advances by the scaled width for empty and drawn segments alike, which keeps the sum
        // equal to total.
        start.x += widths[k];
    }
}
