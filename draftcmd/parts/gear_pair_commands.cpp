// arx_yzcl and arx_wl: environment, choice, dialog, position, record, drawing.
#include "draftcmd/parts/gear_pair_commands.h"

#include <cwchar>
#include <string>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "draftcmd/parts/bevel_gear_drawing.h"
#include "draftcmd/parts/gear_pair_dialog.h"
#include "draftcmd/parts/worm_wheel_drawing.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/sysvar_stack_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

// The record of a placed gear: point, direction, kind, the named items, the two flags.
resbuf* GearPairRecord(const ads_point at, int kind) {
    // The head of the chain is the return value and is not released here. The dialog state must
    // still hold its items when this runs, so both callers clear it only afterwards.
    const GearPairDialogState& s = CurrentGearPairDialog();
    const ads_point direction = {1, 0, 0};
    resbuf* record = acutBuildList(1011, at, 1013, direction, 1070, kind, 0);
    resbuf* tail = record;
    while (tail->rbnext) tail = tail->rbnext;
    // Structure items come first, then gear items, one 1000 group each. With 15 and 6 of them the
    // chain carries 21 texts, the last being gear item 5.
    for (const std::vector<std::wstring>* list : {&s.structureItems, &s.gearItems})
        for (const std::wstring& item : *list) {
            tail->rbnext = acutBuildList(1000, item.c_str(), 0);
            tail = tail->rbnext;
        }
    tail->rbnext = acutBuildList(1070, s.sameAngles, 1070, s.addDims, 0);
    return record;
}

// An index past the end of the list gives no value, just as an item without a readable number may,
// so callers need one test for both.
std::optional<double> Item(const std::vector<std::wstring>& items, size_t index) {
    return index < items.size() ? NamedValue(items[index]) : std::nullopt;
}

void PlaceWormWheel() {
    if (!RunWormWheelDialog()) return;
    ads_point at;
    // RunGearPairCommand has set OSMODE to 0; the user's snaps return for this one pick. The
    // matching end call comes before the status test, so a cancelled pick ends it too.
    ResumeOsnap();
    const int status = acedGetPoint(nullptr, L"\n点取蜗轮位置:", at);
    EndResumeOsnap();
    GearPairDialogState& s = CurrentGearPairDialog();
    if (status != RTNORM) {
        ClearGearPairDialog();
        return;
    }
    const auto d0 = Item(s.resultItems, 0), b2 = Item(s.resultItems, 4), ra = Item(s.resultItems, 5),
               rf = Item(s.resultItems, 6), d1w = Item(s.gearItems, 5);
    // One missing value draws nothing. The test stands before GearPairRecord, so no chain has been
    // built yet.
    if (!d0 || !b2 || !ra || !rf || !d1w) return;
    DrawWormWheel(GearPairRecord(at, 1), *d0, *d1w, *ra, *rf, *b2);
    s.resultItems.clear();
}

void PlaceBevelGear(int bodyType) {
    if (!RunBevelGearDialog(bodyType)) return;
    ads_point at;
    ResumeOsnap();
    const int status = acedGetPoint(nullptr, L"\n点取锥齿轮位置:", at);
    EndResumeOsnap();
    GearPairDialogState& s = CurrentGearPairDialog();
    if (status != RTNORM) {
        ClearGearPairDialog();
        return;
    }
    const auto delta = Item(s.resultItems, 0), R = Item(s.resultItems, 5), b = Item(s.resultItems, 6),
               deltaA = Item(s.resultItems, 11), deltaF = Item(s.resultItems, 12);
    if (!delta || !R || !b || !deltaA || !deltaF) return;
    // The dialog's angles are in degrees and the drawing functions get radians: 45 becomes about
    // 0.7854.
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    // The body type doubles as the record's kind, 1 or 2.
    resbuf* record = GearPairRecord(at, bodyType);
    if (bodyType == 1)
        DrawWebbedBevelGear(record, *R, *b, *delta * kRadiansPerDegree, *deltaA * kRadiansPerDegree,
                            *deltaF * kRadiansPerDegree);
    else
        DrawSolidBevelGear(record, *R, *b, *delta * kRadiansPerDegree, *deltaA * kRadiansPerDegree,
                           *deltaF * kRadiansPerDegree);
    s.resultItems.clear();
}

// The bevel gear's body type from the outside picture chooser.
void ChooseBevelGearType() {
    ACHAR root[1024] = L"";
    if (!GetInstallRootKit(root)) return;
    const std::wstring library = std::wstring(root) + L"\\base\\mcgear\\mcgear";
    resbuf* call = acutBuildList(RTSTR, L"ZRV_SelectPicByIndex", RTSTR, L"圆锥齿轮", RTSTR, library.c_str(), RTSTR, L"",
                                 RTSHORT, 0, 0);
    resbuf* answer = nullptr;
    const int invoked = acedInvoke(call, &answer);
    // The argument list is released whether or not the call succeeded.
    acutRelRb(call);
    if (invoked != RTNORM) {
        acedAlert(L"\nDon't load Ostrel.arx.");
        return;
    }
    // An answer that is no string, such as nil, leaves both types false and the command ends
    // without a dialog.
    const bool named = answer && answer->restype == RTSTR;
    const bool type1 = named && wcscasecmp(answer->resval.rstring, L"mcgear1") == 0;
    const bool type2 = named && wcscasecmp(answer->resval.rstring, L"mcgear2") == 0;
    // Both comparisons read the answer's string, so they must be finished before this release.
    acutRelRb(answer);
    if (type1 || type2) PlaceBevelGear(type1 ? 1 : 2);
}

}  // namespace

void RunGearPairCommand(int kind) {
    ClearGearPairDialog();
    resbuf* names = acutBuildList(RTSTR, L"CMDECHO", RTSTR, L"BLIPMODE", RTSTR, L"OSMODE", RTSTR, L"CECOLOR", RTSTR,
                                  L"CELTYPE", RTSTR, L"CLAYER", RTSTR, L"ORTHOMODE", 0);
    resbuf* saved = GetSysVarValues(names);
    // Values face the names by position: zeros for CMDECHO, BLIPMODE and OSMODE, then CECOLOR and
    // CELTYPE. A change in the order of one list needs the same change in the other.
    resbuf* working = acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSHORT, 0, RTSTR, L"256", RTSTR, L"BYLAYER", 0);
    SetSysVarsExceptColor(names, working);
    acutRelRb(working);
    BeginUndoGroup();
    // Any kind other than 0 places the worm wheel.
    if (kind == 0) ChooseBevelGearType();
    else PlaceWormWheel();
    EndUndoGroup();
    // The names list serves both the setting and the restoring, so it is released only after this
    // call.
    SetSysVarsExceptColor(names, saved);
    acutRelRb(saved);
    acutRelRb(names);
    // Also drops what a placement that stopped early left in the shared state.
    ClearGearPairDialog();
}

int arx_yzcl() {
    // The picture chooser is called by name through acedInvoke, so its module is loaded first;
    // arx_wl makes no such call.
    LoadArxOnce(L"Ostrel");
    RunGearPairCommand(0);
    acedRetVoid();
    return RTNORM;
}

int arx_wl() {
    RunGearPairCommand(1);
    acedRetVoid();
    return RTNORM;
}
