// The automatic drawing runs (see automatic_drawing_run.h).
#include "draftcmd/projects/automatic_drawing_run.h"

#include <cstdio>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_board_command.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/project_drawings.h"
#include "draftcmd/projects/project_paths.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "lispkit/file_write_report_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "win/file_system.h"

namespace curtainwall {

std::optional<std::pair<int, int>> RunCounter(const CString& line) {
    CStringArray pieces;
    SplitStringBy(line, L",", pieces);
    if (pieces.GetSize() < 2) return std::nullopt;
    return std::make_pair(LeadingInteger(pieces[0]), LeadingInteger(pieces[1]));
}

}  // namespace curtainwall

using namespace curtainwall;

namespace {

constexpr const wchar_t* kFolder = L"\\Base\\2017\\ShengChengTuZhi\\";

// The steering of a run: the counter, the current project file, the folder of the
// per-panel files and (c:autodraw) the panel type.
struct Steering {
    int first = 0, end = 0;
    std::wstring current, panels;
    int panelType = 0;
    std::wstring PanelFile(int n) const { return panels + L"ShengChengTuZhi" + std::to_wstring(n) + L".prj"; }
};

std::wstring FirstLine(const std::wstring& name) {
    const std::vector<CString> lines = ReadLines(InstallPath((std::wstring(kFolder) + name).c_str()).c_str());
    return lines.empty() ? std::wstring() : std::wstring(lines.front().GetString());
}

// False when a steering file cannot be read or names a place outside the project folder:
// the run stops before it draws ("\n自动绘图的控制文件无法读取。").
bool ReadSteering(Steering& s, bool withPanelType) {
    const auto counter = RunCounter(FirstLine(L"AutoDraw.ini").c_str());
    s.current = CurrentProjectFile();
    const std::wstring folder = FirstLine(L"2.txt");
    s.panels = folder.empty() ? std::wstring() : InstallPath(folder.c_str());
    if (!counter || s.current.empty() || s.panels.empty() || !AcceptProjectPath(s.PanelFile(1).c_str())) {
        acutPrintf(L"\n自动绘图的控制文件无法读取。");
        return false;
    }
    s.first = counter->first;
    s.end = counter->second;
    if (withPanelType) s.panelType = LeadingInteger(FirstLine(L"4.txt").c_str());
    return true;
}

void Invoke(const wchar_t* name, const std::wstring* argument = nullptr) {
    resbuf* call = argument ? acutBuildList(RTSTR, name, RTSTR, argument->c_str(), 0) : acutBuildList(RTSTR, name, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
}

void WriteFlag(const std::wstring& project, const wchar_t* key, int value) {
    WriteProfileInt(project.c_str(), L"1#", key, value);
}

// The panel's file over the current project file; false (said) when it is missing or
// cannot be copied (the current file then stays as it was).
bool MakeCurrent(const std::wstring& panel, const std::wstring& current) {
    if (!winIsFile(panel)) {
        acutPrintf(L"\n找不到工程文件%s。", panel.c_str());
        return false;
    }
    if (winCopyFile(panel, current, false)) return true;
    PrintFileNotWritten(current);  // the project file stays as it was
    return false;
}

void SetSdi(short value) {
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    acedSetVar(L"SDI", &rb);
}

// The run's counter: panels drawn and the end. A counter that cannot be written keeps
// the one before, and the user is told.
void WriteCounter(int c, int e) {
    const std::wstring counter = InstallPath((std::wstring(kFolder) + L"AutoDraw.ini").c_str());
    if (!winWriteFileBytes(counter, std::to_string(c) + "," + std::to_string(e))) PrintFileNotWritten(counter);
}

// A copy of one project file over another; a copy that fails keeps the target and is told.
void CopyProjectFile(const std::wstring& from, const std::wstring& to) {
    if (!winCopyFile(from, to, false)) PrintFileNotWritten(to);
}

// One panel's five drawings.
void DrawPanel(const Steering& s, int n) {
    acedCommandS(RTSTR, L"new", RTSTR, L".", RTNONE);
    if (!MakeCurrent(s.PanelFile(n), s.current)) return;
    WriteFlag(s.current, L"JiaoMaKongFlag", 0);
    CString operation;
    ReadProfileString(s.current.c_str(), L"1#", L"TiaoJianFlag", operation);
    if (!operation.IsEmpty()) {
        wchar_t from[256], to[256];
        std::swprintf(from, 256, L"\\Base\\2017\\ShengChengTuZhi\\BanXingName%d\\dat\\ZhanKaiTu%d.opr", s.panelType,
                      LeadingInteger(operation));
        std::swprintf(to, 256, L"\\Base\\2017\\ShengChengTuZhi\\BanXingName%d\\dat\\ZhanKaiTu.opr", s.panelType);
        const std::wstring source = InstallPath(from);
        if (winIsFile(source)) CopyProjectFile(source, InstallPath(to));
    }
    Invoke(L"erasedrawing_LSP");
    const struct {
        const wchar_t* type;
        int commandFlag;
    } passes[] = {{L"HuiTuLeiXing1_LSP", 0}, {L"HuiTuLeiXing2_LSP", 1}, {L"HuiTuLeiXing3_LSP", -1}};
    for (const auto& pass : passes) {
        Invoke(pass.type);
        if (pass.commandFlag >= 0) WriteFlag(s.current, L"CommandFlag", pass.commandFlag);
        Invoke(L"ZRV_DrawInstall", &s.current);
        Invoke(L"ZrvSaveAs_LSP");
        Invoke(L"erasedrawing_LSP");
    }
    tlt1();
    ZrvSaveAs_1_LSP();
    Invoke(L"erasedrawing_LSP");
    CRTX_LSP();
}

}  // namespace

int autodraw() {
    SetSdi(1);
    lispkit::PutSymbolReal(L"zidur_scale", 1.0);
    Steering s;
    if (!InstallPath(L"").empty() && ReadSteering(s, true)) {
        int n = 1;
        for (int c = s.first; c < s.end;) {
            DrawPanel(s, n++);
            ++c;
            WriteCounter(c, s.end);
        }
    }
    SetSdi(0);
    return RTNORM;
}

int ZKTBLOCK() {
    lispkit::PutSymbolReal(L"zidur_scale", 1.0);
    Steering s;
    if (InstallPath(L"").empty() || !ReadSteering(s, false)) return RTNORM;
    WriteFlag(s.current, L"CommandFlag", 0);
    int n = 1;
    for (int c = s.first; c < s.end; ++c) {
        const std::wstring panel = s.PanelFile(n++);
        if (!MakeCurrent(panel, s.current)) continue;
        WriteFlag(s.current, L"JiaoMaKongFlag", c == 0 ? 1 : 0);
        Invoke(L"HuiTuLeiXing0_LSP");
        Invoke(L"ZRV_DrawInstall", &s.current);
        CopyProjectFile(s.current, panel);
        acutPrintf(L"55");
    }
    return RTNORM;
}
