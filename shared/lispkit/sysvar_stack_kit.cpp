// Push and pop of the command environment's system variables.
#include "lispkit/sysvar_stack_kit.h"

#include <cstdlib>
#include <string>

#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/resbuf_copy_kit.h"

namespace {

// Keeps nested sets of system variables in numbered LISP symbols, with the current number in this
// count symbol. A push reads the values, stores them under the next number and then switches the
// drawing aids off; a pop writes the set with the highest number back and lowers the count. Names
// and values travel as two parallel chains, so the order of SavedVariableNames is part of the
// stored format.
constexpr const ACHAR* kCountSymbol = L"qdnsysargnum";

resbuf* SavedVariableNames() {
    return acutBuildList(RTSTR, L"CMDECHO", RTSTR, L"BLIPMODE", RTSTR, L"OSMODE", RTSTR, L"CECOLOR", RTSTR, L"CELTYPE",
                         RTSTR, L"LIMCHECK", RTSTR, L"REGENMODE", RTSTR, L"TEXTEVAL", RTSTR, L"ORTHOMODE", RTSTR,
                         L"TEXTSTYLE", RTSTR, L"CLAYER", 0);
}

// The values the push sets, paired with the names above; the chain ends after REGENMODE.
resbuf* DrawingAidsOff() {
    return acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSHORT, 0, RTSTR, L"256", RTSTR, L"BYLAYER", RTSHORT, 0, RTSHORT, 1,
                         0);
}

std::wstring StackSymbol(int n) { return L"qdnsysarg" + std::to_wstring(n); }

bool IsNamed(const resbuf* name, const ACHAR* variable) {
    return name->restype == RTSTR && name->resval.rstring && _wcsicmp(name->resval.rstring, variable) == 0;
}

// Zero counts in either integer width; a real 0.0 does not.
bool IsZeroShort(const resbuf* value) {
    return (value->restype == RTSHORT && value->resval.rint == 0) ||
           (value->restype == RTLONG && value->resval.rlong == 0);
}

template <class Skip>
void SetPaired(const resbuf* names, const resbuf* values, Skip skip) {
    for (; names && values; names = names->rbnext, values = values->rbnext) {
        if (names->restype != RTSTR || !names->resval.rstring || skip(names, values)) continue;
        // Works on a copy cut off from its successors, so acedSetVar gets a single value and the
        // caller's chain stays linked.
        resbuf single = *values;
        single.rbnext = nullptr;
        acedSetVar(names->resval.rstring, &single);
    }
}

}  // namespace

int SysVarStackDepth() { return lispkit::SymbolShort(kCountSymbol).value_or(0); }

resbuf* GetSysVarValues(const resbuf* names) {
    resbuf* values = nullptr;
    for (const resbuf* name = names; name; name = name->rbnext) {
        if (name->restype != RTSTR || !name->resval.rstring) continue;
        resbuf value;
        value.rbnext = nullptr;
        resbuf* copy = nullptr;
        if (acedGetVar(name->resval.rstring, &value) == RTNORM) {
            copy = CopyValueChain(&value);
            // The text returned by acedGetVar has to be freed here, after the copy is made; only
            // strings own memory of this kind.
            if (value.restype == RTSTR) std::free(value.resval.rstring);
        }
        values = AppendResbufs(values, copy ? copy : acutNewRb(RTNIL));
    }
    return values;
}

void SetSysVarsExceptColor(const resbuf* names, const resbuf* values) {
    SetPaired(names, values,
              [](const resbuf* name, const resbuf*) { return IsNamed(name, L"CECOLOR") || IsNamed(name, L"CELTYPE"); });
}

void RestoreSysVarsFromList(const resbuf* names, const resbuf* values) {
    // A saved OSMODE of 0 is not written back, so whatever OSMODE holds at that moment stays.
    SetPaired(names, values,
              [](const resbuf* name, const resbuf* value) { return IsNamed(name, L"OSMODE") && IsZeroShort(value); });
}

void PushSysVars() {
    resbuf* names = SavedVariableNames();
    // The values must be read before the aids are switched off below, or the push would save its
    // own settings.
    resbuf* list = AppendResbufs(acutNewRb(RTLB), AppendResbufs(GetSysVarValues(names), acutNewRb(RTLE)));
    // The first push finds depth 0 and uses qdnsysarg1, a nested one qdnsysarg2.
    int n = SysVarStackDepth() + 1;
    lispkit::PutSymbolShort(kCountSymbol, static_cast<short>(n));
    lispkit::PutSymbolChain(StackSymbol(n).c_str(), list);
    acutRelRb(list);

    resbuf* aidsOff = DrawingAidsOff();
    SetSysVarsExceptColor(names, aidsOff);
    acutRelRb(aidsOff);
    acutRelRb(names);
}

void PopSysVars() {
    // An unset count is taken as 1 here, so a set stored in qdnsysarg1 can still be restored.
    int n = lispkit::SymbolShort(kCountSymbol).value_or(1);
    std::wstring symbol = StackSymbol(n);
    resbuf* saved = lispkit::SymbolValue(symbol.c_str());
    // With nothing stored under this number the count is left alone, so extra pops do not drive it
    // below zero.
    if (!saved) return;
    resbuf* names = SavedVariableNames();
    // Skips the opening list marker so that the first value meets CMDECHO. The closing marker has
    // no name left to pair with.
    RestoreSysVarsFromList(names, saved->restype == RTLB ? saved->rbnext : saved);
    acutRelRb(names);
    acutRelRb(saved);
    lispkit::ClearSymbol(symbol.c_str());
    lispkit::PutSymbolShort(kCountSymbol, static_cast<short>(n - 1));
}
