// The parts-list editors' files: export of the grid as a parts-list file, a delimited
// text file or a spreadsheet (button 264), import of such files merged into the grid
// (button 273), and the editor's fill of the current line from another drawing's title
// block (menu 32805). None of them sets the modified flag, and none writes the drawing.
#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>

#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "mfc/file_dialog.h"
#include "partlist/dialogs/table_export_dialog.h"
#include "partlist/dialogs/table_import_dialog.h"
#include "partlist/extraction/border_table_row_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/tables/grid_export.h"
#include "partlist/tables/parts_list_editor.h"
#include "spreadsheet/sheet_writer.h"
#include "win/case_fold.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

constexpr DWORD kSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
constexpr const wchar_t* kSpreadsheetTitle = L"保存为Excel文档";

std::wstring Folded(CString text) {
    text.Trim();
    std::wstring folded = text.GetString();
    for (wchar_t& ch : folded) ch = winFoldCase(ch);
    return folded;
}

// The folder of a file the user named, with either separator.
CString FolderOfFile(const CString& path) {
    const int at = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return at < 0 ? CString() : path.Left(at);
}

// Why the file could not be written: a folder that does not exist, else the system's
// reason of the failed write (a read-only file, a full disk).
std::wstring WriteFailureReason(const CString& path) {
    const CString folder = FolderOfFile(path);
    if (!folder.IsEmpty() && !winIsDirectory(folder.GetString())) return L"文件夹不存在";
    const std::wstring reason = winLastSystemErrorText();
    return reason.empty() ? L"无法写入" : reason;
}

}  // namespace

// ---- export

void CDLGXHTableDetail::OnExport() {
    CDLGTableExport options(this);
    if (options.DoModal() != IDOK) return;
    if (options.m_text) {
        ExportDelimited(false, options.m_separator);
    } else if (options.m_mxb) {
        ExportDelimited(true, L"\t");
    } else if (options.m_excel) {
        ExportSpreadsheet(IsCommon() ? CString() : WriteSpreadsheetHandOver());
    }
}

void CDLGXHTableDetail::ExportDelimited(bool partsListFile, const CString& separator) {
    const wchar_t* title = partsListFile ? L"保存明细表文件" : L"保存为文本文件";
    CFileDialog save(FALSE, partsListFile ? L"mxb" : L"txt", nullptr, kSaveFlags,
                     partsListFile ? L"明细表文件 (*.mxb) |*.mxb||" : L"文本文档 (*.txt) |*.txt||", this);
    if (save.DoModal() != IDOK) return;
    const CString path = save.GetPathName();
    CStringArray lines;
    if (partsListFile) lines.Add(kPartsListFileTag);
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r) lines.Add(ExportedLine(*m_pGrid, r, separator));
    std::wstring lacking;
    winClearSystemError();
    if (WriteTextFileLines(path, lines, &lacking) != 1) {
        CString message;
        message.Format(L"无法创建文件%s：%s。", path.GetString(), WriteFailureReason(path).c_str());
        MessageBox(message, title, MB_OK | MB_ICONWARNING);
        return;
    }
    if (lacking.empty()) MessageBox(L"完成。", title, MB_OK);
    else MessageBox(L"完成，但" + LackingCharactersNote(path, lacking), title, MB_OK | MB_ICONWARNING);
}

// The lines "|"-separated in _MxbLog.txt of the exchange folder, named by key DataFile of
// section Dlg in _Main.ini beside it, for programs that take the rows from there. The
// export itself does not depend on them.
CString CDLGXHTableDetail::WriteSpreadsheetHandOver() {
    const CString folder = GetSupportFolderPart() + L"\\supportMgd";
    const CString log = folder + L"\\_MxbLog.txt";
    winCreateDirectories(folder.GetString());
    CStringArray lines;
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r) lines.Add(ExportedLine(*m_pGrid, r, L"|"));
    std::wstring lacking;
    if (WriteTextFileLines(log, lines, &lacking) != 1 || !winIsFile(log.GetString())) return L"";
    WriteProfileString(folder + L"\\_Main.ini", L"Dlg", L"DataFile", log);
    return LackingCharactersNote(log, lacking);
}

namespace {

// The workbook that could not be created, or whose data could not be written, by its
// folder and the reason.
CString CannotCreateText(const CString& path) {
    CString text;
    text.Format(L"无法在文件夹%s中创建文件%s：%s。", FolderOfFile(path).GetString(), path.GetString(),
                WriteFailureReason(path).c_str());
    return text;
}

CString CannotWriteText(const CString& path) {
    CString text;
    text.Format(L"无法在文件夹%s中写入文件%s：%s。", FolderOfFile(path).GetString(), path.GetString(),
                WriteFailureReason(path).c_str());
    return text;
}

}  // namespace

void CDLGXHTableDetail::ExportSpreadsheet(const CString& handOverNote) {
    CFileDialog save(FALSE, L"xlsx", nullptr, kSaveFlags, L"Microsoft Excel 工作表 (*.xlsx) |*.xlsx||", this);
    if (save.DoModal() != IDOK) return;
    CString path = save.GetPathName();
    if (GetFileExtension(path).CompareNoCase(L"xls") == 0) path += L"x";
    const SheetRows rows = SpreadsheetRows(*m_pGrid);
    if (!SpreadsheetTitlesUsable(rows.front())) {
        MessageBox(L"不能建立表，表标题含有非法字符。", kSpreadsheetTitle, MB_OK | MB_ICONWARNING);
        return;
    }
    TextSheetWriter writer;
    winClearSystemError();
    if (writer.Open(path.GetString(), L"zrvmxb") != SheetWriteStatus::kWritten) {
        MessageBox(CannotCreateText(path), kSpreadsheetTitle, MB_OK | MB_ICONWARNING);
        return;
    }
    for (const SheetRow& row : rows)
        if (writer.AddRow(row) != SheetWriteStatus::kWritten) break;
    switch (writer.Close()) {
        case SheetWriteStatus::kWritten:
            if (handOverNote.IsEmpty()) MessageBox(L"完成。", kSpreadsheetTitle, MB_OK);
            else MessageBox(L"完成，但" + handOverNote, kSpreadsheetTitle, MB_OK | MB_ICONWARNING);
            break;
        case SheetWriteStatus::kCannotCreate:
            MessageBox(CannotCreateText(path), kSpreadsheetTitle, MB_OK | MB_ICONWARNING);
            break;
        case SheetWriteStatus::kWriteFailed:
            MessageBox(CannotWriteText(path), kSpreadsheetTitle, MB_OK | MB_ICONWARNING);
            break;
    }
}

// ---- import

void CDLGXHTableDetail::OnImport() {
    const wchar_t* filter = IsCommon() ? L"明细表文件 (*.mxb) |*.mxb|文本文档 (*.txt) |*.txt||"
                                       : L"明细表文件 (*.mxb) |*.mxb|文本文档 (*.txt) |*.txt|"
                                         L"Microsoft Excel 工作表 (*.xlsx;*.xls) |*.xlsx;*.xls||";
    CFileDialog open(TRUE, L"mxb", nullptr, kOpenFlags, filter, this);
    if (open.DoModal() != IDOK) return;
    CDLGTableImport import(this);
    import.m_strPath = open.GetPathName();
    // A file without rows has said why and adds nothing.
    if (import.DoModal() != IDOK || import.m_nDataRows == 0) return;
    CStringArray cells, titles;
    import.GetCells(cells);
    import.GetTitles(titles);
    MergeImportedRows(cells, titles, import.m_nDataRows, import.m_nColumns, import.m_bTitles != 0, import.Appends());
    m_pGrid->Invalidate();
}

int CDLGXHTableDetail::ImportTargetColumn(int k, const CStringArray& titles, bool byTitles) const {
    const int columns = m_pGrid->GetColumnCount();
    int column = -1;
    if (!byTitles) {
        column = k == 0 ? 0 : k + 1;
    } else if (k < titles.GetSize()) {
        const std::wstring title = Folded(titles[k]);
        for (int c = 0; c < columns && column < 0; ++c)
            if (c != 1 && Folded(m_pGrid->GetItemText(0, c)) == title) column = c;
    }
    return column < columns ? column : -1;
}

// Each imported row's first cell is its key: in replace mode the first data line whose
// number equals it takes the row's other cells, otherwise a new line does. The numbers
// are looked up in an index of the grid's number column (the lines of each number), kept
// up to date as cells of that column are set and lines are added at the end.
void CDLGXHTableDetail::MergeImportedRows(const CStringArray& cells, const CStringArray& titles, int rows,
                                          int columns, bool byTitles, bool append) {
    std::unordered_map<std::wstring, std::set<int>> linesOf;
    for (int r = 0; r < m_pGrid->GetRowCount(); ++r) linesOf[Folded(m_pGrid->GetItemText(r, 0))].insert(r);
    auto lineOfNumber = [&](const CString& key) {
        const auto found = linesOf.find(Folded(key));
        return found == linesOf.end() || found->second.empty() ? -1 : *found->second.begin();
    };
    auto setCell = [&](int row, int column, const CString& text) {
        if (column == 0) {
            linesOf[Folded(m_pGrid->GetItemText(row, 0))].erase(row);
            linesOf[Folded(text)].insert(row);
        }
        m_pGrid->SetItemText(row, column, text);
    };
    auto addLine = [&]() {
        const int line = AddNewLine(-1, AcGePoint3d::kOrigin);
        linesOf[Folded(m_pGrid->GetItemText(line, 0))].insert(line);
        return line;
    };
    int target = -1;
    INT_PTR next = 0;
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < columns; ++k) {
            if (next >= cells.GetSize()) continue;
            CString text = cells[next++];
            text.Trim();
            const int column = ImportTargetColumn(k, titles, byTitles);
            if (k > 0) {
                if (column >= 0 && target > 0) setCell(target, column, text);
                continue;
            }
            if (column < 0) {  // no place for the key: a new line without a number
                target = addLine();
                continue;
            }
            const int match = lineOfNumber(text);
            if (!append && match >= 1) {
                target = match;
                continue;
            }
            const bool firstDataLine = m_pGrid->GetRowCount() == 1;
            target = addLine();
            if (!append) setCell(target, column, text);
            else if (firstDataLine) setCell(target, 0, text);
            else if (match < 0) setCell(target, column, text);
        }
    }
}

// ---- a line from a title block

void CDLGXHTableDetail::OnTakeRowFromDrawing() {
    const int row = m_pGrid->GetFocusCell().row;
    if (row < 1 || row >= m_pGrid->GetRowCount()) return;
    CFileDialog open(TRUE, L"dwg", nullptr, kOpenFlags, L"AutoCAD Drawing (*.dwg) |*.dwg||", this);
    if (open.DoModal() != IDOK) return;
    CDLGBorderTableRow extraction(this);
    extraction.m_strDwgPath = open.GetPathName();
    if (extraction.DoModal() != IDOK) return;
    CStringArray pieces;
    SplitStringBy(extraction.m_strResult, L"|", pieces);
    for (const CString& piece : pieces) {
        const int equals = piece.Find(L'=');
        if (equals < 1) continue;
        const CString name = piece.Left(equals), value = piece.Mid(equals + 1);
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c)
            if (m_pGrid->GetItemText(0, c).CompareNoCase(name) == 0) m_pGrid->SetItemText(row, c, value);
    }
    m_pGrid->Invalidate();
}
