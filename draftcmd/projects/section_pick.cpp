// Section pick, section line file and panel parameters.
#include "draftcmd/projects/section_pick.h"

#include <cwchar>

#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/profile_settings.h"
#include "lispkit/line_files_kit.h"
#include "mfc/cstring.h"
#include "win/case_fold.h"

namespace section {

namespace {

std::wstring Text(const std::wstring& file, const ACHAR* key);

}  // namespace

// Checks the whole selection before anything is chained or written, so a refused pick leaves the
// file as it was. RTNORM alone does not prove that lines were taken, since a missing root or an
// ended selection returns it too; `picked` is then left untouched.
int PickSection(const ACHAR* prompt, PickedSection* picked) {
    acutPrintf(L"\n%s", prompt);
    const std::wstring root = curtainwall::InstallPath(L"");
    if (root.empty()) return RTNORM;
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    std::vector<Line3> lines;
    int32_t length = 0;
    acedSSLength(set, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name e;
        acedSSName(set, i, e);
        resbuf* data = acdbEntGet(e);
        Line3 line;
        bool isLine = false;
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            // The entity type is compared without regard to case and must be read before the list
            // is released below.
            if (rb->restype == 0) isLine = rb->resval.rstring && winEqualNoCase(rb->resval.rstring, L"LINE");
            if (rb->restype == 10) line.start = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]};
            if (rb->restype == 11) line.end = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]};
        }
        // Released ahead of the type check so that the refusal path does not leak it.
        acutRelRb(data);
        if (!isLine) {
            acutPrintf(L"所选图形中有不是直线部分请重新选择:");
            acedSSFree(set);
            return 0;
        }
        lines.push_back(line);
    }
    Point3 start;
    const std::vector<Step> steps = ChainSteps(lines, &start);
    if (picked) {
        // Ownership of the selection set passes to the caller here. Without `picked` it is freed
        // at once, as the steps no longer need it.
        ads_name_set(set, picked->selection);
        picked->start = start;
        picked->written = true;
    } else {
        acedSSFree(set);
    }
    resbuf* chain = nullptr;
    resbuf* tail = nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        resbuf* item = acutBuildList(RTSTR, StepLine(static_cast<int>(i), steps[i]).c_str(), 0);
        // Appending at the tail keeps the chain order, which ReadSteps depends on.
        if (tail) tail->rbnext = item;
        else chain = item;
        tail = item;
    }
    WriteLinesToFile(SectionFile(root).c_str(), chain);
    acutRelRb(chain);
    return RTNORM;
}

namespace {

std::wstring Text(const std::wstring& file, const ACHAR* key) {
    CString value;
    ReadProfileString(file.c_str(), L"1#", key, value);
    return value.GetString();
}

}  // namespace

int PickPanelSection() { return PickSection(L"选择单板截面，回车结束。", nullptr); }
// Differs from PickPanelSection in its prompt only. Both write the same file, so a later pick
// replaces the steps of an earlier one.
int PickTopViewSection() { return PickSection(L"选择俯视图单板截面，回车结束。", nullptr); }

std::wstring SectionFile(const std::wstring& root) {
    return root + L"\\base\\2017\\DanBanJieMian\\Dlg\\shuju\\test1.prj";
}

// The strings are copied out before the list is released. An empty list yields no steps.
std::vector<Step> ReadSectionFile(const std::wstring& root) {
    std::vector<std::wstring> lines;
    resbuf* chain = ReadLinesSupport(SectionFile(root).c_str());
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR) lines.emplace_back(rb->resval.rstring);
    acutRelRb(chain);
    return ReadSteps(lines);
}

std::wstring PanelParametersFile(const std::wstring& root) {
    return root + L"\\Base\\2017\\DanBanCanShu\\DanBanCanShu.prj";
}

PanelParameters ReadPanelParameters(const std::wstring& root) {
    const std::wstring file = PanelParametersFile(root);
    PanelParameters p;
    // The match is exact, so a missing or different word counts as outward.
    p.direction = Text(file, L"ZheBianFangXiang") == L"内" ? 1 : 2;
    // Conversion stops at the first character that is not part of the number: "2.5mm" gives 2.5,
    // and empty text gives 0.
    p.thickness = std::wcstod(Text(file, L"LvBanHouDu").c_str(), nullptr);
    p.foldLength = std::wcstod(Text(file, L"ZheBianChangDu").c_str(), nullptr);
    p.jointThickness = std::wcstod(Text(file, L"JiaoFengHouDu").c_str(), nullptr);
    // Text without leading digits gives 0, which reads the same as a cancelled dialog.
    p.state = static_cast<int>(std::wcstol(Text(file, L"ZhuangTai").c_str(), nullptr, 10));
    return p;
}

}  // namespace section

// The pick's result is dropped, so the command returns RTNORM even after a refused selection.
int jmsstfs() {
    section::PickPanelSection();
    return RTNORM;
}
