// Paths kept inside the project folder (see project_paths.h).
#include "draftcmd/projects/project_paths.h"

#include <string>

#include "ads/print.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/help_pages.h"
#include "win/case_fold.h"

namespace curtainwall {

namespace {

std::wstring WithBackslashes(std::wstring text) {
    for (wchar_t& c : text)
        if (c == L'/') c = L'\\';
    return text;
}

}  // namespace

bool IsInsideProjectFolder(const CString& path) {
    const std::wstring folder = InstallPath(L"\\base\\2017\\");
    if (folder.empty()) return false;
    const std::wstring prefix = WithBackslashes(folder);
    const std::wstring text = WithBackslashes(path.GetString());
    if (text.size() <= prefix.size() || !winEqualNoCase(std::wstring_view(text).substr(0, prefix.size()), prefix))
        return false;
    return IsNameInsideFolder(text.substr(prefix.size()).c_str());
}

bool AcceptProjectPath(const CString& path) {
    if (IsInsideProjectFolder(path)) return true;
    acutPrintf(L"\n文件%s不在工程文件夹中。", path.GetString());
    return false;
}

}  // namespace curtainwall
