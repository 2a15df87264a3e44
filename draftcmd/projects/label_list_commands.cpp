// The label list files (see label_list_commands.h).
#include "draftcmd/projects/label_list_commands.h"

#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/label_records.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_prompts.h"

using namespace curtainwall;

namespace {

// Builds text lines from a user selection and writes them to a file in a data folder under the
// install root. Each command hands WriteFromSelection a file name and a function that makes the
// lines; the helper asks for the selection, calls that function, frees the set and writes.
// SDTE_LSP and SDTET_LSP share the file name test.prj, so the later run replaces the other's
// result.
constexpr const wchar_t* kDataFolder = L"\\base\\2017\\DanBanJieMian\\Dlg\\shuju\\";

CString JoinedWithBlanks(const std::vector<CString>& values) {
    CString text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? L" " : L"") + values[i];
    return text;
}

// The file of the data folder, written from the records the selection gives (no lines
// when the selection is cancelled or empty). Nothing without an install root.
template <typename Records>
int WriteFromSelection(const wchar_t* name, Records records) {
    const std::wstring folder = InstallPath(kDataFolder);
    if (folder.empty()) return RTNORM;
    std::vector<CString> lines;
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) {
        // Must run before the set is freed, since the functions read the entities out of it by
        // index.
        lines = records(selection);
        acedSSFree(selection);
    }
    // Reached after a cancelled selection too, with the lines still empty.
    WriteLines((folder + name).c_str(), lines);
    return RTNORM;
}

}  // namespace

int SDTE_LSP() {
    return WriteFromSelection(L"test.prj", [](const ads_name selection) {
        std::vector<CString> records;
        int32_t length = 0;
        acedSSLength(selection, &length);
        for (int32_t i = 0; i < length; ++i) {
            ads_name entity;
            if (acedSSName(selection, i, entity) != RTNORM) continue;
            std::vector<CString> values = AttributeValuesOf(entity);
            // Gives each record the same number of values: missing ones become empty strings,
            // surplus ones are cut off.
            values.resize(kPanelLabelAttributes);
            MergeLabelCount(records, JoinedWithBlanks(values) + L" 1");
        }
        return NumberedLines(records);
    });
}

int SDTET_LSP() {
    return WriteFromSelection(L"test.prj", [](const ads_name selection) {
        std::vector<CString> records;
        for (const auto& reference : BlockReferencesOf(selection))
            MergeAttributeCount(records, JoinedWithBlanks(AttributeValuesOf(reference.data())) + L" 1");
        std::vector<CString> lines = NumberedLines(records);
        // Numbered first and reversed after, so the numbers run downwards: three records come out
        // as 3, 2, 1.
        return std::vector<CString>(lines.rbegin(), lines.rend());
    });
}

int SDTET_LSP2() {
    return WriteFromSelection(L"test2.prj", [](const ads_name selection) {
        std::vector<CString> rows;
        for (const auto& reference : BlockReferencesOf(selection))
            rows.push_back(JoinedWithBlanks(AttributeValuesOf(reference.data())));
        // TitledRows reverses the rows itself, so the reference selected last becomes the title
        // row.
        return TitledRows(rows, L" ");
    });
}
