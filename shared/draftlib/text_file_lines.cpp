// Reading and writing ANSI text files line by line.
#include "draftlib/text_file_lines.h"

#include <string>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/text_files.h"

namespace {

// The longest piece of a line that one read takes.
constexpr size_t kReadPieceBytes = 10238;

void appendLine(CStringArray& lines, const std::wstring& line) {
    if (!line.empty()) lines.Add(CString(line.c_str()));
}

}  // namespace

void ReadTextFileLines(CString path, CStringArray& lines) {
    lines.RemoveAll();
    std::string bytes;
    if (!winIsFile(path.GetString()) || !winReadFileBytes(path.GetString(), bytes)) return;
    WinTextEncoding encoding = WinTextEncoding::kAnsi;
    std::wstring decoded = winDecodeText(bytes, &encoding);
    if (encoding != WinTextEncoding::kAnsi) {
        for (const std::wstring& line : winSplitLines(decoded)) appendLine(lines, line);
        return;
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (size_t at = 0; at < line.size(); at += kReadPieceBytes)
            appendLine(lines, winAnsiToWide(std::string_view(line).substr(at, kReadPieceBytes)));
        start = end + 1;
    }
}

int WriteTextFileLines(CString path, const CStringArray& lines) {
    std::wstring text;
    for (const CString& line : lines) {
        text += line.str();
        text += L"\r\n";
    }
    return winWriteTextFile(path.GetString(), text) ? 1 : 0;
}
