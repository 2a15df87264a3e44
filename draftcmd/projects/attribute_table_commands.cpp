// Attribute table export and import (see attribute_table_commands.h).
#include "draftcmd/projects/attribute_table_commands.h"

#include <string>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/label_records.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/project_paths.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "lispkit/command_environment_kit.h"

using namespace curtainwall;

namespace {

constexpr const wchar_t* kTableFile = L"\\base\\2017\\SaveToTxt\\Dlg\\shuju\\data.dat";
constexpr const wchar_t* kSaveChoiceFile = L"\\base\\2017\\SaveToTxt\\Dlg\\shuju\\data1.dat";
constexpr const wchar_t* kSaveProject = L"\\base\\2017\\SaveToTxt\\SaveToTxt.prj";
constexpr const wchar_t* kImportProject = L"\\base\\2017\\ExcelDataToAtt\\ExcelDataToAtt.prj";

CString TargetOf(const std::wstring& project) {
    CString path;
    ReadProfileString(project.c_str(), L"1#", L"TxtPath", path);
    return path;
}

CString JoinedWithTabs(const std::vector<CString>& values) {
    CString text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? L"\t" : L"") + values[i];
    return text;
}

}  // namespace

int SDTT_LSP1() {
    const std::wstring table = InstallPath(kTableFile);
    if (table.empty()) return RTNORM;
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) != RTNORM) return RTNORM;
    std::vector<CString> rows;
    for (const auto& reference : BlockReferencesOf(selection)) rows.push_back(JoinedWithTabs(AttributeValuesOf(reference.data())));
    acedSSFree(selection);
    WriteLines(table.c_str(), TitledRows(rows, L"\t"));

    resbuf* call = acutBuildList(RTSTR, L"c:SDTT_LSP1", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);

    const std::vector<CString> choice = ReadLines(InstallPath(kSaveChoiceFile).c_str());
    if (!choice.empty() && choice.front() == L"1") SDTT_LSP2();
    return RTNORM;
}

int SDTT_LSP2() {
    const std::wstring table = InstallPath(kTableFile);
    if (table.empty()) return RTNORM;
    const std::vector<CString> lines = ReadLines(table.c_str());
    const CString target = TargetOf(InstallPath(kSaveProject));
    if (target.IsEmpty() || !AcceptProjectPath(target)) return RTNORM;
    WriteLines(target, lines);
    return RTNORM;
}

int ExcelDataToAtt_LSP1() {
    BeginLispCommand();
    const std::wstring project = InstallPath(kImportProject);
    const CString source = project.empty() ? CString() : TargetOf(project);
    std::vector<CString> lines;
    if (!source.IsEmpty() && AcceptProjectPath(source)) lines = ReadLines(source);
    if (!lines.empty()) {
        acutPrintf(L"\n%s", L"选择属性快：");
        ads_name selection;
        if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) {
            const auto references = BlockReferencesOf(selection);
            // The first selected block takes the file's last line.
            for (size_t k = 0; k < references.size() && k < lines.size(); ++k) {
                CStringArray fields;
                SplitStringBy(lines[lines.size() - 1 - k], L"\t", fields);
                std::vector<CString> values;
                for (INT_PTR j = 1; j < fields.GetSize(); ++j) values.push_back(fields[j]);
                SetAttributeValues(references[k].data(), values);
            }
            acedSSFree(selection);
        }
    }
    EndLispCommand();
    return RTNORM;
}
