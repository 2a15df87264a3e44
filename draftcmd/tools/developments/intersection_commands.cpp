// The intersecting-cylinder commands.
#include "draftcmd/tools/developments/intersection_commands.h"

#include <string>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "draftcmd/tools/developments/intersection_drawings.h"
#include "draftcmd/tools/developments/intersection_geometry.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/install_folder_kit.h"

namespace {

// Runs the four intersecting-cylinder commands through one path selected by a kind number. Run has
// the rows edited, reads them into parameters, checks these, picks the position and only then
// calls the kind's drawing function. A failure at any of these steps ends the command before
// anything is drawn. The entry points add the command environment around RunIntersectionCommand,
// which can also be called without it.
constexpr double kPi = 3.14159265358979323846;

struct KindFiles {
    const ACHAR* caption;
    const ACHAR* file;
};

// Indexed by kind - 1, so the order is fixed; kinds 1 and 4 edit the same data file.
const KindFiles kKinds[] = {
    {L"展开图数据", L"extdwg1.dat"},
    {L"展开图数据", L"extdwg2.dat"},
    {L"相贯线数据", L"extdwg3.dat"},
    {L"展开图数据", L"extdwg1.dat"},
};

// The rows the editor answers after its header row; false when the call fails, the user
// cancels, or an item is not a text.
bool EditRows(const KindFiles& kind, std::vector<std::wstring>& rows) {
    // The module has to be loaded before acedInvoke can find its function.
    LoadArxOnce(L"kvdata");
    resbuf* call = acutBuildList(RTSTR, L"qdn_kvdata1", RTSTR, kind.caption, RTSTR, kind.file, RTSTR, L"welcom", 0);
    resbuf* answer = nullptr;
    const int status = acedInvoke(call, &answer);
    acutRelRb(call);
    // A successful call can still come back without a list, which counts as a cancel.
    bool usable = status == RTNORM && answer;
    bool header = true;
    for (const resbuf* rb = answer; usable && rb; rb = rb->rbnext) {
        // List brackets are passed over, so the first text is the header even when the answer is
        // nested.
        if (rb->restype == RTLB || rb->restype == RTLE) continue;
        // Rows gathered before a non-text item stay in the vector, so callers must go by the
        // result.
        if (rb->restype != RTSTR) usable = false;
        else if (header) header = false;
        else rows.push_back(rb->resval.rstring ? rb->resval.rstring : L"");
    }
    // The answer list belongs to the caller and is released on both outcomes.
    acutRelRb(answer);
    return usable;
}

void Refuse(const ACHAR* message) { acedAlert(message); }

bool CheckParameters(intersection::ParameterCheck check) {
    using intersection::ParameterCheck;
    switch (check) {
        case ParameterCheck::Ok: return true;
        case ParameterCheck::TooFewRows:
            Refuse(L"您输入的参数不够.");
            acutPrintf(L"\n您输入的参数不够.");
            return false;
        case ParameterCheck::CountNotMultipleOfFour: Refuse(L"等分数应是4的倍数."); return false;
        case ParameterCheck::DegenerateAngle: Refuse(L"角度不能是0度或180度."); return false;
        case ParameterCheck::CountZero:
        case ParameterCheck::BranchTooWide: Refuse(L"数据错误."); return false;
    }
    // Reached only by a value outside the enumeration, which is refused without a message.
    return false;
}

// The position with all twelve running object snaps; OSMODE back after a pick (after a
// cancel the module's command wrapper puts it back).
bool PickPosition(ads_point position) {
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"OSMODE", 4095);
    if (acedGetPoint(nullptr, L"\n点取图形位置:", position) != RTNORM) return false;
    SetSysVarInt(L"OSMODE", osmode);
    return true;
}

void Run(int kind) {
    std::vector<std::wstring> rows;
    if (!EditRows(kKinds[kind - 1], rows)) return;
    intersection::Parameters p;
    // Checked before the pick, so refused parameters never lead to a position prompt.
    if (!CheckParameters(intersection::ReadParameters(rows, kind, p))) return;
    ads_point P;
    if (!PickPosition(P)) return;
    // The drawing functions take radii and radians: D1 100, D2 60 and 90 degrees become 50, 30 and
    // 1.5708.
    const double a = p.D1 / 2, b = p.D2 / 2, alpha = p.degrees * kPi / 180;
    // Half the division count, so N = 16 gives 8.
    const int M = p.N / 2;
    switch (kind) {
        case 1: DrawBranchDevelopment(a, b, alpha, M, P, p.E); break;
        case 2: DrawHoleDevelopment(a, b, alpha, M, P, p.E); break;
        // The intersection line has no E among its parameters, so none is passed.
        case 3: DrawIntersectionCurve(a, b, alpha, M, P); break;
        case 4: DrawBranchObliqueView(b, alpha, P, p.E); break;
    }
}

int InCommandEnvironment(int kind) {
    BeginLispCommand();
    // The result is dropped: the kinds passed here are 1 to 4, and a cancel inside also gives
    // RTNORM.
    RunIntersectionCommand(kind);
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int RunIntersectionCommand(int kind) {
    // Keeps the table index in Run within its four entries.
    if (kind < 1 || kind > 4) return 0;
    Run(kind);
    return RTNORM;
}

int ZKT1() { return InCommandEnvironment(1); }
int ZKT2() { return InCommandEnvironment(2); }
int xgyz() { return InCommandEnvironment(3); }
int yztyt() { return InCommandEnvironment(4); }
