// The workbook reader's front: the form told by the file's first bytes, and the
// number texts both forms share.
#include "spreadsheet/sheet_reader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win/file_system.h"

namespace {

constexpr unsigned char kZipSignature[] = {'P', 'K', 3, 4};
constexpr unsigned char kCompoundSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

}  // namespace

std::wstring SheetNumberText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    // Fifteen digits give the short form, and the value is read back to check it: 0.1 stays "0.1",
    // but 0.1 + 0.2 would become "0.3", a different number, and is written as
    // "0.30000000000000004".
    if (std::strtod(text, nullptr) != value) std::snprintf(text, sizeof text, "%.17g", value);
    return std::wstring(text, text + std::strlen(text));
}

SheetReadStatus ReadFirstSheet(std::wstring_view path, SheetRows& rows) {
    rows.clear();
    if (!winIsFile(path)) return SheetReadStatus::kMissing;
    const std::string native = winNativePath(path);
    unsigned char head[8] = {};
    FILE* file = std::fopen(native.c_str(), "rb");
    if (file == nullptr) return SheetReadStatus::kMissing;
    const size_t got = std::fread(head, 1, sizeof head, file);
    // Closed before the choice of reader, since the readers are given the path and not this
    // handle.
    std::fclose(file);
    // The byte count is checked first, so a file shorter than the signature is never compared
    // against the zeros that fill head.
    if (got >= sizeof kZipSignature && std::memcmp(head, kZipSignature, sizeof kZipSignature) == 0)
        return ReadXlsxFirstSheet(native, rows);
    if (got == sizeof kCompoundSignature && std::memcmp(head, kCompoundSignature, sizeof kCompoundSignature) == 0)
        return ReadXlsFirstSheet(native, rows);
    return SheetReadStatus::kNotWorkbook;
}
