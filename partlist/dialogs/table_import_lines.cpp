// Routes, separators and line splitting of the table import.
#include "partlist/dialogs/table_import_lines.h"

#include "draftlib/path_text.h"
#include "draftlib/string_split.h"

// Settles how a file becomes cells: its extension picks the route, its first line suggests a
// separator for plain text, and each line is then split at the separator in force. The functions
// keep no state between calls.
ImportRoute ImportRouteOf(const CString& path) {
    const CString extension = GetFileExtension(path);
    if (extension.CompareNoCase(L"mxb") == 0) return ImportRoute::kPartsListFile;
    if (extension.CompareNoCase(L"xls") == 0 || extension.CompareNoCase(L"xlsx") == 0) return ImportRoute::kSpreadsheet;
    return ImportRoute::kText;
}

ImportSeparator GuessSeparator(const CString& firstLine) {
    // The comma wins over a TAB in the same line: "1,A" followed by a TAB and "2" gives kComma.
    if (firstLine.Find(L',') >= 0) return ImportSeparator::kComma;
    if (firstLine.Find(L'\t') < 0) return ImportSeparator::kBlank;
    return ImportSeparator::kTab;
}

void SplitImportLine(const CString& line, ImportSeparator separator, CStringArray& cells) {
    switch (separator) {
        case ImportSeparator::kComma: SplitString(line, L',', cells); break;
        case ImportSeparator::kTab: SplitString(line, L'\t', cells); break;
        case ImportSeparator::kBlank: SplitAtSpaces(line, cells); break;
        case ImportSeparator::kNone: cells.RemoveAll(); break;
    }
}
