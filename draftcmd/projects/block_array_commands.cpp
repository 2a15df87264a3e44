// Block arrays through the host's -WBLOCK, INSERT and copy.
#include "draftcmd/projects/block_array_commands.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/symmetric_lattice.h"
#include "draftlib/profile_settings.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "mfc/cstring.h"
#include "win/case_fold.h"
#include "win/file_system.h"

using namespace curtainwall;

namespace {

constexpr short kPickSnap = 15359;
constexpr const ACHAR* kBlockFile = L"\\base\\2017\\Block1\\ZrvBlock.dwg";

// The kit's environment with object snap for the picks; the user's snap comes back once
// the point is picked (the environment restores it on every other way out).
class ArrayCommand {
public:
    ArrayCommand() {
        BeginLispCommand();
        kept_ = lispkit::SysVarShort(L"OSMODE").value_or(0);
        lispkit::SetSysVarShort(L"OSMODE", kPickSnap);
        root_ = InstallPath(L"");
    }
    ~ArrayCommand() { EndLispCommand(); }
    ArrayCommand(const ArrayCommand&) = delete;
    ArrayCommand& operator=(const ArrayCommand&) = delete;
    const std::wstring& root() const { return root_; }
    void restoreSnap() const { lispkit::SetSysVarShort(L"OSMODE", kept_); }

private:
    short kept_ = 0;
    std::wstring root_;
};

double LatticeValue(const std::wstring& file, const ACHAR* key) {
    CString text;
    ReadProfileString(file.c_str(), L"1#", key, text);
    return std::wcstod(text.GetString(), nullptr);  // a missing key reads 0: no positions
}

std::vector<lattice::Position> Positions(const std::wstring& root, const ads_point centre) {
    const std::wstring file = root + L"\\base\\2017\\ZhenLie\\ZhenLie.prj";
    const lattice::Extent x{LatticeValue(file, L"KK"), LatticeValue(file, L"LK1"), LatticeValue(file, L"HJ")};
    const lattice::Extent y{LatticeValue(file, L"KG"), LatticeValue(file, L"LK2"), LatticeValue(file, L"LJ")};
    return lattice::LatticePositions(x, y, centre[0], centre[1]);
}

}  // namespace

int TQTX() {
    ArrayCommand command;
    if (command.root().empty()) return RTNORM;
    acutPrintf(L"\n%s", L"选择需要阵列的图形，回车结束");
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) != RTNORM) return RTNORM;
    ads_point base;
    const bool picked = acedGetPoint(nullptr, L"\n选择基点", base) == RTNORM;
    if (picked) {
        command.restoreSnap();
        const std::wstring file = command.root() + kBlockFile;
        winCreateDirectories(command.root() + L"\\base\\2017\\Block1");
        // "Y" confirms the replacement only when there is a file to replace.
        if (winIsFile(file))
            acedCommandS(RTSTR, L"-WBLOCK", RTSTR, file.c_str(), RTSTR, L"Y", RTSTR, L"", RT3DPOINT, base, RTPICKS,
                         selection, RTSTR, L"", RTNONE);
        else
            acedCommandS(RTSTR, L"-WBLOCK", RTSTR, file.c_str(), RTSTR, L"", RT3DPOINT, base, RTPICKS, selection, RTSTR,
                         L"", RTNONE);
    }
    acedSSFree(selection);
    return RTNORM;
}

int ZL22_LSP() {
    ArrayCommand command;
    if (command.root().empty()) return RTNORM;
    ads_point centre;
    if (acedGetPoint(nullptr, L"\n 选择中心点", centre) != RTNORM) return RTNORM;
    command.restoreSnap();
    const std::wstring file = command.root() + kBlockFile;
    for (const lattice::Position& p : Positions(command.root(), centre)) {
        const ads_point at = {p.x, p.y, centre[2]};
        acedCommandS(RTSTR, L"INSERT", RTSTR, file.c_str(), RT3DPOINT, at, RTREAL, 1.0, RTREAL, 1.0, RTREAL, 0.0,
                     RTNONE);
    }
    return RTNORM;
}

int XGZL_LSP() {
    ArrayCommand command;
    if (command.root().empty()) return RTNORM;
    acutPrintf(L"\n%s", L"选择需要修改的图形，回车结束");
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) != RTNORM) return RTNORM;
    ads_name kept, discarded;
    acedSSAdd(nullptr, nullptr, kept);
    acedSSAdd(nullptr, nullptr, discarded);
    bool haveReference = false;
    ads_point reference = {0, 0, 0};
    int32_t length = 0;
    acedSSLength(selection, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name e;
        acedSSName(selection, i, e);
        resbuf* data = acdbEntGet(e);
        bool instance = false, typed = false;
        ads_point at = {0, 0, 0};
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 0) typed = rb->resval.rstring && winEqualNoCase(rb->resval.rstring, L"INSERT");
            if (rb->restype == 2) instance = rb->resval.rstring && std::wcsstr(rb->resval.rstring, L"ZrvBlock");
            if (rb->restype == 10) std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, at);
        }
        acutRelRb(data);
        if (!typed || !instance) continue;
        if (!haveReference) {
            haveReference = true;
            std::copy(at, at + 3, reference);
        }
        const bool same = std::fabs(at[0] - reference[0]) < 1e-4 && std::fabs(at[1] - reference[1]) < 1e-4;
        acedSSAdd(e, same ? kept : discarded, same ? kept : discarded);
    }
    acedSSFree(selection);
    EraseSelSet(discarded);
    if (!haveReference) {
        acedAlert(L"\n选择的对象无效");
        acedSSFree(kept);
        return RTNORM;
    }
    ads_point centre;
    if (acedGetPoint(nullptr, L"\n 选择中心点", centre) != RTNORM) {
        acedSSFree(kept);
        return RTNORM;
    }
    command.restoreSnap();
    for (const lattice::Position& p : Positions(command.root(), centre)) {
        const ads_point to = {p.x, p.y, centre[2]};
        acedCommandS(RTSTR, L"copy", RTPICKS, kept, RTSTR, L"", RT3DPOINT, reference, RT3DPOINT, to, RTNONE);
    }
    EraseSelSet(kept);
    return RTNORM;
}
