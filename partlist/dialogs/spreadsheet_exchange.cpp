// The workbook read into the import's exchange file.
#include "partlist/dialogs/spreadsheet_exchange.h"

#include <algorithm>
#include <vector>

#include "ads/resbuf.h"
#include "draftlib/text_file_lines.h"
#include "spreadsheet/sheet_reader.h"
#include "win/file_system.h"

namespace {

CString ExchangeCell(const std::wstring& text) {
    std::wstring cell = text;
    for (wchar_t& ch : cell)
        if (ch == L'|' || ch == L'\t' || ch == L'\r' || ch == L'\n') ch = L' ';
    return CString(cell.c_str());
}

}  // namespace

void SheetRowsToExchangeLines(const SheetRows& rows, CStringArray& lines) {
    lines.RemoveAll();
    // The columns that hold a text in some row, in order, and the place of each in a line.
    std::vector<size_t> used;
    for (const SheetRow& row : rows)
        for (const SheetCell& cell : row.cells()) used.push_back(cell.column);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (const SheetRow& row : rows) {
        if (row.cells().empty()) continue;
        CString line;
        size_t place = 0;
        for (const SheetCell& cell : row.cells()) {
            const size_t wanted = static_cast<size_t>(std::lower_bound(used.begin(), used.end(), cell.column) - used.begin());
            for (; place < wanted; ++place) line += L"|";
            line += ExchangeCell(*cell.text);
        }
        for (; place + 1 < used.size(); ++place) line += L"|";
        lines.Add(line);
    }
}

int ImportSpreadsheetToExchangeFile(const CString& folder, const CString& workbookPath, SheetReadStatus* read) {
    const CString exchange = folder + L"\\" + kExcelImportFile;
    winDeleteFile(exchange.GetString());
    SheetRows rows;
    const SheetReadStatus status = ReadFirstSheet(workbookPath.GetString(), rows);
    if (read) *read = status;
    if (status != SheetReadStatus::kRead) return RTERROR;
    CStringArray lines;
    SheetRowsToExchangeLines(rows, lines);
    winCreateDirectories(folder.GetString());
    return WriteTextFileLines(exchange, lines) == 1 ? RTNORM : RTERROR;
}
