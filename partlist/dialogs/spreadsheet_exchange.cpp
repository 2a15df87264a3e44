// The workbook read into the import's exchange file.
#include "partlist/dialogs/spreadsheet_exchange.h"

#include <algorithm>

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
    size_t width = 0;
    for (const SheetRow& row : rows) width = std::max(width, row.size());
    for (const SheetRow& row : rows) {
        if (std::all_of(row.begin(), row.end(), [](const std::wstring& cell) { return cell.empty(); })) continue;
        CString line;
        for (size_t c = 0; c < width; ++c) {
            if (c > 0) line += L"|";
            if (c < row.size()) line += ExchangeCell(row[c]);
        }
        lines.Add(line);
    }
}

int ImportSpreadsheetToExchangeFile(const CString& folder, const CString& workbookPath) {
    const CString exchange = folder + L"\\" + kExcelImportFile;
    winDeleteFile(exchange.GetString());
    SheetRows rows;
    if (ReadFirstSheet(workbookPath.GetString(), rows) != SheetReadStatus::kRead) return RTERROR;
    CStringArray lines;
    SheetRowsToExchangeLines(rows, lines);
    winCreateDirectories(folder.GetString());
    return WriteTextFileLines(exchange, lines) == 1 ? RTNORM : RTERROR;
}
