// Whole drawing files on disk: reading, safe writing, the kind of a file, and the
// per-thread text of the last failure.
#include "db/files/drawing_file_io.h"

#include <algorithm>

#include "base/error_status_text.h"

#include "win/file_replace.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {
// One text per thread, so a failure on one thread never replaces the text another is about to
// show. Empty means no problem is recorded.
thread_local std::wstring t_problem;
}

// The reference is to this thread's own string, so a later hostSetDrawingFileProblem on the same
// thread changes what the caller sees; copy it to keep it.
const std::wstring& hostDrawingFileProblem() { return t_problem; }

std::wstring hostDrawingFileFailure(Acad::ErrorStatus es) {
    // A recorded problem wins whatever es is; es is put into words only when the text is empty.
    return t_problem.empty() ? hostErrorStatusWithMeaning(es) : t_problem;
}

void hostSetDrawingFileProblem(std::wstring text) { t_problem = std::move(text); }

Acad::ErrorStatus hostReadFileForDrawing(const wchar_t* fileName, std::string& bytes) {
    // Without this, an error left by an earlier call could be reported as the reason this read
    // failed.
    winClearSystemError();
    if (winReadFileBytes(fileName, bytes)) return Acad::eOk;
    const bool exists = winPathExists(fileName);
    const std::wstring reason = winLastSystemErrorText();
    hostSetDrawingFileProblem(!reason.empty() ? reason : exists ? L"the file cannot be read" : L"no such file");
    return exists ? Acad::eFileAccessErr : Acad::eFileNotFound;
}

bool hostIsBinaryDxf(std::string_view bytes) {
    // The 22-byte sentinel ends in these bytes and a NUL.
    static const std::string kTail("Binary DXF\r\n\x1a", 13);
    const size_t at = bytes.find(kTail);
    // The tail is 13 bytes, so it may start at offset 8 at the latest: 8 + 13 = 21 passes, 9 + 13
    // = 22 does not. npos is ruled out first because adding 13 to it wraps round to 12, which
    // would pass.
    return at != std::string::npos && at + kTail.size() < 22;
}

std::wstring hostWideTextEncoding(std::string_view bytes) {
    auto startsWith = [&](std::string_view head) { return bytes.substr(0, head.size()) == head; };
    using namespace std::string_view_literals;
    // Tested before the UTF-16 mark, which is the first two bytes of this one. The sv suffix keeps
    // the zero bytes in the literal's length.
    if (startsWith("\xFF\xFE\0\0"sv)) return L"UTF-32 little-endian, with a byte-order mark";
    if (startsWith("\0\0\xFE\xFF"sv)) return L"UTF-32 big-endian, with a byte-order mark";
    if (startsWith("\xFF\xFE"sv)) return L"UTF-16 little-endian, with a byte-order mark";
    if (startsWith("\xFE\xFF"sv)) return L"UTF-16 big-endian, with a byte-order mark";
    // Without a mark: the first characters of the text (blanks, digits, letters) each
    // with three zero bytes after them or before them (UTF-32), or one (UTF-16).
    const size_t quads = std::min<size_t>(bytes.size() / 4, 8);
    // One unit is too little to judge by. "0\n" in UTF-16 little-endian is 30 00 0A 00: a single
    // quad, so it falls through to the pairs below, where both fit.
    if (quads >= 2) {
        bool little = true, big = true;
        for (size_t i = 0; i < quads; ++i) {
            const std::string_view unit = bytes.substr(4 * i, 4);
            const auto low = static_cast<unsigned char>(unit[0]), high = static_cast<unsigned char>(unit[3]);
            little = little && low != 0 && low < 0x80 && unit.substr(1) == "\0\0\0"sv;
            big = big && high != 0 && high < 0x80 && unit.substr(0, 3) == "\0\0\0"sv;
        }
        if (little) return L"UTF-32 little-endian";
        if (big) return L"UTF-32 big-endian";
    }
    const size_t pairs = std::min<size_t>(bytes.size() / 2, 8);
    if (pairs < 2) return L"";
    bool little = true, big = true;
    for (size_t i = 0; i < pairs; ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        // One character outside ASCII among the first eight rules out both byte orders.
        little = little && first != 0 && first < 0x80 && second == 0;
        big = big && first == 0 && second != 0 && second < 0x80;
    }
    if (little) return L"UTF-16 little-endian";
    if (big) return L"UTF-16 big-endian";
    return L"";
}

bool hostLooksLikeDxf(std::string_view bytes) {
    if (hostIsBinaryDxf(bytes)) return true;
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    const size_t section = bytes.find("SECTION");
    // "  0\r\nSECTION" gives first = 2 and section = 5, so it passes. The npos test must precede
    // compare, which throws for a position past the end.
    return first != std::string::npos && bytes.compare(first, 1, "0") == 0 && section != std::string::npos &&
           section < 64;
}

Acad::ErrorStatus hostWriteDrawingFile(const std::wstring& fileName, const std::string& bytes) {
    WinFileReplacement file(fileName);
    // No result is checked here; commit() in hostFinishDrawingFile decides what is reported.
    file.write(bytes);
    return hostFinishDrawingFile(file);
}

Acad::ErrorStatus hostFinishDrawingFile(WinFileReplacement& file) {
    if (file.commit()) {
        // Clears an earlier failure's text, which hostDrawingFileFailure would otherwise prefer to
        // a later status.
        hostSetDrawingFileProblem(L"");
        return Acad::eOk;
    }
    const std::wstring reason = winLastSystemErrorText();
    hostSetDrawingFileProblem(reason.empty() ? L"the file cannot be written" : reason);
    return GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_FILE_TOO_LARGE ? Acad::eOutOfDisk
                                                                                        : Acad::eFileAccessErr;
}
