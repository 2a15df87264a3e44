// The name mapping between title-block fields and parts-list fields (the file
// BorderTableRow.Dat of the user-data folder: lines "title field,row field") and the
// result texts built through it: pairs name=value joined by "|".
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

struct BorderMapping {
    CStringArray titleSides, rowSides;  // parallel, trimmed
};

// The full path of the mapping file.
CString BorderMappingPath();
// The mapping lines of the file, trimmed; a line whose first comma is missing or first
// is left out. No file: no mappings.
BorderMapping ReadBorderMapping(const CString& path);

// One field of a grid: its name and its value.
struct NamedValue {
    CString name, value;
};

// Title-block mode: for each field, the row side of the first line whose title side
// equals its name (without case) gives "row side=value".
CString TitleBlockResult(const BorderMapping& mapping, const std::vector<NamedValue>& fields);
// Detail-row mode: for each field, every line whose row side equals its name (without
// case) gives "title side=value", in file order.
CString DetailRowResult(const BorderMapping& mapping, const std::vector<NamedValue>& fields);

// The mapping dialog's two columns of a line: the text before and after the first comma
// when it stands at position 1 or later, untrimmed; any other line whole in the first.
void SplitMappingLine(const CString& line, CString& titleSide, CString& rowSide);
