// Reading and writing ANSI text files line by line.
#include "draftlib/text_file_lines.h"

#include <string>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/text_files.h"

namespace {

// The longest piece of a line that one read takes.
constexpr size_t kReadPieceBytes = 10238;

// Both branches of ReadTextFileLines go through here, so an empty line is dropped whichever
// encoding the file has.
void appendLine(CStringArray& lines, const std::wstring& line) {
    if (!line.empty()) lines.Add(CString(line.c_str()));
}

}  // namespace

void ReadTextFileLines(CString path, CStringArray& lines) {
    // The array is cleared before the file is looked at, so a missing or unreadable file leaves it
    // empty and not with the items of an earlier call.
    lines.RemoveAll();
    std::string bytes;
    if (!winIsFile(path.GetString()) || !winReadFileBytes(path.GetString(), bytes)) return;
    WinTextEncoding encoding = WinTextEncoding::kAnsi;
    std::wstring decoded = winDecodeText(bytes, &encoding);
    // Text found to be in another encoding is split after decoding, and its lines are stored
    // whole; the 10238-byte limit applies only to the ANSI loop below.
    if (encoding != WinTextEncoding::kAnsi) {
        for (const std::wstring& line : winSplitLines(decoded)) appendLine(lines, line);
        return;
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a line feed runs to the end of the data; start then becomes size + 1
        // and the loop ends. A file that does end in a line feed leaves start equal to size, so no
        // extra line appears.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line of 10243 bytes gives two items, of 10238 and 5 bytes. An empty line makes no pass
        // at all.
        for (size_t at = 0; at < line.size(); at += kReadPieceBytes)
            appendLine(lines, winAnsiToWide(std::string_view(line).substr(at, kReadPieceBytes)));
        start = end + 1;
    }
}

int WriteTextFileLines(CString path, const CStringArray& lines, std::wstring* lacking) {
    std::wstring text;
    // An empty item becomes a bare CR LF, which ReadTextFileLines skips, so an array with empty
    // items reads back shorter.
    for (const CString& line : lines) {
        text += line.str();
        text += L"\r\n";
    }
    return winWriteTextFile(path.GetString(), text, WinTextEncoding::kAnsi, lacking) ? 1 : 0;
}

CString LackingCharactersNote(const CString& path, const std::wstring& lacking) {
    CString note;
    if (!lacking.empty()) note.Format(L"文件%s不能容纳这些字符，已写作“?”：%s", path.GetString(), lacking.c_str());
    return note;
}

bool ReadTextLinePieces(CString path, size_t maxBytes, std::vector<std::wstring>& pieces) {
    pieces.clear();
    std::string bytes;
    if (!winIsFile(path.GetString()) || !winReadFileBytes(path.GetString(), bytes)) return false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t feed = bytes.find('\n', start);
        bool ended = feed != std::string::npos;
        size_t end = ended ? feed : bytes.size();
        std::string line = bytes.substr(start, end - start);
        // A CR is dropped only in front of a line feed; one that ends the file without a line feed
        // stays in the piece. ReadTextFileLines drops it in both cases.
        if (ended && !line.empty() && line.back() == '\r') line.pop_back();
        if (ended) line += '\n';
        // The line feed counts towards the piece: with maxBytes 4, "abcd" and its line feed give
        // "abcd" and then a piece holding the line feed alone. An empty line gives one such piece.
        // maxBytes must be at least 1, because the step is what ends the loop.
        for (size_t at = 0; at < line.size(); at += maxBytes)
            pieces.push_back(winAnsiToWide(std::string_view(line).substr(at, maxBytes)));
        start = ended ? feed + 1 : bytes.size();
    }
    return true;
}

bool WriteTextModeFile(CString path, const std::wstring& text) {
    std::wstring translated;
    for (wchar_t ch : text) {
        // The text is expected with bare line feeds: a CR already in it is kept, and the LF after
        // it still gets its own.
        if (ch == L'\n') translated += L'\r';
        translated += ch;
    }
    return winWriteTextFile(path.GetString(), translated);
}
