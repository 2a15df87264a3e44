#include "draftcmd/tools/table_record_lines.h"

#include "draftcmd/tools/border_records.h"
#include "draftcmd/tools/field_data.h"
#include "win/case_fold.h"

namespace {

constexpr const wchar_t* kSheetCountField = L"折算图幅";
constexpr const wchar_t* kScaleField = L"比例";
constexpr const wchar_t* kSheetField = L"图幅";
constexpr const wchar_t* kDrawingCodeField = L"图号";

// The field's line made from the defaults and the border's derived values.
std::wstring DefaultLine(const TableRecordSources& sources, const std::wstring& field) {
    if (winEqualNoCase(field, kScaleField)) return ScaleFieldLine(field, sources.scale);
    if (winEqualNoCase(field, kSheetCountField)) return field + L"     " + sources.sheetCount;
    if (winEqualNoCase(field, kDrawingCodeField) && sources.markLine) return *sources.markLine;
    if (winEqualNoCase(field, kSheetField)) return field + L"     " + sources.sheetText;
    return field + L"     " + FindDefaultValue(sources.defaults, field).value_or(L"");
}

}  // namespace

std::vector<std::wstring> TableRecordLines(const TableRecordSources& sources) {
    std::vector<std::wstring> lines;
    if (!sources.fieldData.empty()) {
        lines.push_back(sources.fieldData.front());
        for (const std::wstring& field : sources.layoutFields) {
            lines.push_back(field);
            lines.push_back(winEqualNoCase(field, kSheetCountField)
                                ? sources.sheetCount
                                : FindFieldValue(sources.fieldData, field).value_or(L""));
        }
        return lines;
    }
    lines.push_back(kFieldDataHeader);
    for (const std::wstring& field : sources.layoutFields) {
        const FieldLine line = SplitFieldLine(DefaultLine(sources, field));
        lines.push_back(line.name);
        lines.push_back(line.value);
    }
    return lines;
}
