// The drawing kit of the module's parameter tables: lines and text cells of a three-column
// table made at the origin (its top-right corner) in the layout's colours, texts fitted into
// their cells, multiline texts for stacked values, and the placement of the finished table
// as an anonymous block at the drawing scale, dragged into place and exploded there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cogsheet/controls/table_layout.h"
#include "db/db.h"
#include "mfc/cstring.h"

// The width factor (group 41) of the drawing's text style of that name; 1 when none.
double GetTextStyleWidthFactor(const CString& style);
// The style's id; the current text style when the drawing has none of that name.
AcDbObjectId GetTextStyleIdCog(const CString& style);
// The width a multiline text of that height, style and contents takes, measured on one
// made in memory only.
double GetMTextWidth(double height, const CString& style, const CString& contents);

class TableCells {
public:
    using Name = std::array<int64_t, 2>;

    // Takes the text style from TEXTSTYLE ("standard" when empty).
    explicit TableCells(const TableLayout& layout);
    // Draws with the named text style.
    TableCells(const TableLayout& layout, const CString& style);

    const CString& Style() const { return m_style; }
    // The x of a column's text point (0 name, 1 code, 2 value) for an alignment
    // (0 left, 1 centre, 2 right): one unit inside the cell's edge, or its middle.
    double TextX(int column, int align) const;
    // The text's width at width factor 1 in the table's style; 0 for an empty text.
    double MeasuredWidth(const CString& text, double height) const;
    // The text's measured width at that height, capped at `limit`; 0 for an empty text.
    double FittedWidth(const CString& text, double height, double limit) const;

    void Line(double x1, double y1, double x2, double y2);
    // A middle-aligned TEXT of that absolute width in the text colour; a width factor of 1
    // or more then becomes the style's when `styleFactorToo`. False for an empty text.
    bool Text(const CString& text, double height, int align, double x, double y, double width,
              bool styleFactorToo = true);
    // A multiline text made with "_MTEXT" (justification ML, MC or MR by the alignment) in
    // the text colour.
    void MText(double x, double y, int align, double height, double width, const CString& contents);

    // The entity made last (only after something was made), and every entity made.
    const Name& Last() const { return m_made.back(); }
    const std::vector<Name>& Made() const { return m_made; }

    // Gathers everything made into a "*U" block inserted at the origin at the drawing scale,
    // erases the loose entities, drags the insert with the prompt and, when a point is
    // picked, moves it there and explodes it; otherwise the insert is erased.
    void PlaceAsBlock(const wchar_t* prompt);
    // The same at a given scale instead of the drawing scale.
    void PlaceAsBlock(const wchar_t* prompt, double scale);

private:
    const TableLayout& m_layout;
    CString m_style;
    double m_styleFactor = 1;
    std::vector<Name> m_made;
};
