// Field lines, field data groups and record files.
#include "draftcmd/tools/field_data.h"

#include <algorithm>

#include "draftcmd/tools/border_records.h"
#include "lispkit/file_write_report_kit.h"
#include "win/case_fold.h"
#include "win/text_files.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::optional<std::wstring> FindValueFrom(const std::vector<std::wstring>& lines, size_t first,
                                          const std::wstring& field) {
    for (size_t i = first; i < lines.size(); ++i) {
        FieldLine line = SplitFieldLine(lines[i]);
        if (winEqualNoCase(line.name, field)) return line.value;
    }
    return std::nullopt;
}

}  // namespace

FieldLine SplitFieldLine(const std::wstring& line) {
    size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    size_t end = start;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    size_t value = end;
    while (value < line.size() && IsBlank(line[value])) ++value;
    return {line.substr(start, end - start), line.substr(value)};
}

std::vector<std::wstring> ReadFieldData(const resbuf* xdata) {
    const XDataGroupItems group = ReadXDataGroupItems(xdata);
    std::vector<std::wstring> lines;
    if (!group.closed) return lines;
    for (const XDataItem& item : group.items)
        if (item.code == 1000) lines.push_back(item.text);
    return lines;
}

resbuf* FieldDataGroup(const std::vector<std::wstring>& lines) {
    if (lines.empty()) return nullptr;
    resbuf* head = acutBuildList(1002, L"{", 0);
    resbuf* tail = head;
    for (const std::wstring& line : lines) {
        tail->rbnext = acutBuildList(1000, line.c_str(), 0);
        tail = tail->rbnext;
    }
    tail->rbnext = acutBuildList(1002, L"}", 0);
    return head;
}

std::optional<std::wstring> FindFieldValue(const std::vector<std::wstring>& lines, const std::wstring& field) {
    return FindValueFrom(lines, 1, field);
}

std::optional<std::wstring> FindDefaultValue(const std::vector<std::wstring>& lines, const std::wstring& field) {
    return FindValueFrom(lines, 0, field);
}

std::vector<std::wstring> RecordLinesFromFieldLines(const std::vector<std::wstring>& fieldLines) {
    std::vector<std::wstring> record;
    for (size_t i = 0; i < fieldLines.size(); ++i) {
        if (i == 0) {
            record.push_back(fieldLines[i]);
            continue;
        }
        FieldLine line = SplitFieldLine(fieldLines[i]);
        record.push_back(line.name);
        record.push_back(line.value);
    }
    return record;
}

std::vector<std::wstring> FieldLinesFromRecordLines(const std::vector<std::wstring>& recordLines) {
    std::vector<std::wstring> fields;
    if (recordLines.empty()) return fields;
    fields.push_back(recordLines[0]);
    for (size_t i = 1; i < recordLines.size(); i += 2)
        fields.push_back(recordLines[i] + L" " + (i + 1 < recordLines.size() ? recordLines[i + 1] : L""));
    return fields;
}

std::optional<std::vector<std::wstring>> ReadRecordFile(const std::wstring& path) {
    std::vector<std::wstring> lines;
    if (!winReadTextLines(path, lines)) return std::nullopt;
    for (std::wstring& line : lines)
        if (line.size() > kRecordLineLimit) line.resize(kRecordLineLimit);
    return lines;
}

bool WriteRecordFile(const std::wstring& path, const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\n";
    if (winWriteTextFile(path, text)) return true;
    PrintFileNotWritten(path);  // the file written before stays as it was
    return false;
}

std::wstring RecordFilePath(const std::wstring& root, const std::wstring& tableApp) {
    const std::wstring name = FindBorderTableKind(tableApp) ? L"title_table" : tableApp;
    return root + L"\\support\\" + name + L".dat";
}

std::wstring TypedTableDefaultsPath(const std::wstring& root, const std::wstring& tableApp) {
    return root + L"\\support\\" + tableApp + L"_default_va.txt";
}

std::vector<std::wstring> MarkColumnCodeFields(const std::wstring& setting) {
    if (setting.empty()) return {L"图样代号", L"图号"};
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = setting.find(L'|', start);
        std::wstring field = setting.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start);
        if (!field.empty()) fields.push_back(field);
        if (bar == std::wstring::npos) break;
        start = bar + 1;
    }
    return fields;
}

std::optional<std::wstring> MarkColumnDrawingCode(const std::vector<std::wstring>& titleLines,
                                                  const std::vector<std::wstring>& fields) {
    for (const std::wstring& text : titleLines) {
        FieldLine line = SplitFieldLine(text);
        if (std::find(fields.begin(), fields.end(), line.name) != fields.end()) return line.value;
    }
    return std::nullopt;
}
