// The summary tables of a summary file, as the summary table dialog reads them: the
// table elements under Option/TableData (element names found without regard to case,
// the first match counting), each with its TableName, its column definitions (the
// ColumnName, Caption and DefaultValue attributes gathered attribute by attribute) and
// its rows (the attributes of each row element).
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "widgets/xml_file.h"

struct SummaryRow {
    CStringArray names;
    CStringArray values;
};

struct SummaryTable {
    CStringArray columnNames;
    CStringArray captions;
    CStringArray options;
    std::vector<SummaryRow> rows;
};

// Whether the node is an element (not a text or a comment).
bool IsElementNode(const CXMLFile& file, XMLNodePtr node);
// The element children of the node, in document order.
std::vector<XMLNodePtr> ElementChildren(const CXMLFile& file, XMLNodePtr node);
// The non-empty TableName of every table element of the loaded file, in document order.
void ListSummaryTables(const CXMLFile& file, CStringArray& names);
// The first table whose TableName equals the name without regard to case; false when
// there is none (the table then left empty).
bool ReadSummaryTable(const CXMLFile& file, const CString& name, SummaryTable& table);
