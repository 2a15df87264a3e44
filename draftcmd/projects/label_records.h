// The records of the label list files and the parts-list count files: labels counted
// alike, attribute rows counted alike, titled rows, and the rows of a table drawn with
// texts. Plain data, no drawing access.
#pragma once

#include <vector>

#include "mfc/cstring.h"

namespace curtainwall {

// Adds a label record (seven values and a count, blank-separated) to the records kept:
// a kept record whose first seven fields equal the new one's (exactly) leaves its place
// and the new record follows at the end with that count + 1; else the new record is
// appended.
void MergeLabelCount(std::vector<CString>& records, const CString& record);

// Adds an attribute record (values and a count) to the records kept: walking them in
// order, a record with another number of fields ends the walk and the new record is
// appended; a record whose fields but the last equal the new one's is counted up in its
// place; past all records the new one is appended.
void MergeAttributeCount(std::vector<CString>& records, const CString& record);

// Each record behind its position from 1 and the separator.
std::vector<CString> NumberedLines(const std::vector<CString>& records, const CString& separator = L" ");

// The rows in reverse order, the first behind "序号" and the separator, the others
// behind their number from 1 and the separator.
std::vector<CString> TitledRows(const std::vector<CString>& rows, const CString& separator);

// A record from its second blank-separated field on, joined with one blank.
CString WithoutFirstField(const CString& record);

// A text of a drawn table: insertion point and value, in selection order.
struct TableText {
    double x, y;
    CString value;
};

// The row records of a table drawn with texts ("1" and the row's texts left to right,
// blank-separated), from the top row down: a row is every text whose insertion Y lies
// within half the row height of the row centre (ends included), the first row's record
// comes twice, an empty row ends the table. No record for a height of 0 or less.
std::vector<CString> TableRowRecords(const std::vector<TableText>& texts, double rowHeight);

}  // namespace curtainwall
