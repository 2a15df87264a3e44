// The text-sheet writer over libxlsxwriter.
#include "spreadsheet/sheet_writer.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// Whether a file can be written at the native path, leaving the file system as it was.
bool CanCreateFile(const std::string& native) {
    if (native.empty()) return false;
    std::error_code error;
    const std::filesystem::path file(native);
    if (std::filesystem::is_directory(file, error)) return false;
    if (std::filesystem::exists(file, error)) return access(native.c_str(), W_OK) == 0;
    FILE* probe = std::fopen(native.c_str(), "wb");
    if (probe == nullptr) return false;
    std::fclose(probe);
    std::filesystem::remove(file, error);
    return true;
}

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

struct TextSheetWriter::Book {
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
    const std::string native = winNativePath(path);
    if (sheetName.empty() || !CanCreateFile(native)) return m_status;
    auto book = std::make_unique<Book>();
    book->workbook = workbook_new(native.c_str());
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
    m_book.reset();
    // A workbook whose row failed is still written with the rows before it.
    const lxw_error error = workbook_close(workbook);
    if (m_status != SheetWriteStatus::kWritten) return m_status;
    if (error == LXW_ERROR_CREATING_XLSX_FILE) m_status = SheetWriteStatus::kCannotCreate;
    else if (error != LXW_NO_ERROR) m_status = SheetWriteStatus::kWriteFailed;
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
