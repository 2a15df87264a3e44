// The annotation-parameter table's rows as texts: the settings form of a grid row (four
// fields, "NULL" for an empty one), the row list the table drawing reads (three fields,
// special rows renamed), OK's checks of the module and the table layout, and the contact
// pattern percentages of an accuracy grade. Fields are separated by commas with no escape,
// so a comma typed into a cell is kept as the full-width "，".
#pragma once

#include <optional>
#include <vector>

#include "cogsheet/controls/table_layout.h"
#include "cogsheet/involute/parameter_table.h"
#include "mfc/cstring.h"

// "%s,%s,%s,%s" of name, code, value and remark, each trimmed, an empty one as "NULL".
CString GridRowSetting(const TableRow& row);
// A settings text split at commas ("NULL" read as empty; three fields leave the remark
// empty); nothing for a damaged text of fewer than three fields.
std::optional<TableRow> GridRowFromSetting(const CString& text);

// The rows the table drawing reads: "%s,%s,%s" of name, code and value (trimmed, empty as
// "NULL"); "公法线长度" gets "X" (small gear) or "D" (large gear) appended; "配偶图号" and a
// "齿数" without remark become "配对齿轮" with their name as the code.
std::vector<CString> BuildParamRowList(const std::vector<TableRow>& rows);

// The message OK refuses with, or nothing when the module and the seven sizes of the
// layout (widths, row spacing, text heights; zero or less refused, in this order) pass.
std::optional<CString> OkRefusal(const CString& moduleText, const TableLayout& layout);

// Percent by height and by length of the contact pattern for the grade (5 to 10; 0 and
// 0 otherwise); a helical pair (helix angle not 0) with an overlap ratio above 0.8 has
// the lower heights.
struct ContactPattern {
    int byHeight = 0, byLength = 0;
};
ContactPattern GetContactPattern(int grade, double helixAngle, double overlapRatio);

// The module lists of the two series.
const std::vector<CString>& ModuleSeries(int radio);
