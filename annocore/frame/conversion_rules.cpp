// Reading the drawing-conversion file into its ordered list of rule sections.
#include "annocore/frame/conversion_rules.h"

#include <algorithm>
#include <string>

#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// Section names as they appear between the brackets, numbered 1..5.
constexpr const wchar_t* kSectionNames[] = {L"图层转换", L"图元图层转换", L"图块图层转换", L"尺寸样式转换", L"文字样式转换"};

bool IsHeader(const CString& line) { return line.GetLength() > 0 && line[0] == L'['; }

}  // namespace

int GetChangeSectionKind(const CString& headerLine) {
    if (!IsHeader(headerLine)) return 0;
    int close = headerLine.Find(L']');
    CString name = close < 0 ? headerLine.Mid(1) : headerLine.Mid(1, close - 1);
    for (int i = 0; i < 5; ++i)
        if (name == kSectionNames[i]) return i + 1;
    return 0;
}

ChangeEntity* CreateChangeEntity(const CStringArray& ruleLines, int sectionNumber) {
    std::vector<ChangeRule> rules;
    for (INT_PTR i = 0; i < ruleLines.GetSize(); ++i) {
        CString line = ruleLines[i];
        int equals = line.Find(L'=');
        CString key = equals < 0 ? line : line.Left(equals);
        CString value = equals < 0 ? line : line.Mid(equals + 1);
        key.MakeUpper();
        value.MakeUpper();
        rules.emplace_back(key, value);
    }
    switch (sectionNumber) {
    case 1: return new LayerChange(std::move(rules), 0);
    case 2: return new EntLayerChange(std::move(rules), 1);
    case 3: return new BlockLayerChange(std::move(rules), 2);
    case 4: return new DimstyleChange(std::move(rules), 3);
    case 5: return new TextStyleChange(std::move(rules), 4);
    default: return nullptr;
    }
}

void ParseChangeSections(const CStringArray& lines, ChangeEntityList& list) {
    INT_PTR i = 0;
    const INT_PTR count = lines.GetSize();
    while (i < count) {
        if (!IsHeader(lines[i])) {
            ++i;
            continue;
        }
        int section = GetChangeSectionKind(lines[i]);
        CStringArray rules;
        for (++i; i < count && !IsHeader(lines[i]); ++i)
            if (!lines[i].IsEmpty()) rules.Add(lines[i]);
        if (ChangeEntity* entity = CreateChangeEntity(rules, section)) list.push_back(entity);
    }
    std::stable_sort(list.begin(), list.end(), [](const ChangeEntity* a, const ChangeEntity* b) { return a->Kind() < b->Kind(); });
}

bool LoadChangeEntityList(const CString& path, ChangeEntityList& list) {
    std::string bytes;
    if (path.IsEmpty() || !winReadFileBytes(path.GetString(), bytes)) return false;
    std::wstring text = winAnsiToWide(bytes);
    CStringArray lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (end == std::wstring::npos) {
            if (!line.empty()) lines.Add(line.c_str());
            break;
        }
        lines.Add(line.c_str());
        start = end + 1;
    }
    ParseChangeSections(lines, list);
    return true;
}

void ApplyChangeEntityList(const ChangeEntityList& list, AcDbEntity* entity) {
    for (ChangeEntity* change : list) change->Apply(entity);
}

void FreeChangeEntityList(ChangeEntityList* list) {
    if (list == nullptr) return;
    for (ChangeEntity* change : *list) delete change;
    delete list;
}
