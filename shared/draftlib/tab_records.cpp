// Reading and rewriting tab-separated records.
#include "draftlib/tab_records.h"

#include <cwchar>
#include <string>
#include <vector>

#include "draftlib/text_file_lines.h"
#include "lispkit/file_write_report_kit.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

constexpr size_t kLineBytes = 499;
constexpr size_t kKeyTabLimit = 250;
constexpr size_t kFieldLimit = 250;

// The key of a line: the text before its first tab when that lies within the limit.
bool keyOf(const std::wstring& line, std::wstring& key) {
    size_t tab = line.find(L'\t');
    if (tab == std::wstring::npos || tab >= kKeyTabLimit) return false;
    key = line.substr(0, tab);
    return true;
}

bool matchesKey(const std::wstring& line, const ACHAR* key) {
    std::wstring lineKey;
    return keyOf(line, lineKey) && winEqualNoCase(lineKey, key);
}

// Start and end of field `column` (ending at a tab, a line feed or the line's end);
// false when the line has fewer fields.
bool fieldSpan(const std::wstring& line, int column, size_t& begin, size_t& end) {
    begin = 0;
    for (int i = 0; i < column; ++i) {
        size_t tab = line.find(L'\t', begin);
        if (tab == std::wstring::npos) return false;
        begin = tab + 1;
    }
    end = line.find_first_of(L"\t\n", begin);
    if (end == std::wstring::npos) end = line.size();
    return true;
}

std::wstring cut(const std::wstring& text) { return text.substr(0, kFieldLimit); }

}  // namespace

int FileExists(const ACHAR* path) {
    if (!path) return 0;
    FILE* file = winOpenFile(path, "rb");
    if (!file) return 0;
    std::fclose(file);
    return 1;
}

CString ReadTabField(const ACHAR* file, const ACHAR* key, int column, const ACHAR* defaultText) {
    std::vector<std::wstring> lines;
    if (!file || !key || !ReadTextLinePieces(file, kLineBytes, lines)) return defaultText;
    for (const std::wstring& line : lines) {
        if (!matchesKey(line, key)) continue;
        size_t begin, end;
        if (!fieldSpan(line, column, begin, end)) return defaultText;
        return cut(line.substr(begin, end - begin)).c_str();
    }
    return defaultText;
}

int WriteTabField(const ACHAR* file, const ACHAR* key, int column, const ACHAR* value) {
    if (!file || !key) return 0;
    std::vector<std::wstring> lines;
    if (!ReadTextLinePieces(file, kLineBytes, lines)) {
        if (!winWriteFileBytes(file, "")) return 0;
    }
    std::wstring newValue = cut(value ? value : L"");
    bool changed = false;
    for (std::wstring& line : lines) {
        if (!matchesKey(line, key)) continue;
        size_t begin, end;
        if (fieldSpan(line, column, begin, end)) {
            line = line.substr(0, begin) + newValue + line.substr(end);
        } else {
            if (!line.empty() && line.back() == L'\n')
                line.back() = L'\t';
            else if (line.empty() || line.back() != L'\t')
                line += L'\t';
            int fields = 0;  // fields before the one the text now runs into
            for (wchar_t ch : line)
                if (ch == L'\t') ++fields;
            for (; fields < column; ++fields) line += L'\t';
            line += newValue + L"\n";
        }
        changed = true;
        break;
    }
    std::wstring text;
    for (const std::wstring& line : lines) text += line;
    if (!changed) {
        if (!text.empty() && text.back() != L'\n') text += L'\n';
        text += key + std::wstring(static_cast<size_t>(column > 0 ? column : 0), L'\t') + newValue;
    }
    if (WriteTextModeFile(file, text)) return 1;
    PrintFileNotWritten(file);
    return 0;
}

int IsDwgFileName(const ACHAR* name) {
    if (!name) return 0;
    size_t length = std::wcslen(name);
    return length > 4 && winEqualNoCase(std::wstring_view(name + length - 4), L".dwg") ? 1 : 0;
}

CString GetDrawingTitle(const ACHAR* path) {
    if (!path || std::wcslen(path) < 4) return CString();
    std::wstring title = path;
    if (winEqualNoCase(std::wstring_view(title).substr(title.size() - 4), L".dwg")) title.resize(title.size() - 4);
    if (!title.empty() && title.back() == L'\\') return title.c_str();
    size_t slash = title.rfind(L'\\');
    return (slash == std::wstring::npos ? title : title.substr(slash + 1)).c_str();
}
