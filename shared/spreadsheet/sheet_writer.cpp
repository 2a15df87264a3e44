// The text-sheet writer over libxlsxwriter.
#include "spreadsheet/sheet_writer.h"

#include <xlsxwriter.h>

#include <cerrno>

#include "win/code_pages.h"
#include "win/file_replace.h"
#include "win/last_error.h"

namespace {

// A workbook reader takes "_xHHHH_" in a text for the character HHHH, and the library
// writes such a text as it stands: its "_" is written as "_x005F_" so that it reads back
// as written.
std::string EscapedText(const std::wstring& text) {
    auto isHex = [](wchar_t ch) { return (ch >= L'0' && ch <= L'9') || (ch >= L'a' && ch <= L'f') || (ch >= L'A' && ch <= L'F'); };
    std::wstring escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i + 6 < text.size() && text[i] == L'_' && text[i + 1] == L'x' && isHex(text[i + 2]) && isHex(text[i + 3]) &&
            isHex(text[i + 4]) && isHex(text[i + 5]) && text[i + 6] == L'_')
            escaped += L"_x005F";
        escaped += text[i];
    }
    return winWideToUtf8(escaped);
}

}  // namespace

// The library writes its workbook by name: into the new file of a replacement, which
// takes the target's place only once the whole workbook is written.
struct TextSheetWriter::Book {
    std::unique_ptr<WinFileReplacement> file;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    ~Book() {
        if (workbook) lxw_workbook_free(workbook);
    }
};

const wchar_t* SheetWriterName() { return L"libxlsxwriter"; }

TextSheetWriter::TextSheetWriter() = default;
TextSheetWriter::~TextSheetWriter() = default;

SheetWriteStatus TextSheetWriter::Open(std::wstring_view path, std::wstring_view sheetName) {
    m_book.reset();
    m_nextRow = 0;
    m_status = SheetWriteStatus::kCannotCreate;
    if (sheetName.empty()) return m_status;
    auto book = std::make_unique<Book>();
    book->file = std::make_unique<WinFileReplacement>(path);
    if (book->file->nativeNewFilePath().empty()) return m_status;
    book->workbook = workbook_new(book->file->nativeNewFilePath().c_str());
    if (book->workbook == nullptr) return m_status;
    const std::string name = winWideToUtf8(sheetName);
    if (workbook_validate_sheet_name(book->workbook, name.c_str()) != LXW_NO_ERROR) return m_status;
    book->sheet = workbook_add_worksheet(book->workbook, name.c_str());
    if (book->sheet == nullptr) return m_status;
    m_book = std::move(book);
    m_status = SheetWriteStatus::kWritten;
    return m_status;
}

SheetWriteStatus TextSheetWriter::AddRow(const SheetRow& cells) {
    if (m_status != SheetWriteStatus::kWritten || !m_book) return m_status;
    if (m_nextRow >= LXW_ROW_MAX || cells.size() > LXW_COL_MAX) {
        m_status = SheetWriteStatus::kWriteFailed;
        return m_status;
    }
    for (const SheetCell& cell : cells.cells()) {
        const std::string text = EscapedText(*cell.text);
        if (worksheet_write_string(m_book->sheet, static_cast<lxw_row_t>(m_nextRow), static_cast<lxw_col_t>(cell.column),
                                   text.c_str(), nullptr) != LXW_NO_ERROR) {
            m_status = SheetWriteStatus::kWriteFailed;
            return m_status;
        }
    }
    ++m_nextRow;
    return m_status;
}

SheetWriteStatus TextSheetWriter::Close() {
    if (!m_book) return m_status;
    lxw_workbook* workbook = m_book->workbook;
    m_book->workbook = nullptr;
    std::unique_ptr<WinFileReplacement> file = std::move(m_book->file);
    m_book.reset();
    // A workbook whose row failed is still written with the rows before it; one that could
    // not be written whole leaves the target as it was.
    // A workbook the library could not write (a full disk) notes the system's reason, as a
    // failed commit does.
    errno = 0;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR && errno != 0) winNoteSystemError(errno);
    const bool replaced = error == LXW_NO_ERROR && file->commit();
    if (m_status != SheetWriteStatus::kWritten) return m_status;
    if (error == LXW_ERROR_CREATING_XLSX_FILE) m_status = SheetWriteStatus::kCannotCreate;
    else if (!replaced) m_status = SheetWriteStatus::kWriteFailed;
    return m_status;
}

SheetWriteStatus WriteTextSheet(std::wstring_view path, std::wstring_view sheetName, const SheetRows& rows) {
    TextSheetWriter writer;
    SheetWriteStatus status = writer.Open(path, sheetName);
    for (const SheetRow& row : rows) {
        if (status != SheetWriteStatus::kWritten) break;
        status = writer.AddRow(row);
    }
    const SheetWriteStatus closed = writer.Close();
    return status != SheetWriteStatus::kWritten ? status : closed;
}
