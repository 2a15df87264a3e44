// The first sheet of an .xls workbook through libfreexl.
#include <freexl.h>

#include <string>

#include "spreadsheet/sheet_reader.h"
#include "win/code_pages.h"

namespace {

// Closes the handle however the reading ends (freexl wants it closed after a failed
// open too).
struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle) freexl_close(handle);
    }
};

std::wstring CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return std::to_wstring(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return SheetNumberText(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return cell.value.text_value ? winUtf8ToWide(cell.value.text_value) : std::wstring();
        default: return {};
    }
}

}  // namespace

SheetReadStatus ReadXlsFirstSheet(const std::string& nativePath, SheetRows& rows) {
    rows.clear();
    XlsHandle xls;
    const int opened = freexl_open(nativePath.c_str(), &xls.handle);
    if (opened == FREEXL_FILE_NOT_FOUND) return SheetReadStatus::kMissing;
    if (opened != FREEXL_OK) return SheetReadStatus::kDamaged;
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return SheetReadStatus::kNotWorkbook;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK) return SheetReadStatus::kDamaged;
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_worksheet_dimensions(xls.handle, &rowCount, &columnCount) != FREEXL_OK) return SheetReadStatus::kDamaged;
    rows.resize(rowCount);
    for (unsigned int r = 0; r < rowCount; ++r) {
        SheetRow& row = rows[r];
        for (unsigned short c = 0; c < columnCount; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(xls.handle, r, c, &cell) != FREEXL_OK) continue;
            std::wstring text = CellText(cell);
            if (text.empty()) continue;
            row.resize(c + 1u);
            row[c] = std::move(text);
        }
    }
    return SheetReadStatus::kRead;
}
