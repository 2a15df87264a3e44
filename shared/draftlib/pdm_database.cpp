// The PDM database creator is kept under a .cfg name and renamed to .exe only to start it.
#include "draftlib/pdm_database.h"

#include <string>

#include "ads/print.h"
#include "draftlib/install_root.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/kernel_objects.h"
#include "win/private_files.h"
#include "win/shell.h"

namespace {

constexpr size_t kProgramFileNameChars = 16;  // "zrvcreatepdm.exe"

std::string parameterText(const wchar_t* l1, const wchar_t* l2, const wchar_t* l3, const wchar_t* l4,
                          const wchar_t* l5) {
    auto line = [](const wchar_t* text) { return winWideToAnsi(text ? text : L""); };
    std::string text = line(l1) + "\n" + line(l2) + "\n" + line(l3);
    if (l4) text += "\n" + line(l4) + "\n" + line(l5);
    return text;
}

bool startByArgumentVector(const std::wstring& program) {
    std::wstring commandLine = winJoinCommandLine({program});
    PROCESS_INFORMATION info{};
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.wShowWindow = SW_SHOWNORMAL;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
        return false;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);  // the program goes on by itself
    return true;
}

}  // namespace

int CreatePdmDatabase(const wchar_t* line1, const wchar_t* line2, const wchar_t* line3, const wchar_t* line4,
                      const wchar_t* line5) {
    wchar_t root[kInstallRootBufferChars];
    if (!GetInstallRoot(root, 1)) {
        acedAlert(L"没有找到ZRV软件路径!");
        return 0;
    }
    std::wstring stored = std::wstring(root) + L"\\base\\zrv_pdm\\zrvcreatepdm.cfg";
    std::wstring program = stored.substr(0, stored.size() - 3) + L"exe";
    if (!winRenameFile(stored, program) && !winPathExists(program)) {
        acedAlert(L"1创建数据库失败!");
        return 0;
    }
    std::wstring parameters = program.substr(0, program.size() - kProgramFileNameChars) + L"pdmparam.cfg";
    if (!winWriteOwnerOnlyFile(parameters, parameterText(line1, line2, line3, line4, line5))) {
        acedAlert(L"2创建数据库失败!");
        winRenameFile(program, stored);
        return 0;
    }
    startByArgumentVector(program);  // the start's result is not looked at
    winRenameFile(program, stored);
    return 1;
}
