// c:ZRVhfbtl: the delivered border drawings of <root>\userdef copied back over the
// working ones of <root>\support, after a warning. A copy that fails is told and keeps
// the working drawing, and the closing alert says that not all came back.
#include "draftcmd/tools/border_restore.h"

#include <string>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/title_fill.h"
#include "lispkit/file_write_report_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "win/file_api.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

// A drawing name from kvborder.dat names a file of the two folders only: no folder part,
// no drive, no climbing.
bool IsBareName(const std::wstring& name) {
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos && name != L"." && name != L"..";
}

// The delivered drawing over the working one; false when the copy failed, which is told
// (the file and the reason) in place of the line that names the copy done.
bool CopyBack(const std::wstring& root, const std::wstring& name, bool announce) {
    const std::wstring source = root + L"\\userdef\\" + name + L".dwg";
    const std::wstring target = root + L"\\support\\" + name + L".dwg";
    if (!winIsFile(source)) {
        acutPrintf(L"\n找不到文件%ls。", source.c_str());
        return false;
    }
    winClearSystemError();
    if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) {
        PrintFileNotWritten(target);  // the working drawing stays as it was
        return false;
    }
    if (announce) acutPrintf(L"\n<%ls><%ls>", source.c_str(), target.c_str());
    return true;
}

}  // namespace

int ZRVhfbtl() {
    if (ConfirmDialog(L"执行本命令后您新定义的标题栏将会丢失，确实要执行本命令吗？") != 1) return RTNORM;
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    resbuf* lines = ReadLinesSupport(L"kvborder.dat");
    int failed = 0;
    for (const resbuf* line = lines; line; line = line->rbnext) {
        if (line->restype != RTSTR || !line->resval.rstring) continue;
        const std::wstring name = SplitFieldLine(line->resval.rstring).name;
        if (IsBareName(name) && !CopyBack(root, name, true)) ++failed;
    }
    if (lines) acutRelRb(lines);
    for (const wchar_t* name : {L"kvbordel", L"markcol"})
        if (!CopyBack(root, name, false)) ++failed;
    acedAlert(failed == 0 ? L"图形恢复完毕。" : L"有图形未能恢复，详见命令行。");
    return RTNORM;
}
