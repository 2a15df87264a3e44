// Header-captioned and plain row tables held as chains of text lines.
#include "lispkit/row_tables_kit.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "lispkit/line_words_kit.h"

namespace {

std::wstring Word(const ACHAR* line, int n) {
    std::vector<ACHAR> word(std::wcslen(line) + 1);
    GetNthWord(line, n, word.data());
    return word.data();
}

bool IsTextRow(const resbuf* item) { return item && item->restype == RTSTR && item->resval.rstring; }

// The header word that the test picks, as the row word it labels (offset added); 0 after
// the alert when the header runs out.
int FindColumn(const ACHAR* header, int offset, const std::function<bool(const std::wstring&)>& matches) {
    for (int i = 1;; ++i) {
        std::wstring caption = Word(header, i);
        if (caption.empty()) {
            acedAlert(L"没有该栏数据.");
            return 0;
        }
        if (matches(caption)) return i + offset;
    }
}

int LookupInRows(const resbuf* table, int column, const std::function<bool(const ACHAR*)>& rowMatches, int& rowIndex,
                 ACHAR* output) {
    int position = 1;
    for (const resbuf* row = table->rbnext; IsTextRow(row); row = row->rbnext, ++position) {
        if (!rowMatches(row->resval.rstring)) continue;
        std::wcscpy(output, Word(row->resval.rstring, column).c_str());
        rowIndex = position;
        return 1;
    }
    return 0;
}

double WordValue(const ACHAR* line, int n) { return _wtof(Word(line, n).c_str()); }

const resbuf* FindKeyRow(double key, const resbuf* rows, int& rowIndex) {
    int position = 0;
    for (const resbuf* row = rows; IsTextRow(row); row = row->rbnext, ++position) {
        if (std::fabs(WordValue(row->resval.rstring, 1) - key) < 1e-4) {
            rowIndex = position;
            return row;
        }
    }
    return nullptr;
}

}  // namespace

int LookupByNumberColumn(double key, double column, const resbuf* table, int& rowIndex, ACHAR* output) {
    if (!IsTextRow(table)) return 0;
    int valueColumn = FindColumn(table->resval.rstring, 1, [column](const std::wstring& caption) {
        return std::fabs(_wtoi(caption.c_str()) - column) < 1e-4;
    });
    if (!valueColumn) return 0;
    return LookupInRows(
        table, valueColumn, [key](const ACHAR* row) { return std::fabs(WordValue(row, 1) - key) < 1e-4; }, rowIndex,
        output);
}

int LookupByRangeColumn(double value, const ACHAR* caption, const resbuf* table, int& rowIndex, ACHAR* output) {
    if (!IsTextRow(table) || !caption) return 0;
    int valueColumn = FindColumn(table->resval.rstring, 2, [caption](const std::wstring& word) {
        return _wcsicmp(word.c_str(), caption) == 0;
    });
    if (!valueColumn) return 0;
    return LookupInRows(
        table, valueColumn,
        [value](const ACHAR* row) { return WordValue(row, 1) < value && value <= WordValue(row, 2); }, rowIndex,
        output);
}

int LookupRowSecondWord(double key, const resbuf* rows, int& rowIndex, ACHAR** newText) {
    const resbuf* row = FindKeyRow(key, rows, rowIndex);
    if (!row) return 0;
    *newText = acutNewString(Word(row->resval.rstring, 2).c_str());
    return 1;
}

int LookupRowLine(double key, const resbuf* rows, int& rowIndex, ACHAR** newText) {
    const resbuf* row = FindKeyRow(key, rows, rowIndex);
    if (!row) return 0;
    *newText = acutNewString(row->resval.rstring);
    return 1;
}
