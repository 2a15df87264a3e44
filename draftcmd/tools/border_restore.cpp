#include "draftcmd/tools/border_restore.h"

#include <string>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/title_fill.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "win/file_api.h"

namespace {

// A drawing name from kvborder.dat names a file of the two folders only: no folder part,
// no drive, no climbing.
bool IsBareName(const std::wstring& name) {
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos && name != L"." && name != L"..";
}

void CopyBack(const std::wstring& root, const std::wstring& name, bool announce) {
    const std::wstring source = root + L"\\userdef\\" + name + L".dwg";
    const std::wstring target = root + L"\\support\\" + name + L".dwg";
    if (announce) acutPrintf(L"\n<%ls><%ls>", source.c_str(), target.c_str());
    CopyFileW(source.c_str(), target.c_str(), FALSE);  // a copy that fails is passed over
}

}  // namespace

int ZRVhfbtl() {
    if (ConfirmDialog(L"执行本命令后您新定义的标题栏将会丢失，确实要执行本命令吗？") != 1) return RTNORM;
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    resbuf* lines = ReadLinesSupport(L"kvborder.dat");
    for (const resbuf* line = lines; line; line = line->rbnext) {
        if (line->restype != RTSTR || !line->resval.rstring) continue;
        const std::wstring name = SplitFieldLine(line->resval.rstring).name;
        if (IsBareName(name)) CopyBack(root, name, true);
    }
    if (lines) acutRelRb(lines);
    CopyBack(root, L"kvbordel", false);
    CopyBack(root, L"markcol", false);
    acedAlert(L"图形恢复完毕。");
    return RTNORM;
}
