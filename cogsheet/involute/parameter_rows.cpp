// Settings and drawing texts of the annotation-parameter table, OK's checks, contact
// patterns and module series.
#include "cogsheet/involute/parameter_rows.h"

#include "cogsheet/frame/number_helpers.h"

namespace {

// Converts table rows to comma-separated texts and back, and holds the checks and lookups used
// around the table. Field prepares each cell that goes into a text: writing NULL for an empty cell
// and a full-width comma for a typed one keeps the field count fixed. GridRowFromSetting undoes
// the NULL but leaves full-width commas alone. BuildParamRowList compares trimmed copies and
// applies Field once the names are settled.
CString Field(CString text) {
    text.Trim();
    text.Replace(L",", L"，");
    return text.IsEmpty() ? CString(L"NULL") : text;
}

// Leaves an empty cell empty, unlike Field, so the name and remark comparisons see no NULL.
CString Trimmed(CString text) {
    text.Trim();
    return text;
}

}  // namespace

CString GridRowSetting(const TableRow& row) {
    CString text;
    text.Format(L"%s,%s,%s,%s", Field(row.name), Field(row.code), Field(row.value), Field(row.remark));
    return text;
}

std::optional<TableRow> GridRowFromSetting(const CString& text) {
    CStringArray parts;
    SplitByComma(text, parts);
    // Three fields are enough because the remark may be absent; fields past the fourth are
    // ignored.
    if (parts.GetSize() < 3) return std::nullopt;
    const auto field = [&](int i) {
        if (i >= parts.GetSize()) return CString();
        return parts[i] == L"NULL" ? CString() : parts[i];
    };
    return TableRow{field(0), field(1), field(2), field(3)};
}

std::vector<CString> BuildParamRowList(const std::vector<TableRow>& rows) {
    std::vector<CString> list;
    for (const TableRow& row : rows) {
        CString name = Trimmed(row.name), code = Trimmed(row.code);
        const CString value = Trimmed(row.value), remark = Trimmed(row.remark);
        // The three-field text has no remark, so the name has to carry the gear: 公法线长度 with 小齿轮
        // becomes 公法线长度X. Another remark leaves the name unchanged.
        if (name == L"公法线长度") {
            if (remark == L"小齿轮") name += L"X";
            else if (remark == L"大齿轮") name += L"D";
        } else if (name == L"配偶图号") {
            // The row's own symbol is dropped here, as the code column takes the old name.
            name = L"配对齿轮";
            code = L"配偶图号";
        } else if (name == L"齿数" && remark.IsEmpty()) {
            name = L"配对齿轮";
            code = L"齿数";
        }
        CString text;
        text.Format(L"%s,%s,%s", Field(name), Field(code), Field(value));
        list.push_back(text);
    }
    return list;
}

std::optional<CString> OkRefusal(const CString& moduleText, const TableLayout& l) {
    if (moduleText.IsEmpty()) return CString(L"模数不能为空.");
    const std::pair<double, const wchar_t*> checks[] = {
        {l.w1, L"参数栏宽度不能为零,请重新进行参数设置。"},   {l.w2, L"代号栏宽度不能为零,请重新进行参数设置。"},
        {l.w3, L"数值栏宽度不能为零,请重新进行参数设置。"},   {l.offSet, L"行间距不能为零,请重新进行参数设置。"},
        {l.txtH1, L"参数文字高度不能为零,请重新进行参数设置。"}, {l.txtH2, L"代号文字高度不能为零,请重新进行参数设置。"},
        {l.txtH3, L"数值文字高度不能为零,请重新进行参数设置。"}};
    for (const auto& [value, message] : checks)
        if (value <= 0) return CString(message);
    return std::nullopt;
}

ContactPattern GetContactPattern(int grade, double helixAngle, double overlapRatio) {
    struct Row {
        int grade, height, helicalHeight, length;
    };
    static const Row kRows[] = {{5, 55, 45, 80}, {6, 50, 40, 70}, {7, 45, 35, 60},
                                {8, 40, 30, 50}, {9, 30, 30, 40}, {10, 25, 25, 30}};
    // The limit is exclusive: a ratio of exactly 0.8 keeps the normal height. Above it grade 7
    // drops from 45 to 35, while grades 9 and 10 have equal heights in both columns.
    const bool helicalOverlap = helixAngle != 0 && overlapRatio > 0.8;
    for (const Row& r : kRows)
        if (r.grade == grade) return {helicalOverlap ? r.helicalHeight : r.height, r.length};
    return {};
}

// The lists are built once and live until the program ends, so the returned reference stays valid.
// Any radio other than 0 selects the second series, where entries such as (3.25) are not plain
// numbers.
const std::vector<CString>& ModuleSeries(int radio) {
    static const std::vector<CString> first = {L"0.1", L"0.12", L"0.15", L"0.2", L"0.25", L"0.3", L"0.4",
                                               L"0.5", L"0.6",  L"0.8",  L"1",   L"1.25", L"1.5", L"2",
                                               L"2.5", L"3",    L"4",    L"5",   L"6",    L"8",   L"10",
                                               L"12",  L"16",   L"20",   L"25",  L"32",   L"40",  L"50"};
    static const std::vector<CString> second = {L"0.35", L"0.7",  L"0.9",    L"1.75", L"2.25", L"2.75", L"(3.25)",
                                                L"3.5",  L"(3.75)", L"4.5",  L"5.5",  L"(6.5)", L"7",    L"9",
                                                L"(11)", L"14",   L"18",     L"22",   L"28",   L"36",   L"45"};
    return radio == 0 ? first : second;
}
