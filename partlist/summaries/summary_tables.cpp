// Reading the summary tables of a loaded summary file.
#include "partlist/summaries/summary_tables.h"

namespace {

// Goes down from Option to TableData one step at a time. When either is absent the vector comes
// back empty, so the callers' loops run zero times and need no check of their own.
std::vector<XMLNodePtr> TableElements(const CXMLFile& file) {
    XMLNodePtr option = file.FindChild(nullptr, L"Option");
    XMLNodePtr data = option ? file.FindChild(option, L"TableData") : nullptr;
    return data ? ElementChildren(file, data) : std::vector<XMLNodePtr>{};
}

// The three lists grow independently, so an index is shared between them only while every column
// carries all three attributes. With columns A and C complete and B lacking a Caption, columnNames
// has three entries but captions two, and captions[1] belongs to C.
void ReadColumns(const CXMLFile& file, XMLNodePtr columns, SummaryTable& table) {
    for (XMLNodePtr column : ElementChildren(file, columns)) {
        CStringArray names, values;
        file.GetAttributes(column, names, values);
        for (int a = 0; a < names.GetSize(); ++a) {
            if (names[a].CompareNoCase(L"ColumnName") == 0) table.columnNames.Add(values[a]);
            else if (names[a].CompareNoCase(L"Caption") == 0) table.captions.Add(values[a]);
            else if (names[a].CompareNoCase(L"DefaultValue") == 0) table.options.Add(values[a]);
        }
    }
}

}  // namespace

// DOM names such as #text and #comment begin with a hash, which an element name cannot. The empty
// test comes first so that name[0] is read only where a character exists.
bool IsElementNode(const CXMLFile& file, XMLNodePtr node) {
    const CString name = file.GetNodeName(node);
    return !name.IsEmpty() && name[0] != L'#';
}

std::vector<XMLNodePtr> ElementChildren(const CXMLFile& file, XMLNodePtr node) {
    std::vector<XMLNodePtr> children;
    const int count = file.GetChildCount(node);
    for (int i = 0; i < count; ++i) {
        XMLNodePtr child = file.GetChild(node, i);
        if (child && IsElementNode(file, child)) children.push_back(child);
    }
    return children;
}

void ListSummaryTables(const CXMLFile& file, CStringArray& names) {
    names.RemoveAll();
    for (XMLNodePtr table : TableElements(file)) {
        const CString name = file.GetAttribute(table, L"TableName");
        // Names are added without a duplicate check. Two that differ only in case are both listed,
        // yet ReadSummaryTable returns the first table for either.
        if (!name.IsEmpty()) names.Add(name);
    }
}

bool ReadSummaryTable(const CXMLFile& file, const CString& name, SummaryTable& table) {
    // Reset before the search, so nothing from an earlier read survives, whichever way the
    // function returns.
    table = SummaryTable{};
    for (XMLNodePtr element : TableElements(file)) {
        if (file.GetAttribute(element, L"TableName").CompareNoCase(name) != 0) continue;
        // The column and row sections are each optional: a matching table without them still
        // counts as found and leaves those lists empty.
        if (XMLNodePtr columns = file.FindChild(element, L"TableDataColumn")) ReadColumns(file, columns, table);
        if (XMLNodePtr rows = file.FindChild(element, L"TableDataRow")) {
            for (XMLNodePtr row : ElementChildren(file, rows)) {
                SummaryRow read;
                file.GetAttributes(row, read.names, read.values);
                table.rows.push_back(read);
            }
        }
        return true;
    }
    return false;
}
