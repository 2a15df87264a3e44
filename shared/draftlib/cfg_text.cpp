// Parsing and rewriting the sections of .cfg settings text.
#include "draftlib/cfg_text.h"

#include "win/case_fold.h"
#include "win/code_pages.h"

namespace {

// Splits the bytes of a settings file into lines that remember their byte offsets, and builds
// section reading and locating on top of them. Matching is done on the decoded text, while a
// located section is reported in byte positions, so a caller can replace that stretch and leave
// the other bytes untouched. Reading and locating treat long and very short lines differently, so
// a change to one does not carry over to the other.
struct RawLine {
    size_t begin = 0;
    size_t end = 0;  // after the line feed, or the file's end
    bool hasLineEnd = false;
    std::wstring text;  // without its line end
};

// For "a=1\r\nb" the first line spans bytes 0 to 5 with the text "a=1", and the second spans 5 to
// 6 without a line end. A final line feed adds no empty line after it.
std::vector<RawLine> splitLines(const std::string& bytes) {
    std::vector<RawLine> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t feed = bytes.find('\n', start);
        RawLine line;
        line.begin = start;
        line.hasLineEnd = feed != std::string::npos;
        line.end = line.hasLineEnd ? feed + 1 : bytes.size();
        size_t contentEnd = line.hasLineEnd ? feed : bytes.size();
        // A carriage return is dropped only directly before the line feed; elsewhere it stays part
        // of the text.
        if (line.hasLineEnd && contentEnd > start && bytes[contentEnd - 1] == '\r') --contentEnd;
        line.text = winAnsiToWide(std::string_view(bytes).substr(start, contentEnd - start));
        start = line.end;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The whole line must be the header: a space after the bracket prevents the match, a difference in
// case does not.
bool isHeaderOf(const std::wstring& line, const std::wstring& section) {
    return !line.empty() && line[0] == L'[' && winEqualNoCase(line, L"[" + section + L"]");
}

std::optional<CfgEntry> entryOf(const std::wstring& line) {
    // The first equals sign divides the line, so "a=b=c" has the key a and the value b=c. Spaces
    // are kept on both sides.
    size_t equals = line.find(L'=');
    if (equals == std::wstring::npos) return std::nullopt;
    return CfgEntry{line.substr(0, equals), line.substr(equals + 1)};
}

}  // namespace

std::optional<CfgEntries> readCfgSection(const std::string& fileBytes, const std::wstring& section) {
    bool inSection = false;
    CfgEntries entries;
    for (const RawLine& raw : splitLines(fileBytes)) {
        // A line longer than kCfgReadPieceChars is judged piece by piece, each as if it were a
        // line of its own. Empty lines never enter the loop, so piece[0] exists.
        for (size_t at = 0; at < raw.text.size(); at += kCfgReadPieceChars) {
            std::wstring piece = raw.text.substr(at, kCfgReadPieceChars);
            if (!inSection) {
                inSection = isHeaderOf(piece, section);
                continue;
            }
            if (piece[0] == L'[') return entries;
            if (auto entry = entryOf(piece)) entries.push_back(*entry);
        }
    }
    // No result means that the section is missing; a section without entries gives an empty list
    // instead.
    if (!inSection) return std::nullopt;
    return entries;
}

std::vector<std::wstring> cfgIndexedValues(const CfgEntries& entries, const std::wstring& prefix) {
    std::vector<std::wstring> values;
    for (const CfgEntry& entry : entries) {
        // The prefix is compared with the rebuilt line and may therefore reach past the key. Case
        // must match, and only the first character after the prefix is tested: Col12 counts, Col0
        // does not. The values come in line order, not by number.
        std::wstring line = entry.key + L"=" + entry.value;
        if (line.compare(0, prefix.size(), prefix) != 0 || line.size() <= prefix.size()) continue;
        wchar_t next = line[prefix.size()];
        if (next >= L'1' && next <= L'9') values.push_back(entry.value);
    }
    return values;
}

// Wider than the test used for reading: it ignores case and accepts 0, so col1 and Col0 count as
// list entries here.
bool isCfgIndexedKey(const std::wstring& key, const std::wstring& prefix) {
    if (key.size() <= prefix.size()) return false;
    if (!winEqualNoCase(std::wstring_view(key).substr(0, prefix.size()), prefix)) return false;
    wchar_t next = key[prefix.size()];
    return next >= L'0' && next <= L'9';
}

std::string formatCfgEntries(const CfgEntries& entries) {
    std::wstring text;
    for (const CfgEntry& entry : entries) {
        // An entry without a key is left out of the text.
        if (entry.key.empty()) continue;
        text += entry.key + L"=" + entry.value + L"\r\n";
    }
    return winWideToAnsi(text);
}

std::optional<CfgSectionSpan> locateCfgSection(const std::string& fileBytes, const std::wstring& section) {
    std::vector<RawLine> lines = splitLines(fileBytes);
    size_t i = 0;
    while (i < lines.size() && !isHeaderOf(lines[i].text, section)) ++i;
    if (i == lines.size()) return std::nullopt;
    CfgSectionSpan span;
    span.afterHeader = lines[i].end;
    span.headerHasLineEnd = lines[i].hasLineEnd;
    // Holds when no other header follows, so the last section reaches to the end of the file.
    span.nextHeader = fileBytes.size();
    for (++i; i < lines.size(); ++i) {
        const std::wstring& text = lines[i].text;
        if (!text.empty() && text[0] == L'[') {
            span.nextHeader = lines[i].begin;
            span.hasNext = true;
            break;
        }
        // Passes over blank lines and single characters, so a lone "=" is no entry, while "a=" is
        // one with an empty value.
        if (text.size() < 2) continue;
        if (auto entry = entryOf(text)) span.entries.push_back(*entry);
    }
    return span;
}
