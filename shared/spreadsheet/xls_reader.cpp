// The first sheet of an .xls workbook through libfreexl. The library faults on some
// damaged files (fuzzing found reads outside its buffers), so it runs in a child process
// that hands the rows back through a pipe: a file that makes it fault ends the child,
// and reads as damaged.
#include <freexl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "spreadsheet/sheet_reader.h"
#include "win/code_pages.h"

#if defined(__SANITIZE_ADDRESS__)
#define SHEET_READER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHEET_READER_SANITIZED 1
#endif
#endif
#ifdef SHEET_READER_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// In a sanitized build a fault of the library in the child is reported and ends the
// child; the death hook it inherited (a fuzzer records the input there) is the parent's
// business, not the child's.
void LeaveTheParentsDeathHook() {
#ifdef SHEET_READER_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
}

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

SheetReadStatus ReadWithFreexl(const std::string& nativePath, SheetRows& rows) {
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
            if (!text.empty()) row.set(c, std::make_shared<const std::wstring>(std::move(text)));
        }
    }
    return SheetReadStatus::kRead;
}

// The child's answer: the status, the rows (a count, then per row its cells, each a
// length and its characters), and an end mark that tells a whole answer from a cut one.
constexpr uint32_t kEndMark = 0x454E4421;

void PutNumber(std::string& out, uint32_t n) { out.append(reinterpret_cast<const char*>(&n), sizeof n); }

bool TakeNumber(const std::string& in, size_t& at, uint32_t& n) {
    if (in.size() - at < sizeof n) return false;
    std::memcpy(&n, in.data() + at, sizeof n);
    at += sizeof n;
    return true;
}

std::string Answer(SheetReadStatus status, const SheetRows& rows) {
    std::string out;
    PutNumber(out, static_cast<uint32_t>(status));
    PutNumber(out, static_cast<uint32_t>(rows.size()));
    for (const SheetRow& row : rows) {
        PutNumber(out, static_cast<uint32_t>(row.size()));
        for (const std::wstring& cell : row) {
            PutNumber(out, static_cast<uint32_t>(cell.size()));
            out.append(reinterpret_cast<const char*>(cell.data()), cell.size() * sizeof(wchar_t));
        }
    }
    PutNumber(out, kEndMark);
    return out;
}

bool ReadAnswer(const std::string& in, SheetReadStatus& status, SheetRows& rows) {
    size_t at = 0;
    uint32_t code = 0, count = 0, mark = 0;
    if (!TakeNumber(in, at, code) || !TakeNumber(in, at, count) || count > in.size()) return false;
    rows.resize(count);
    for (SheetRow& row : rows) {
        uint32_t cells = 0;
        if (!TakeNumber(in, at, cells) || cells > in.size()) return false;
        for (uint32_t c = 0; c < cells; ++c) {
            uint32_t length = 0;
            if (!TakeNumber(in, at, length) || (in.size() - at) / sizeof(wchar_t) < length) return false;
            std::wstring cell(length, L'\0');
            std::memcpy(cell.data(), in.data() + at, length * sizeof(wchar_t));
            at += length * sizeof(wchar_t);
            row.push_back(std::move(cell));
        }
    }
    if (!TakeNumber(in, at, mark) || mark != kEndMark || at != in.size()) return false;
    status = static_cast<SheetReadStatus>(code);
    return true;
}

bool WriteAll(int fd, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return true;
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

}  // namespace

SheetReadStatus ReadXlsFirstSheet(const std::string& nativePath, SheetRows& rows) {
    rows.clear();
    int channel[2];
    if (pipe(channel) != 0) return SheetReadStatus::kDamaged;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return SheetReadStatus::kDamaged;
    }
    if (child == 0) {
        close(channel[0]);
        LeaveTheParentsDeathHook();
        SheetRows read;
        const SheetReadStatus status = ReadWithFreexl(nativePath, read);
        _exit(WriteAll(channel[1], Answer(status, read)) ? 0 : 1);
    }
    close(channel[1]);
    const std::string answer = ReadAll(channel[0]);
    close(channel[0]);
    int ended = 0;
    while (waitpid(child, &ended, 0) < 0 && errno == EINTR) {
    }
    SheetReadStatus status = SheetReadStatus::kDamaged;
    if (!ReadAnswer(answer, status, rows)) {
        rows.clear();
        return SheetReadStatus::kDamaged;
    }
    if (status != SheetReadStatus::kRead) rows.clear();
    return status;
}
