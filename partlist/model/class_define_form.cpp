// Checks and preview of the class definition dialog.
#include "partlist/model/class_define_form.h"

#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"

namespace {

constexpr const wchar_t* kRefusedCharacters = L"\\:*?\"<>|.";

CString ShownText(const CString& text) { return text == L"NULL" ? CString() : text; }

CString AlignmentText(const CString& code) {
    if (code == L"0") return L"左对齐";
    if (code == L"1") return L"居中";
    if (code == L"2") return L"右对齐";
    return CString();
}

}  // namespace

CString CheckNewClassName(const CString& name, const CStringArray& existing) {
    CString refusal;
    if (name.FindOneOf(kRefusedCharacters) >= 0 || name.FindOneOf(L"。/") >= 0) {
        refusal.Format(L"序号分类名称不能包含%s。", kRefusedCharacters);
        return refusal;
    }
    bool listed = name.CompareNoCase(L"标准") == 0;
    for (INT_PTR i = 0; i < existing.GetSize() && !listed; ++i) listed = existing[i].CompareNoCase(name) == 0;
    if (listed) refusal.Format(L"序号分类\"%s\"已经存在。", name.GetString());
    return refusal;
}

std::vector<TablePreviewRow> ReadTablePreview(const CString& tableFile) {
    std::vector<TablePreviewRow> rows;
    int count = 0;
    if (ReadProfileInt(tableFile, L"TableDefine", L"ColumnNums", count) != 0) count = 0;
    for (int j = 1; j <= count; ++j) {
        CString key, text;
        key.Format(L"ColDef%d", j);
        if (ReadProfileString(tableFile, L"ColumnDefine", key, text) != 0) break;
        CStringArray parts;
        SplitStringBy(text, L"|", parts);
        auto part = [&](int k) { return k < parts.GetSize() ? parts[k] : CString(); };
        TablePreviewRow row;
        row[0].Format(L"%d", j);
        row[1] = ShownText(part(0));
        row[2] = part(1);
        row[3] = AlignmentText(part(2));
        row[4] = ShownText(part(3));
        if (parts.GetSize() > 4) row[5] = part(4).CompareNoCase(L"1") == 0 ? L"显示" : L"不显示";
        rows.push_back(row);
    }
    return rows;
}
