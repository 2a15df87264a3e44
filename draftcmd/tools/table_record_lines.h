// The record lines a border table hands to the record editor: the header, then a name
// line and a value line per field of its cell layout, from the table's stored field data
// or, for a table without data, from the default values and the values derived from the
// border (scale, sheet size and count, the mark column's drawing code).
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TableRecordSources {
    std::vector<std::wstring> layoutFields;  // field names in layout order
    std::vector<std::wstring> fieldData;     // the table's stored lines (header first); empty: none
    std::vector<std::wstring> defaults;      // lines of the default-value file
    double scale = 1.0;                      // the working drawing scale
    std::wstring sheetCount;                 // "折算图幅"
    std::wstring sheetText;                  // "图幅"
    std::optional<std::wstring> markLine;    // "图号     <code>" of the mark column
};

std::vector<std::wstring> TableRecordLines(const TableRecordSources& sources);
