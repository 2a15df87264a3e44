// Number-text trimming and real system variables.
#include "lispkit/number_vars_kit.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "ads/sysvars.h"

void TrimTrailingZeros(ACHAR* text) {
    if (!text || !std::wcschr(text, L'.')) return;
    size_t end = std::wcslen(text);
    while (end > 0 && text[end - 1] == L'0') text[--end] = L'\0';
    if (end > 0 && text[end - 1] == L'.') text[end - 1] = L'\0';
}

double GetRealVar(const ACHAR* name) {
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(name, &value) != RTNORM) return 0.0;
    switch (value.restype) {
    case RTREAL: return value.resval.rreal;
    case RTSHORT: return value.resval.rint;
    case RTLONG: return value.resval.rlong;
    case RTSTR: std::free(value.resval.rstring); return 0.0;
    default: return 0.0;
    }
}

int GetRealVarAsInt(const ACHAR* name) { return static_cast<int>(std::trunc(GetRealVar(name))); }

double DimTextHeight() {
    double scale = GetRealVar(L"DIMSCALE");
    if (std::fabs(scale) < 1e-4) scale = 1.0;
    return GetRealVar(L"DIMTXT") * scale;
}
