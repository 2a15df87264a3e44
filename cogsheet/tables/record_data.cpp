// Record file name, record lines and value histories of the record-text editor.
#include "cogsheet/tables/record_data.h"

#include <algorithm>

#include <cwchar>

#include "cogsheet/frame/number_helpers.h"
#include "draftlib/help_pages.h"
#include "draftlib/profile_settings.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/file_write_report_kit.h"
#include "win/last_error.h"

namespace {

// Entries count from 1, so the oldest value of row 2 is kept under "RecTxt2-1".
CString HistoryKey(int row, int entry) {
    CString key;
    key.Format(L"RecTxt%d-%d", row, entry);
    return key;
}

CString TrimmedOrOne(CString text) {
    text.Trim();
    return text.IsEmpty() ? CString(L"1") : text;
}

}  // namespace

std::optional<CString> RecordFileInModuleFolder(const CString& moduleFolder, const CString& name) {
    const std::optional<CString> inside = NameResolvedInsideFolder(name);
    if (!inside) return std::nullopt;
    // A name that resolves to nothing, such as "" or "sub\..", gives the folder followed by a bare
    // separator, not a refusal.
    return moduleFolder + L"\\" + *inside;
}

// Works on the text alone, without touching the disk, by keeping a stack of parts. For
// "sub\..\..\x.dat" the stack holds "sub", the first ".." removes it, and the second finds the
// stack empty and refuses the name.
std::optional<CString> NameResolvedInsideFolder(const CString& name) {
    const std::wstring text = name.GetString();
    if (!text.empty() && (text.front() == L'\\' || text.front() == L'/')) return std::nullopt;
    // A colon is refused at any position, not just after a drive letter.
    if (text.find(L':') != std::wstring::npos) return std::nullopt;
    std::vector<std::wstring> kept;
    size_t start = 0;
    // The bound includes text.size() so that the part after the last separator is handled too;
    // start then becomes size + 1 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find_first_of(L"\\/", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring part = text.substr(start, end - start);
        start = end + 1;
        // The platform drops trailing points and blanks from a part: "..." and ".. " climb
        // as ".." does, ". " stays as "." does.
        if (part.find_first_not_of(L". ") == std::wstring::npos) {
            // The empty part between doubled separators also arrives here and is dropped.
            if (part.find(L"..") == std::wstring::npos) continue;
            if (kept.empty()) return std::nullopt;
            kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    CString resolved;
    for (const std::wstring& part : kept) resolved += (resolved.IsEmpty() ? L"" : L"\\") + CString(part.c_str());
    return resolved;
}

CString SlideFileInFolder(const CString& initFolder, const CString& name) {
    // The name is only checked, not resolved: a name that passes goes into the path as it was
    // given.
    if (!IsNameInsideFolder(name.GetString())) return CString();
    return initFolder + L"\\Sld\\" + name + L".sld";
}

bool WriteRecordLines(const CString& path, const std::vector<CString>& lines) {
    std::wstring text;
    for (const CString& line : lines) text += std::wstring(line.GetString()) + L"\n";
    if (WriteTextModeFile(path, text)) return true;
    // The error code must be read before any other call can replace it. A missing folder stays
    // silent; every other failure is reported.
    if (GetLastError() != ERROR_PATH_NOT_FOUND) PrintFileNotWritten(path.GetString());
    return false;
}

// Fields the line does not reach keep the defaults of RecordFields, an empty slide and flag "0".
// The blanks in front of the fields are left in place, and RecordLine trims them when it writes.
RecordFields ReadRecordLine(const CString& line) {
    CStringArray parts;
    SplitBySpace(line, parts);
    RecordFields fields;
    if (parts.GetSize() > 0) fields.name = parts[0];
    if (parts.GetSize() > 1) fields.value = parts[1];
    if (parts.GetSize() > 2) fields.slide = parts[2];
    if (parts.GetSize() > 3) fields.flag = parts[3];
    return fields;
}

bool FlagRestrictsToHistory(const CString& flag) {
    CString trimmed = flag;
    trimmed.Trim();
    // wcstol gives 0 for text that does not begin with a number, so a flag such as "f" leaves the
    // value unrestricted.
    return std::wcstol(trimmed.GetString(), nullptr, 10) != 0;
}

CString RecordHeaderLine(const CString& heading1, const CString& heading2) {
    return heading1 + L" " + TrimmedOrOne(heading2);
}

CString RecordLine(const CString& name, const CString& value, bool hasRecord, const CString& slide, const CString& flag) {
    if (!hasRecord) return name + L" " + TrimmedOrOne(value) + L"    ";
    CString trimmedSlide = slide, trimmedFlag = flag;
    trimmedSlide.Trim();
    trimmedFlag.Trim();
    return name + L" " + TrimmedOrOne(value) + L" " + trimmedSlide + L" " + trimmedFlag;
}

std::vector<CString> LoadRecordHistory(const CString& settingsFile, const CString& section, int row) {
    std::vector<CString> history;
    for (int n = 1; n <= kRecordHistoryDepth; ++n) {
        CString value;
        // A return of 0 means the key was read. Empty entries are skipped and later ones move up,
        // so a value's position in the list can differ from its key number.
        if (ReadProfileString(settingsFile, section, HistoryKey(row, n), value) == 0 && !value.IsEmpty())
            history.push_back(value);
    }
    return history;
}

// The caller's list and the file are changed together, so the list should be the one loaded for
// the same section and row.
bool AddToRecordHistory(const CString& settingsFile, const CString& section, int row, std::vector<CString>& history,
                        const CString& value) {
    CString trimmed = value;
    trimmed.Trim();
    if (std::find(history.begin(), history.end(), trimmed) != history.end()) return false;
    if (history.size() >= static_cast<size_t>(kRecordHistoryDepth)) history.erase(history.begin());
    history.push_back(trimmed);
    // Dropping the oldest entry moves every other one to a lower number, so all keys are
    // rewritten, not just the last.
    for (size_t n = 0; n < history.size(); ++n)
        WriteProfileString(settingsFile, section, HistoryKey(row, static_cast<int>(n) + 1), history[n]);
    return true;
}
