// The upkeep switches in LISP symbols (see upkeep_symbols.h).
#include "annocore/entity/upkeep_symbols.h"

#include "lispkit/lisp_symbols_kit.h"

bool UpkeepSymbolHoldsOne(const wchar_t* name) {
    resbuf* value = lispkit::SymbolValue(name);
    // A second pointer walks the chain so that value keeps its head for acutRelRb. A chain without
    // a short, or no chain at all, ends the walk at null and reads as false.
    const resbuf* first = value;
    while (first && first->restype != RTSHORT) first = first->rbnext;
    const bool one = first && first->resval.rint == 1;
    acutRelRb(value);
    return one;
}

void SetUpkeepSymbolInteger(const wchar_t* name, int value) {
    // The symbol takes a 16-bit integer, so only values within a short's range arrive unchanged.
    lispkit::PutSymbolShort(name, static_cast<short>(value));
}

void SetUpkeepSymbolReal(const wchar_t* name, double value) { lispkit::PutSymbolReal(name, value); }
