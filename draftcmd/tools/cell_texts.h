// The values of a border table or typed table as TEXT entities in the cells of its cell
// layout: writers that replace each cell's old texts, fit the value into the cell and
// mark the new text, and readers that rebuild the value lines from the marked texts.
// Border tables (marker "qdn_tk_table_data") take a colour and an alignment per field
// from trev.cfg and draw the document code one character per sub-cell; typed tables
// (marker: their data application followed by "_data") are always centred.
#pragma once

#include <string>
#include <vector>

#include "draftcmd/tools/border_records.h"
#include "ge/point3d.h"

constexpr const wchar_t* kBorderTextMarkerApp = L"qdn_tk_table_data";
// The field whose value is drawn one character per equal sub-cell.
constexpr const wchar_t* kDocumentCodeField = L"文件编码";

// Draws the value lines (header first) into the layout's cells at the working drawing
// scale; `turned` gives texts a quarter turn clockwise for a turned border. 1, or RTNORM
// without drawing when the install root cannot be found.
int WriteBorderCellTexts(const std::vector<std::wstring>& lines, std::vector<CellField> layout, bool turned);
// The same for a typed table of the data application.
int WriteTypedCellTexts(const std::wstring& dataApp, const std::vector<std::wstring>& lines,
                        std::vector<CellField> layout, bool turned);
// Appends "name     value" per layout field, the value read from the marked text in the
// field's cell; `erase` erases every text taken. 1.
int ReadBorderCellTexts(std::vector<std::wstring>& lines, std::vector<CellField> layout, bool erase);
int ReadTypedCellTexts(const std::wstring& dataApp, std::vector<std::wstring>& lines,
                       const std::vector<CellField>& layout, bool erase);

// Draws one value into the rectangle from the corner, `width` by `height`: centred (or
// starting 5 per cent of the width from the left edge), at most `largest` wide at the
// text height; `turned` then turns it a quarter turn clockwise about the corner. An empty
// text draws nothing. 1.
int DrawCellText(const AcGePoint3d& corner, double width, double height, double largest, double textHeight,
                 const std::wstring& text, bool centred, bool turned);
// Sorts the points and the texts together by ascending x of the points.
void SortTextsByX(std::vector<AcGePoint3d>& points, std::vector<std::wstring>& texts);
