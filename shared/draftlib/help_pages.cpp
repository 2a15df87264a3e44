// Help pages: opened as files through the shell, never through a command-line string.
#include "draftlib/help_pages.h"

#include <string>
#include <vector>

#include "draftlib/install_root.h"
#include "draftlib/system_queries.h"
#include "win/case_fold.h"
#include "win/kernel_objects.h"
#include "win/shell.h"

namespace {

void startRegisteredViewer(const std::wstring& page) {
    CString fileClass;
    if (ReadRegistryDefault(HKEY_CLASSES_ROOT, L".htm", fileClass) != 0) return;
    CString command;
    if (ReadRegistryDefault(HKEY_CLASSES_ROOT, (fileClass + L"\\shell\\open\\command").GetString(), command) != 0) return;
    std::vector<std::wstring> arguments = winSplitCommandLine(command.GetString());
    if (arguments.empty() || arguments.front().empty()) return;
    for (size_t k = 1; k < arguments.size(); ++k)
        for (size_t at = arguments[k].find(L"%1"); at != std::wstring::npos; at = arguments[k].find(L"%1", at + page.size())) {
            arguments[k].replace(at, 2, page);
        }
    std::wstring commandLine = winJoinCommandLine(arguments);
    PROCESS_INFORMATION info{};
    if (CreateProcessW(arguments.front().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       nullptr, &info)) {
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
}

}  // namespace

bool IsNameInsideFolder(const wchar_t* name) {
    if (!name || !*name) return false;
    std::wstring text(name);
    if (text.front() == L'\\' || text.front() == L'/' || text.find(L':') != std::wstring::npos) return false;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(L"\\/", start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring part = text.substr(start, end - start);
        // The platform drops trailing points and blanks from a component: "..." and ".. " climb too.
        size_t kept = part.find_last_not_of(L". ");
        if (!part.empty() && kept == std::wstring::npos && part.find(L"..") != std::wstring::npos) return false;
        start = end + 1;
    }
    return true;
}

bool IsPathInsideInstallRoot(const wchar_t* path) {
    if (!path || !*path) return false;
    wchar_t root[kInstallRootBufferChars];
    if (!GetInstallRoot(root, 1)) return false;
    std::wstring text(path), prefix(root);
    for (std::wstring* each : {&text, &prefix})
        for (wchar_t& c : *each)
            if (c == L'/') c = L'\\';
    while (!prefix.empty() && prefix.back() == L'\\') prefix.pop_back();
    prefix += L'\\';
    const bool absolute = text.front() == L'\\' || text.find(L':') != std::wstring::npos;
    if (absolute) {
        if (text.size() <= prefix.size() || !winEqualNoCase(std::wstring_view(text).substr(0, prefix.size()), prefix))
            return false;
        text.erase(0, prefix.size());
    }
    return IsNameInsideFolder(text.c_str());
}

void OpenHelpPage(const wchar_t* name, int inHelpFolder) {
    if (!name) return;
    std::wstring page;
    if (inHelpFolder == 0) {
        page = name;
    } else {
        if (!IsNameInsideFolder(name)) return;
        wchar_t root[kInstallRootBufferChars];
        if (GetInstallRoot(root, 1)) page = std::wstring(root) + L"\\base\\html\\" + name;
    }
    HINSTANCE opened = ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOW);
    if (reinterpret_cast<intptr_t>(opened) > 32) return;
    startRegisteredViewer(page);
}
