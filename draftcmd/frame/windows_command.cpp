// ZrvCallWindowsSytem by argument vector.
#include "draftcmd/frame/windows_command.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftlib/help_pages.h"
#include "draftlib/install_root.h"
#include "win/file_system.h"
#include "win/kernel_objects.h"
#include "win/shell.h"

std::vector<std::wstring> AllowedProgramCall(const std::wstring& commandLine) {
    std::vector<std::wstring> words = winSplitCommandLine(commandLine);
    if (words.empty() || words.front().empty() || !IsPathInsideInstallRoot(words.front().c_str())) return {};
    std::wstring& program = words.front();
    const bool absolute = program.front() == L'\\' || program.front() == L'/' || program.find(L':') != std::wstring::npos;
    if (!absolute) {
        wchar_t root[kInstallRootBufferChars];
        if (!GetInstallRoot(root, 1)) return {};
        program = std::wstring(root) + L"\\" + program;
    }
    if (!winIsFile(program)) return {};
    return words;
}

int ZrvCallWindowsSytem() {
    const resbuf* args = acedGetArgs();
    acedRetVoid();
    if (!args || args->restype != RTSTR || !args->resval.rstring) return RTNORM;
    const std::vector<std::wstring> call = AllowedProgramCall(args->resval.rstring);
    if (call.empty()) {
        acutPrintf(L"\n不允许执行该命令。");
        return RTNORM;
    }
    std::wstring commandLine = winJoinCommandLine(call);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(call.front().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                        &info))
        return RTERROR;
    WaitForSingleObject(info.hProcess, INFINITE);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return RTNORM;
}
