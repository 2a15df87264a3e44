// Table cells for tables that the suite's LISP programs draw cell by cell: qdnmakelist
// draws a cell's frame and its text, qdnmakelist2 only the text. The text is centred in
// the cell and, when it is not narrower than allowed, squeezed horizontally to the
// allowed width while its height stays.
#pragma once

#include <string>

#include "ads/resbuf.h"

struct TableCellArguments {
    ads_point corner = {0, 0, 0};  // lower left
    double width = 0;
    double height = 0;
    double maxTextWidth = 0;
    double textHeight = 0;
    std::wstring text;
};

// Reads the eight arguments (corner, width, height, maximum text width, text height,
// text, two integers not used); 0 when they hold, else the number of the first bad one.
int ReadTableCellArguments(const resbuf* args, TableCellArguments& cell);
// The centre of the cell.
void TableCellCentre(const TableCellArguments& cell, ads_point centre);

// Writes the text with "._text" right-justified at the centre, makes it middle-justified
// there and, when it is not narrower than the maximum width, squeezes it to that width
// (its height stays, its width factor shrinks). The text is the drawing's last entity. 1.
int WriteCentredCellText(const ads_point centre, double textHeight, double maxTextWidth, const std::wstring& text);

// (qdnmakelist corner width height max-width text-height text n n) -> T, or nil after
// "\n<n>." and "\n制表失败.".
int qdnmakelist();
// (qdnmakelist2 ...): the same arguments; the text alone, in the current colour.
int qdnmakelist2();
