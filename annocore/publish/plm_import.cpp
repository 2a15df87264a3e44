// The import: the file is read once; balloons and parts-list rows are matched to its
// "bomline"s by part number ("序号", within 1e-4), their values rewritten; the title
// fields go to title_table.dat and the title block is filled by arx_ZRVbtl.
#include <cmath>
#include <cwchar>
#include <functional>
#include <utility>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/parameter_blocks.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/support_folders.h"
#include "annocore/publish/frame_data.h"
#include "annocore/publish/model_space_annotations.h"
#include "annocore/publish/plm_exchange.h"
#include "db/db.h"
#include "draftlib/string_split.h"
#include "lisp/lisp_engine.h"
#include "lispkit/line_files_kit.h"
#include "widgets/xml_file.h"
#include "win/file_system.h"

namespace {

using Properties = std::vector<std::pair<CString, CString>>;

struct ExchangeData {
    Properties title;                // name and value of each child of "title"
    std::vector<Properties> bomLines;
};

Properties PropertiesOf(const CXMLFile& file, XMLNodePtr parent) {
    Properties properties;
    for (int i = 0; i < file.GetChildCount(parent); ++i) {
        XMLNodePtr child = file.GetChild(parent, i);
        if (file.GetNodeName(child).IsEmpty()) continue;
        properties.emplace_back(file.GetAttribute(child, L"propertyName"), file.GetAttribute(child, L"propertyValue"));
    }
    return properties;
}

// False when the file cannot be read or has no "title" and "bom".
bool ReadExchange(const CString& path, ExchangeData& data, bool& hasTitle) {
    CXMLFile file(path);
    CString message;
    hasTitle = false;
    if (file.Load(message) != 0) return false;
    if (XMLNodePtr title = file.FindChild(nullptr, L"title")) {
        data.title = PropertiesOf(file, title);
        hasTitle = true;
    }
    if (XMLNodePtr bom = file.FindChild(nullptr, L"bom"))
        for (int i = 0; i < file.GetChildCount(bom); ++i)
            if (!file.GetNodeName(file.GetChild(bom, i)).IsEmpty()) data.bomLines.push_back(PropertiesOf(file, file.GetChild(bom, i)));
    return true;
}

double LeadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// The first bomline whose last "序号" (0 without one) is within 1e-4 of the number.
const Properties* MatchingLine(const ExchangeData& data, double number) {
    for (const Properties& line : data.bomLines) {
        double serial = 0;
        for (const auto& [name, value] : line)
            if (name == L"序号") serial = LeadingNumber(value);
        if (std::fabs(serial - number) < 0.0001) return &line;
    }
    return nullptr;
}

void ForEachAnnotation(const wchar_t* kind, const std::function<void(AcDbObjectId)>& visit) {
    const AcDbObjectIdArray ids = ModelSpaceAnnotations(kind);
    for (int i = 0; i < ids.length(); ++i) visit(ids[i]);
}

// A balloon entry rebuilt from its bomline: its first four parts, then the line's
// properties (序号 left out) as "[column]=value" joined by "@@"; unchanged when the line
// has nothing else or the entry has fewer than four parts.
CString RebuiltEntry(const CString& entry, const Properties& line) {
    CStringArray parts;
    SplitString(entry, L'|', parts);
    CString pairs;
    for (const auto& [name, value] : line) {
        if (name == L"序号") continue;
        if (!pairs.IsEmpty()) pairs += L"@@";
        // The file's text kept as text: no separator of the entry or of its pairs.
        CString text = BraceFieldPart(value);
        text.Replace(L"@@", L"@ ");
        pairs += L"[" + PlmColumnTitle(name) + L"]=" + text;
    }
    if (pairs.IsEmpty() || parts.GetSize() < 4) return entry;
    return parts[0] + L"|" + parts[1] + L"|" + parts[2] + L"|" + parts[3] + L"|" + pairs;
}

void ImportBalloons(const ExchangeData& data) {
    ForEachAnnotation(kDoRevKind, [&](AcDbObjectId id) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, id, AcDb::kForWrite) != Acad::eOk) return;
        DoRevParam param;
        balloon->GetDoRevParam(param);
        CStringArray entries;
        SplitBraceFields(param.sDoRevDetail, entries);
        CString detail;
        for (int i = 0; i < entries.GetSize(); ++i) {
            const int bar = entries[i].Find(L'|');
            if (bar < 0) continue;
            if (const Properties* line = MatchingLine(data, LeadingNumber(entries[i].Left(bar)))) detail += L"{" + RebuiltEntry(entries[i], *line) + L"}";
        }
        if (!detail.IsEmpty()) {
            param.sDoRevDetail = detail;
            balloon->SetDoRevParam(param);
        }
        balloon->close();
    });
}

CString WeightText(double weight) {
    CString text;
    text.Format(L"%f", weight);
    while (text.Right(1) == L"0") text = text.Left(text.GetLength() - 1);
    if (text.Right(1) == L".") text = text.Left(text.GetLength() - 1);
    return text;
}

// Rewrites the matched rows; true when one was; the weight text of the matched 总计s.
bool ImportTableRows(const ExchangeData& data, CString& weightText) {
    bool changed = false;
    double weight = 0;
    ForEachAnnotation(kTableRowKind, [&](AcDbObjectId id) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, id, AcDb::kForWrite) != Acad::eOk) return;
        TableRowParam param;
        row->GetTableRowParam(param);
        const Properties* line = MatchingLine(data, param.iDoRev);
        if (!line) {
            row->close();
            return;
        }
        CStringArray fields;
        SplitBraceFields(param.sColumnDetail, fields);
        CString detail;
        for (int i = 0; i < fields.GetSize(); ++i) {
            const int bar = fields[i].Find(L'|');
            if (bar < 0) continue;
            const int second = fields[i].Find(L'|', bar + 1);
            const CString rest = second < 0 ? CString() : fields[i].Mid(second + 1);
            const bool bracketed = fields[i].Left(1) == L"[";
            const CString title = WithoutBrackets(fields[i].Left(bar));
            const CString key = PlmPropertyName(title);
            CString value;
            for (const auto& [name, text] : *line) {
                if (name != key) continue;
                value = BraceFieldPart(text);  // the file's text, kept as text in the field
                if (name == L"总计") weight += LeadingNumber(text);
            }
            CString field;
            field.Format(bracketed ? L"{[%s]|%s|%s}" : L"{%s|%s|%s}", title.GetString(), value.GetString(), rest.GetString());
            detail += field;
        }
        if (!detail.IsEmpty()) {
            param.sColumnDetail = detail;
            row->SetTableRowParam(param);
            changed = true;
        }
        row->close();
    });
    weightText = WeightText(weight);
    return changed;
}

bool DrawingHasTitleBlock() {
    resbuf* filter = acutBuildList(-3, 1001, L"qdn_title_table", 0);
    ads_name set;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
    if (found) acedSSFree(set);
    acutRelRb(filter);
    return found;
}

void PutEditSymbol(resbuf* value) {
    acedPutSym(L"Zrv_Btl_Edit_Data", value);
    acutRelRb(value);
}

// title_table.dat from the title fields (重量 takes the weight text), then arx_ZRVbtl.
bool ImportTitleData(const ExchangeData& data, bool hasTitle, const CString& weightText) {
    if (!hasTitle || !DrawingHasTitleBlock()) return false;
    resbuf* lines = acutBuildList(5005, L"名称           内容", 0);
    resbuf* tail = lines;
    for (const auto& [name, value] : data.title) {
        tail->rbnext = acutBuildList(5005, name.GetString(), 5005, name == L"重量" ? weightText.GetString() : value.GetString(), 0);
        while (tail->rbnext) tail = tail->rbnext;
    }
    WriteLinesToFile((GetSupportFolder() + L"\\title_table.dat").GetString(), lines);
    acutRelRb(lines);
    PutEditSymbol(acutBuildList(RTSHORT, static_cast<short>(0), 0));
    resbuf* args = acutBuildList(RTSTR, L"arx_ZRVbtl", 0);
    resbuf* result = nullptr;
    acedInvoke(args, &result);
    acutRelRb(args);
    acutRelRb(result);
    PutEditSymbol(acutBuildList(RTNIL, 0));
    return true;
}

}  // namespace

int ZrvWriteDataCall() {
    const CString path = PlmExchangeFile();
    if (path.IsEmpty()) return acedRetNil();
    if (!winIsFile(path.GetString())) {
        acedAlert(L"xml文件不存在，请确认！");
        return acedRetNil();
    }
    ExchangeData data;
    bool hasTitle = false;
    ReadExchange(path, data, hasTitle);
    ImportBalloons(data);
    CString weight;
    const bool rows = ImportTableRows(data, weight);
    const bool title = ImportTitleData(data, hasTitle, weight);
    if (rows && title) {
        acedAlert(L"XML中的标题栏和明细表数据 写入到图形 成功。");
        return acedRetT();
    }
    return acedRetNil();
}
