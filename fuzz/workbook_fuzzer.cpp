// Fuzzing harness of the workbook reader: the input is saved as a file and read as a
// workbook (.xls through libfreexl or .xlsx through libzip and tinyxml2, told by its
// first bytes); a sheet it reads is written again by the text-sheet writer and must read
// back cell for cell.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "spreadsheet/sheet_reader.h"
#include "spreadsheet/sheet_writer.h"
#include "win/file_system.h"

namespace {

// The rows without the empty rows at the end (a writer has nothing to write for them).
SheetRows WithoutTrailingEmptyRows(SheetRows rows) {
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    // Workers of one run share the temporary folder: each keeps files of its own there,
    // gone again when the input is done.
    const std::string stem =
        (std::filesystem::temp_directory_path() / ("workbook-" + std::to_string(getpid()))).string();
    const std::string input = stem + ".input", copy = stem + ".xlsx";
    struct Removed {
        const std::string& input;
        const std::string& copy;
        ~Removed() {
            std::error_code ignored;
            std::filesystem::remove(input, ignored);
            std::filesystem::remove(copy, ignored);
        }
    } removed{input, copy};
    if (FILE* file = std::fopen(input.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    SheetRows rows;
    if (ReadFirstSheet(winPathFromNative(input), rows) != SheetReadStatus::kRead) return 0;
    rows = WithoutTrailingEmptyRows(rows);
    if (WriteTextSheet(winPathFromNative(copy), L"zrvmxb", rows) != SheetWriteStatus::kWritten) return 0;
    SheetRows again;
    if (ReadFirstSheet(winPathFromNative(copy), again) != SheetReadStatus::kRead)
        fuzz::fail("the writer's workbook does not read back");
    if (again != rows) fuzz::fail("the writer's workbook reads back other cells");
    return 0;
}
