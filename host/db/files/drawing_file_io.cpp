// Whole drawing files on disk: reading, safe writing, the kind of a file, and the
// per-thread text of the last failure.
#include "db/files/drawing_file_io.h"

#include "base/error_status_text.h"

#include "win/file_replace.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {
thread_local std::wstring t_problem;
}

const std::wstring& hostDrawingFileProblem() { return t_problem; }

std::wstring hostDrawingFileFailure(Acad::ErrorStatus es) {
    return t_problem.empty() ? hostErrorStatusWithMeaning(es) : t_problem;
}

void hostSetDrawingFileProblem(std::wstring text) { t_problem = std::move(text); }

Acad::ErrorStatus hostReadFileForDrawing(const wchar_t* fileName, std::string& bytes) {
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
    return at != std::string::npos && at + kTail.size() < 22;
}

bool hostLooksLikeDxf(std::string_view bytes) {
    if (hostIsBinaryDxf(bytes)) return true;
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    const size_t section = bytes.find("SECTION");
    return first != std::string::npos && bytes.compare(first, 1, "0") == 0 && section != std::string::npos &&
           section < 64;
}

Acad::ErrorStatus hostWriteDrawingFile(const std::wstring& fileName, const std::string& bytes) {
    WinFileReplacement file(fileName);
    file.write(bytes);
    return hostFinishDrawingFile(file);
}

Acad::ErrorStatus hostFinishDrawingFile(WinFileReplacement& file) {
    if (file.commit()) {
        hostSetDrawingFileProblem(L"");
        return Acad::eOk;
    }
    const std::wstring reason = winLastSystemErrorText();
    hostSetDrawingFileProblem(reason.empty() ? L"the file cannot be written" : reason);
    return GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_FILE_TOO_LARGE ? Acad::eOutOfDisk
                                                                                        : Acad::eFileAccessErr;
}
