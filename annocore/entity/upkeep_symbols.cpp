// The upkeep switches in LISP symbols (see upkeep_symbols.h).
#include "annocore/entity/upkeep_symbols.h"

#include "ads/resbuf.h"
#include "lisp/lisp_engine.h"

bool UpkeepSymbolHoldsOne(const wchar_t* name) {
    resbuf* value = nullptr;
    if (acedGetSym(name, &value) != RTNORM || !value) return false;
    const resbuf* first = value;
    while (first && first->restype != RTSHORT) first = first->rbnext;
    const bool one = first && first->resval.rint == 1;
    acutRelRb(value);
    return one;
}

void SetUpkeepSymbolInteger(const wchar_t* name, int value) {
    resbuf* item = acutBuildList(RTSHORT, value, 0);
    acedPutSym(name, item);
    acutRelRb(item);
}

void SetUpkeepSymbolReal(const wchar_t* name, double value) {
    resbuf* item = acutBuildList(RTREAL, value, 0);
    acedPutSym(name, item);
    acutRelRb(item);
}
