#include "draftcmd/tools/equipment_data.h"

#include "ads/lisp_function_table.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftlib/profile_settings.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

bool IsText(const resbuf* item) { return item && item->restype == RTSTR && item->resval.rstring; }

// The reference path with its last three characters made "cfg".
std::wstring ListFilePath(const std::wstring& reference) {
    if (reference.size() < 3) return L"cfg";
    return reference.substr(0, reference.size() - 3) + L"cfg";
}

std::vector<std::wstring> ReadLines(const std::wstring& path) {
    CStringArray read;
    ReadTextFileLines(path.c_str(), read);
    std::vector<std::wstring> lines;
    for (int i = 0; i < read.GetSize(); ++i) lines.push_back(read[i].GetString());
    return lines;
}

}  // namespace

std::vector<std::wstring> EquipmentNames(const std::vector<std::wstring>& lines) {
    std::vector<std::wstring> names;
    bool header = true;
    for (const std::wstring& line : lines) {
        if (line.rfind(L"-----", 0) == 0) {
            header = false;
            continue;
        }
        if (header) continue;
        const size_t blank = line.find(L' ', 1);
        if (blank != std::wstring::npos) names.push_back(line.substr(0, blank));
    }
    return names;
}

int ZrvPIDSaveData_lsp() {
    const resbuf* args = acedGetArgs();
    const resbuf* app = args ? args->rbnext : nullptr;
    const resbuf* section = app ? app->rbnext : nullptr;
    const resbuf* profile = section ? section->rbnext : nullptr;
    const resbuf* reference = profile ? profile->rbnext : nullptr;
    acedRetNil();
    if (!args || args->restype != RTPICKS || !IsText(app) || !IsText(section) || !IsText(profile) || !IsText(reference))
        return RTNORM;
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    Adesk::Int32 length = 0;
    acedSSLength(args->resval.rlname, &length);
    ads_name insert{};
    bool found = false;
    for (Adesk::Int32 i = 0; i < length && !found; ++i)
        found = acedSSName(args->resval.rlname, i, insert) == RTNORM && EntityType(insert) == L"INSERT";
    if (!found) return RTNORM;
    resbuf* items = nullptr;
    resbuf* last = nullptr;
    for (const std::wstring& name : EquipmentNames(ReadLines(ListFilePath(reference->resval.rstring)))) {
        CString value;
        if (ReadProfileString(profile->resval.rstring, section->resval.rstring, name.c_str(), value) != 0) continue;
        resbuf* item = acutBuildList(1000, (name + L"=" + value.GetString()).c_str(), 0);
        (last ? last->rbnext : items) = item;
        last = item;
    }
    acdbRegApp(app->resval.rstring);
    SetXDataKit(items, insert, app->resval.rstring);
    return RTNORM;
}

int ZrvPIDDataCount_lsp() {
    const resbuf* args = acedGetArgs();
    const resbuf* path = args ? args->rbnext : nullptr;
    const resbuf* section = path ? path->rbnext : nullptr;
    acedRetNil();
    if (!IsText(args) || !IsText(path) || !IsText(section)) return RTNORM;
    const std::wstring app = args->resval.rstring;
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", -3, 1001, app.c_str(), 0);
    ads_name set;
    const bool any = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
    acutRelRb(filter);
    if (!any) return RTNORM;
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) {
        acedSSFree(set);
        return RTNORM;
    }
    const CString file = CString(root) + path->resval.rstring;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name insert;
        if (acedSSName(set, i, insert) != RTNORM) continue;
        resbuf* xdata = GetXDataOf(insert, app.c_str());
        for (const resbuf* item = xdata; item; item = item->rbnext) {
            if (item->restype != 1000 || !item->resval.rstring) continue;
            const std::wstring text = item->resval.rstring;
            const size_t equals = text.find(L'=');
            const std::wstring name = equals == std::wstring::npos ? L"" : text.substr(0, equals);
            const std::wstring value = equals == std::wstring::npos ? L"" : text.substr(equals + 1);
            WriteProfileString(file, section->resval.rstring, (name + std::to_wstring(i)).c_str(), value.c_str());
        }
        if (xdata) acutRelRb(xdata);
    }
    WriteProfileString(file, section->resval.rstring, L"SheBeiCount", std::to_wstring(length).c_str());
    acedSSFree(set);
    return RTNORM;
}
