// Parts-list count files (see parts_count_commands.h).
#include "draftcmd/projects/parts_count_commands.h"

#include <string>
#include <vector>

#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/label_records.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/project_paths.h"

using namespace curtainwall;

namespace {

// Turns selected part labels or table texts into record lines and passes them on through files in
// one folder. CountMingXiBiao_LSP gathers the records, writes them to data.dat and puts a reversed
// list without first fields into data2.dat. CountMingXiBiao_1_LSP builds the same list from
// data.dat and writes it to the path named in data1.dat. The two commands share nothing but these
// files, so data.dat has to be written before the second one runs.
constexpr const wchar_t* kDataFolder = L"\\base\\2017\\TongJiMingXiBiao\\Dlg\\shuju\\";

// The selection's TEXT and MTEXT entities with their insertion points, in its order.
std::vector<TableText> TextsOf(const ads_name selection) {
    std::vector<TableText> texts;
    int32_t length = 0;
    acedSSLength(selection, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(selection, i, entity) != RTNORM) continue;
        const CString type = EntityTypeOf(entity);
        if (type.CompareNoCase(L"TEXT") != 0 && type.CompareNoCase(L"MTEXT") != 0) continue;
        resbuf* data = acdbEntGet(entity);
        // A text whose data lacks a point or a string keeps the origin and an empty value, and is
        // still added.
        TableText text{0, 0, CString()};
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 10) {
                text.x = rb->resval.rpoint[0];
                text.y = rb->resval.rpoint[1];
            } else if (rb->restype == 1 && rb->resval.rstring) {
                text.value = rb->resval.rstring;
            }
        }
        acutRelRb(data);
        texts.push_back(text);
    }
    return texts;
}

// The records of a selection: one per block reference (the first twice); when no block
// has an attribute, the rows of the drawn table follow them. False when the row height
// is refused.
bool RecordsOf(const ads_name selection, std::vector<CString>& records) {
    bool attributes = false;
    for (const auto& reference : BlockReferencesOf(selection)) {
        const std::vector<CString> values = AttributeValuesOf(reference.data());
        attributes = attributes || !values.empty();
        // The record starts with 1 and takes the values after single spaces: A and B give "1 A B",
        // a block without attributes just "1".
        CString record = L"1";
        for (const CString& value : values) record += L" " + value;
        records.push_back(record);
        // Both commands leave out the first line of the list, so the copy keeps the first block
        // counted: blocks A and B are stored as A, A, B and come out as B, A.
        if (records.size() == 1) records.push_back(record);
    }
    // One block with attributes is enough to skip the table and its height prompt.
    if (attributes) return true;
    const std::vector<TableText> texts = TextsOf(selection);
    double height = 0;
    const int answer = acedGetReal(L"\n 请输入明细表表格高度: ", &height);
    if (answer != RTNORM && answer != RTNONE) return false;
    // Comes before the height check, so with no texts to sort into rows Enter is accepted and the
    // block records stand.
    if (texts.empty()) return true;
    if (answer == RTNONE || height <= 0) {
        acutPrintf(L"\n明细表表格高度必须大于0。");
        return false;
    }
    const std::vector<CString> rows = TableRowRecords(texts, height);
    records.insert(records.end(), rows.begin(), rows.end());
    return true;
}

}  // namespace

int CountMingXiBiao_LSP() {
    // InstallPath adds no separator, so the folder constant begins with a backslash; it also ends
    // with one for the file names.
    const std::wstring folder = InstallPath(kDataFolder);
    if (folder.empty()) return RTNORM;
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) != RTNORM) return RTNORM;
    std::vector<CString> records;
    const bool taken = RecordsOf(selection, records);
    // Freed before the result is looked at, so a refused height releases the selection too.
    acedSSFree(selection);
    if (!taken || records.empty()) return RTNORM;
    WriteLines((folder + L"data.dat").c_str(), records);
    // A lone record would leave an empty list once the first is dropped; data2.dat then keeps its
    // earlier content.
    if (records.size() < 2) return RTNORM;
    std::vector<CString> counted;
    // Walks from the last record and stops before the first. The loop needs a non-empty list,
    // since record + 1 would otherwise pass rend; the checks above see to that.
    for (auto record = records.rbegin(); record + 1 != records.rend(); ++record) counted.push_back(WithoutFirstField(*record));
    WriteLines((folder + L"data2.dat").c_str(), counted);
    return RTNORM;
}

int CountMingXiBiao_1_LSP() {
    const std::wstring folder = InstallPath(kDataFolder);
    if (folder.empty()) return RTNORM;
    const std::vector<CString> records = ReadLines((folder + L"data.dat").c_str());
    std::vector<CString> lines;
    // The test runs before the decrement, so three records are visited as 2 and 1, and an empty or
    // single-line file gives no lines.
    for (size_t i = records.size(); i-- > 1;) lines.push_back(WithoutFirstField(records[i]));
    const std::vector<CString> choice = ReadLines((folder + L"data1.dat").c_str());
    const CString output = choice.empty() ? CString() : choice.front();
    // The path is put to AcceptProjectPath last, when there is both a name and something to write.
    if (!output.IsEmpty() && !lines.empty() && AcceptProjectPath(output)) WriteLines(output, lines);
    acedAlert(L"数据成功保存到文件");
    return RTNORM;
}
