// What the table-structure dialog shows of one table definition, as plain values: the row
// sizes, colours, text styles, empty-cell style and one line of texts per column (title,
// width as typed, the two alignment texts, field and show text). Filling it from a
// definition or its ".tbl" file, writing it to a file and making a definition of it, and
// the checks the dialog makes before it saves, are here; the dialog moves these values
// in and out of its controls.
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "partlist/model/table_define.h"

// The alignment code of a column as the two texts of the grid, and back. A text left
// empty leaves its cell as it was.
struct AlignmentTexts {
    CString horizontal;  // 左对齐, 居中, 右对齐
    CString vertical;    // 上对齐, 居中, 下对齐
};
AlignmentTexts AlignmentTextsOfCode(const CString& code);
int AlignmentCodeOfTexts(const CString& horizontal, const CString& vertical);
// A drawn cell's alignment code as the two texts: above 9 by its decimal digits (the
// second 0 左对齐, 1 居中, else 右对齐; the first 1 上对齐, 2 下对齐, else 居中), up to 9 as
// 1 居中, 2 右对齐, else 左对齐, vertically 居中.
AlignmentTexts AlignmentTextsOfCellCode(int code);
// 1 "显示", 2 "---", anything else "不显示"; back: an unknown or empty text gives 0.
CString ShowTextOfCode(int code);
int ShowCodeOfText(const CString& text);

struct TableStructColumn {
    CString title, width, horizontal, vertical, field, show;
};

struct TableStructForm {
    double rowHeight = 0, textHeight = 0, bottom = 0, side = 0;
    // A line colour outside 0-256 hides the lines and leaves the colour shown as it was.
    int hLineColor = 0, vLineColor = 0, frameColor = 0;
    bool showHLines = true, showVLines = true, showFrame = true;
    int textColor = 0, titleTextColor = 0, diagonalColor = 0;
    CString textStyle, titleTextStyle;
    bool showClassName = false;
    int cellStyle = 0;
    std::vector<TableStructColumn> columns;
};

// The definition into the form (a loaded definition, as the drawing or the file has it);
// widths as "%.8f" with trailing zeros cut.
void FillFormFromDefine(CKVDoRevTableDefine& define, TableStructForm& form);
// The table's file into the form: its columns replaced (emptied when the file is missing,
// which leaves everything else as it was); widths as the file writes them. The standard
// file is written first when it is missing. False when there was no file to read.
bool FillFormFromTableFile(const CString& tableName, TableStructForm& form);
// Every key but Scale into the file, columns as typed ("NULL" for an empty title or
// field); keys left from a longer column list stay.
void WriteFormToTableFile(const TableStructForm& form, const CString& path);
// A fresh definition filled from the form under the name: the widths are the numbers the width texts
// begin with (0 when none), hidden lines are stored as -1.
void MakeDefineFromForm(const TableStructForm& form, const CString& tableName, CKVDoRevTableDefine& define);

// The first fault that stops a save, as the message box's text and its caption (empty
// caption: the dialog's own); an empty text when the columns may be saved. With
// `forFile` (the save of the file alone) titles holding a character a file would refuse
// are faults too; titles holding "|", "{" or "}", which would break the stored cells,
// always are.
struct FormFault {
    CString text;
    CString caption;
};
FormFault CheckFormColumns(const TableStructForm& form, bool forFile);

// Why a typed name cannot become a new table (the warning's text), empty when it can.
// `listed` are the names of the dialog's list.
CString CheckNewTableName(const CString& name, const CStringArray& listed);
// Why a table cannot be deleted, empty when it can; index 0 is the standard table.
CString CheckTableDeletion(int index, const CString& name, const CStringArray& usedTables);

// The two global settings of [DimDoRev] in ZRVKavel.ini the dialog shows: the decimals of
// total weights (2 when missing or outside 0-8) and whether balloons and parts lists
// ignore the drawing frame (only when the key reads 1).
struct TableGlobalSettings {
    int weightDecimals = 2;
    bool ignoreBorder = false;
};
TableGlobalSettings ReadTableGlobalSettings();
void WriteTableGlobalSettings(const TableGlobalSettings& settings);
