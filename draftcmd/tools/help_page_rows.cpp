// ZrvOpenHtml and its page table.
#include "draftcmd/tools/help_page_rows.h"

#include <string>

#include "ads/lisp_function_table.h"
#include "draftlib/help_pages.h"
#include "draftlib/install_root.h"
#include "win/case_fold.h"
#include "win/shell.h"

namespace {

struct HelpPage {
    const wchar_t* address;  // as the menus pass it
    const wchar_t* page;     // below the install root
};

constexpr HelpPage kHelpPages[] = {
    {L"help", L"base\\html\\help.htm"},
    {L"home", L"base\\html\\index.htm"},
    {L"feedback", L"base\\html\\feedback.htm"},
};

}  // namespace

const wchar_t* HelpPageFor(const wchar_t* address) {
    for (const HelpPage& entry : kHelpPages)
        if (address && winEqualNoCase(address, entry.address)) return entry.page;
    return nullptr;
}

int ZrvOpenHtml() {
    const resbuf* args = acedGetArgs();
    acedRetVoid();
    if (!args || args->restype != RTSTR || !args->resval.rstring) return RTNORM;
    const wchar_t* address = args->resval.rstring;
    const wchar_t* page = HelpPageFor(address);
    if (!page) {
        if (!IsPathInsideInstallRoot(address)) return RTNORM;
        page = address;
    }
    std::wstring path = page;
    wchar_t root[kInstallRootBufferChars];
    const bool absolute = path.front() == L'\\' || path.front() == L'/' || path.find(L':') != std::wstring::npos;
    if (!absolute) {
        if (!GetInstallRoot(root, 1)) return RTNORM;
        path = std::wstring(root) + L"\\" + path;
    }
    ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return RTNORM;
}
