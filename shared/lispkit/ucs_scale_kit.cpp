// UCS save and restore, and the drawing scale.
#include "lispkit/ucs_scale_kit.h"

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/lisp_symbols_kit.h"

using namespace lispkit;

namespace {

// Sets the user's UCS aside while a command works in the World UCS, and keeps the drawing scale in
// a LISP symbol. SaveUcsAndSetWorld leaves either a name in the symbol or a saved temporary UCS,
// and RestoreUcs tells the two apart by whether the symbol holds a text, so the calls belong in
// pairs, save first.
constexpr const ACHAR* kUcsNameSymbol = L"zrv_tempt_ucs_name";
constexpr const ACHAR* kScaleSymbol = L"zidur_scale";

bool UcsExists(const std::wstring& name) {
    resbuf* entry = acdbTblSearch(L"UCS", name.c_str(), 0);
    if (!entry) return false;
    acutRelRb(entry);
    return true;
}

}  // namespace

void SaveUcsAndSetWorld() {
    std::optional<std::wstring> named = SysVarText(L"UCSNAME");
    if (named && !named->empty()) {
        PutSymbolText(kUcsNameSymbol, *named);
        acedCommandS(RTSTR, L"_UCS", RTSTR, L"W", RTNONE);
        return;
    }
    // Saving under an existing name makes the command ask whether to replace it, and the extra "Y"
    // answers that. Without the question, "Y" would be taken as the next input.
    if (UcsExists(L"qdntemptucs"))
        acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTSTR, L"Y", RTSTR, L"_UCS", RTSTR, L"W",
                     RTNONE);
    else
        acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTSTR, L"_UCS", RTSTR, L"W", RTNONE);
}

void RestoreUcs() {
    if (std::optional<std::wstring> named = SymbolText(kUcsNameSymbol)) {
        // The named UCS may have been deleted since the save; then the current one stays.
        if (UcsExists(*named)) acedCommandS(RTSTR, L"_UCS", RTSTR, L"R", RTSTR, named->c_str(), RTNONE);
    } else if (UcsExists(L"qdntemptucs")) {
        acedCommandS(RTSTR, L"_UCS", RTSTR, L"R", RTSTR, L"QDNTEMPTUCS", RTNONE);
        acedCommandS(RTSTR, L"_UCS", RTSTR, L"D", RTSTR, L"QDNTEMPTUCS", RTNONE);
    }
    // Cleared on every path, because saving an unnamed UCS does not touch the symbol and a stale
    // name would win at the next restore.
    ClearSymbol(kUcsNameSymbol);
}

double GetDrawingScale() { return SymbolNumber(kScaleSymbol).value_or(1.0); }

void SetDrawingScale(double scale) { PutSymbolReal(kScaleSymbol, scale); }

double GetDrawingScaleAsk() {
    if (std::optional<double> scale = SymbolNumber(kScaleSymbol)) return *scale;
    acutPrintf(L"\n输入图形比例<%f>:", 1.0);
    // 2 + 4 refuses zero and negative scales; Enter stays allowed and arrives as RTNONE.
    acedInitGet(6, nullptr);
    ads_real answer = 1.0;
    switch (acedGetReal(nullptr, &answer)) {
    case RTNORM: SetDrawingScale(answer); return answer;
    case RTNONE: SetDrawingScale(1.0); return 1.0;
    default: return 1.0;
    }
}
