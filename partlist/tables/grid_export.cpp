// The exported columns of the parts-list editors' grid.
#include "partlist/tables/grid_export.h"

#include <string>
#include <unordered_set>

#include "win/case_fold.h"

namespace {

// The grid columns that are exported, in order.
template <class Visit>
void ForExportedColumns(const CGridCtrl& grid, Visit visit) {
    // With four columns this visits 0, 2 and 3. Delimited lines, titles and spreadsheet cells all
    // go through here, which keeps their columns aligned.
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (c != 1) visit(c);
}

std::wstring Trimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t\r\n");
    // Text of blanks alone must leave here, since substr throws when its start is npos.
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

}  // namespace

CString ExportedLine(const CGridCtrl& grid, int row, const CString& separator) {
    CString line;
    // A flag rather than a test for an empty line: when the first cell is empty its separator must
    // still be written, or the later cells would shift one field to the left.
    bool first = true;
    ForExportedColumns(grid, [&](int c) {
        if (!first) line += separator;
        first = false;
        CString cell = grid.GetItemText(row, c);
        // The CR LF pair is replaced first so that it yields one blank; taken singly, its two
        // characters would yield two.
        for (const wchar_t* breaker : {L"\r\n", L"\t", L"\r", L"\n"}) cell.Replace(breaker, L" ");
        line += cell;
    });
    return line;
}

SheetRows SpreadsheetRows(const CGridCtrl& grid) {
    SheetRows rows;
    SheetRow titles;
    ForExportedColumns(grid, [&](int c) { titles.push_back(c == 0 ? L"序号" : grid.GetItemText(0, c).GetString()); });
    rows.push_back(titles);
    // Starts at 1 because grid row 0 holds the titles, already pushed as the first sheet row.
    for (int r = 1; r < grid.GetRowCount(); ++r) {
        SheetRow cells;
        ForExportedColumns(grid, [&](int c) { cells.push_back(grid.GetItemText(r, c).GetString()); });
        rows.push_back(std::move(cells));
    }
    return rows;
}

bool SpreadsheetTitlesUsable(const SheetRow& titles) {
    std::unordered_set<std::wstring> seen;
    for (const std::wstring& title : titles) {
        if (Trimmed(title).empty()) return false;
        std::wstring folded = title;
        for (wchar_t& ch : folded) ch = winFoldCase(ch);
        // The insertion reports false when the folded title is already in the set, so "Name"
        // followed by "NAME" is refused.
        if (!seen.insert(folded).second) return false;
    }
    return true;
}
