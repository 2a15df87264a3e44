// ZRV_first_use and the loader of the listed modules.
#include "draftcmd/frame/first_use.h"

#include <algorithm>
#include <cwctype>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "rx/dynamic_linker.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

constexpr const wchar_t* kWelcomeWithoutRoot =
    L"欢迎您使用本软件, 请退出本软件，再重新进入一次，\n如果仍出现这个提示，请与经销商联系。";

bool FoundOnPath(const std::wstring& name) {
    ACHAR found[kKitPathSize];
    return acedFindFile(name.c_str(), found, kKitPathSize) == RTNORM;
}

// The lines of the numbered files of the stem in the support folder, in number order.
resbuf* GatherNumberedFiles(const std::wstring& support, const std::wstring& stem) {
    std::vector<std::wstring> names;
    for (const WinDirEntry& entry : winListDirectory(support, stem + L"*.dat"))
        if (!entry.isDirectory) names.push_back(entry.name);
    resbuf* lines = nullptr;
    for (const std::wstring& name : NumberedFiles(names, stem))
        lines = AppendResbufs(lines, ReadLinesSupport((support + L"\\" + name).c_str()));
    return lines;
}

}  // namespace

bool IsBareModuleName(const std::wstring& line) {
    if (line.empty()) return false;
    return std::all_of(line.begin(), line.end(), [](wchar_t c) {
        return (c < 128 && std::iswalnum(c)) || c == L'_' || c == L'-';
    });
}

std::vector<std::wstring> NumberedFiles(const std::vector<std::wstring>& names, const std::wstring& stem) {
    std::vector<std::pair<int, std::wstring>> numbered;
    for (const std::wstring& name : names) {
        if (name.size() != stem.size() + 8 || !winEqualNoCase(name.substr(0, stem.size()), stem) ||
            !winEqualNoCase(name.substr(stem.size() + 4), L".dat"))
            continue;
        const std::wstring digits = name.substr(stem.size(), 4);
        if (!std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) continue;
        const int number = std::stoi(digits);
        if (number <= 9998) numbered.emplace_back(number, name);
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::wstring> ordered;
    for (const auto& [number, name] : numbered) ordered.push_back(name);
    return ordered;
}

void LoadListedModules() {
    if (!FoundOnPath(L"ZervanoArx.dat")) return;
    const std::wstring support = SupportFolderKit();
    if (support.empty()) return;
    resbuf* lines = ReadLinesSupport(L"ZervanoArx.dat");
    for (const resbuf* line = lines; line; line = line->rbnext) {
        if (line->restype != RTSTR || !IsBareModuleName(line->resval.rstring)) continue;
        const std::wstring module = std::wstring(line->resval.rstring) + L"24.arx";
        if (winIsFile(support + L"\\" + module)) acedArxLoad(module.c_str());
    }
    FreeResbufs(lines);
}

int ZRV_first_use() {
    acedRetVoid();
    const std::wstring support = SupportFolderKit();
    if (support.empty()) {
        acedAlert(kWelcomeWithoutRoot);
        return RTNORM;
    }
    LoadListedModules();
    const std::wstring marker = support + L"\\userdef.dat";
    if (!FoundOnPath(marker)) return RTNORM;
    winDeleteFile(marker);

    const std::wstring english = support + L"\\English.dat";
    if (winIsFile(english)) {
        resbuf* lines = ReadLinesSupport(english.c_str());
        if (lines && lines->restype == RTSTR) acedAlert(lines->resval.rstring);
        FreeResbufs(lines);
    } else {
        acedAlert(L"软件安装成功，祝贺您。");
    }

    acedCommandS(RTSTR, L"_toolbar", RTSTR, L"_all", RTSTR, L"hide", RTSTR, L"_toolbar", RTSTR, L"修改", RTSTR, L"s",
                 RTSTR, L"_toolbar", RTSTR, L"标准", RTSTR, L"s", RTSTR, L"_toolbar", RTSTR, L"图层", RTSTR, L"s", RTSTR,
                 L"_toolbar", RTSTR, L"特性", RTSTR, L"s", RTSTR, L"_toolbar", RTSTR, L"绘图", RTSTR, L"s", RTNONE);

    if (!winWriteFileBytes(support + L"\\sysname.dat", "VIVO")) acedAlert(L"不能在硬盘上写入文件。");

    if (resbuf* menu = GatherNumberedFiles(support, L"ZrvMnu")) {
        resbuf* header = acutBuildList(RTSTR, L"***MENUGROUP=Zervano", RTSTR, L"", RTSTR, L"***POP1", RTSTR, L"[ZRV软件]",
                                       RTSTR, L"[--]", 0);
        AppendResbufs(header, menu);
        WriteLinesToFile((support + L"\\Zervano.mnu").c_str(), header);
        FreeResbufs(header);
    }
    if (resbuf* modules = GatherNumberedFiles(support, L"ZrvArx")) {
        WriteLinesToFile((support + L"\\ZervanoArx.dat").c_str(), modules);
        FreeResbufs(modules);
        LoadListedModules();
    }
    return RTNORM;
}
