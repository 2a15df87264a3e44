// Writes workbooks (.xlsx) of one sheet whose cells are all texts, through
// libxlsxwriter. Empty texts leave their cells empty. Paths are in the platform's shape
// ("C:\\work\\list.xlsx") and mapped to native ones as the host maps every file call.
//
//   TextSheetWriter writer;
//   if (writer.Open(path, L"zrvmxb") != SheetWriteStatus::kWritten) ...;   // cannot create
//   writer.AddRow({L"序号", L"名称"});
//   ...
//   SheetWriteStatus done = writer.Close();   // the file exists only after Close
//
// A file that cannot be created or written leaves the system's reason of the failure
// (winLastSystemErrorText) where the system gave one.
//
// or in one call: WriteTextSheet(path, L"zrvmxb", rows).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "spreadsheet/sheet_rows.h"

enum class SheetWriteStatus {
    kWritten,       // the workbook is complete (after Close) or open for rows (after Open)
    kCannotCreate,  // the file cannot be created at that path, or the sheet name is refused
    kWriteFailed,   // a row or the final file could not be written (a text too long, a
                    // sheet fuller than a sheet can be, the disk)
};

// The name of the writer, for messages that tell the user what failed to create a file.
const wchar_t* SheetWriterName();

class TextSheetWriter {
public:
    TextSheetWriter();
    ~TextSheetWriter();  // discards a workbook that was not closed
    TextSheetWriter(const TextSheetWriter&) = delete;
    TextSheetWriter& operator=(const TextSheetWriter&) = delete;

    // Starts the workbook with one sheet of that name. An existing file is replaced when
    // the workbook is closed, and only by a whole workbook: one that cannot be written
    // leaves the old file as it was. kCannotCreate when the folder is missing, the file
    // cannot be written or is no plain file (a folder, a device), or the name is not a
    // valid sheet name (empty, over 31 characters, or holding one of : \ / ? * [ ]).
    SheetWriteStatus Open(std::wstring_view path, std::wstring_view sheetName);
    // Appends the next row. Once a row has failed, every later call fails too.
    SheetWriteStatus AddRow(const SheetRow& cells);
    // Writes the file and ends the workbook; the status of the whole write. After a
    // failed row the file still holds the rows before it.
    SheetWriteStatus Close();

    int RowsWritten() const { return m_nextRow; }

private:
    struct Book;
    std::unique_ptr<Book> m_book;
    int m_nextRow = 0;
    SheetWriteStatus m_status = SheetWriteStatus::kCannotCreate;
};

// Open, every row, Close.
SheetWriteStatus WriteTextSheet(std::wstring_view path, std::wstring_view sheetName, const SheetRows& rows);
