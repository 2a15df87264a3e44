// The mapping file of title-block and parts-list field names and the result texts.
#include "partlist/extraction/border_mapping.h"

#include "draftlib/text_file_lines.h"
#include "partlist/frame/partlist_folders.h"

namespace {

void AddPair(CString& result, const CString& name, const CString& value) {
    if (!result.IsEmpty()) result += L"|";
    result += name + L"=" + value;
}

}  // namespace

CString BorderMappingPath() { return GetUserDataFolderPart() + L"\\BorderTableRow.Dat"; }

BorderMapping ReadBorderMapping(const CString& path) {
    BorderMapping mapping;
    CStringArray lines;
    ReadTextFileLines(path, lines);
    for (int i = 0; i < lines.GetSize(); ++i) {
        const int comma = lines[i].Find(L',');
        if (comma <= 0) continue;
        CString title = lines[i].Left(comma), row = lines[i].Mid(comma + 1);
        title.Trim();
        row.Trim();
        mapping.titleSides.Add(title);
        mapping.rowSides.Add(row);
    }
    return mapping;
}

CString TitleBlockResult(const BorderMapping& mapping, const std::vector<NamedValue>& fields) {
    CString result;
    for (const NamedValue& field : fields) {
        for (int k = 0; k < mapping.titleSides.GetSize(); ++k) {
            if (mapping.titleSides[k].CompareNoCase(field.name) != 0) continue;
            AddPair(result, mapping.rowSides[k], field.value);
            break;
        }
    }
    return result;
}

CString DetailRowResult(const BorderMapping& mapping, const std::vector<NamedValue>& fields) {
    CString result;
    for (const NamedValue& field : fields)
        for (int k = 0; k < mapping.rowSides.GetSize(); ++k)
            if (mapping.rowSides[k].CompareNoCase(field.name) == 0) AddPair(result, mapping.titleSides[k], field.value);
    return result;
}

void SplitMappingLine(const CString& line, CString& titleSide, CString& rowSide) {
    const int comma = line.Find(L',');
    if (comma >= 1) {
        titleSide = line.Left(comma);
        rowSide = line.Mid(comma + 1);
    } else {
        titleSide = line;
        rowSide.Empty();
    }
}
