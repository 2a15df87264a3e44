// Paths kept inside the project folder (see project_paths.h).
#include "draftcmd/projects/project_paths.h"

#include <string>

#include "ads/print.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/help_pages.h"
#include "win/case_fold.h"

namespace curtainwall {

namespace {

// '/' as '\', and a run of separators as one: the file system takes "a\\b" for "a\b", and
// the extraction's pointer line names its project so.
std::wstring WithSingleBackslashes(const std::wstring& text) {
    std::wstring folded;
    for (wchar_t c : text) {
        if (c == L'/') c = L'\\';
        if (c != L'\\' || folded.empty() || folded.back() != L'\\') folded += c;
    }
    return folded;
}

}  // namespace

bool IsInsideProjectFolder(const CString& path) {
    const std::wstring folder = InstallPath(L"\\base\\2017\\");
    if (folder.empty()) return false;
    const std::wstring prefix = WithSingleBackslashes(folder);
    const std::wstring text = WithSingleBackslashes(path.GetString());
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
