// Typed access to the global LISP symbols of the current drawing, where the kit keeps
// the saved editing state. A symbol that is unset or holds another type reads as absent.
#pragma once

#include <optional>
#include <string>

#include "ads/resbuf.h"

namespace lispkit {

std::optional<short> SymbolShort(const ACHAR* name);
// A real, or a short widened to a real.
std::optional<double> SymbolNumber(const ACHAR* name);
// Only a real.
std::optional<double> SymbolReal(const ACHAR* name);
std::optional<std::wstring> SymbolText(const ACHAR* name);
// The symbol's value as a chain (the caller releases it); null when it is unset.
resbuf* SymbolValue(const ACHAR* name);

void PutSymbolShort(const ACHAR* name, short value);
void PutSymbolReal(const ACHAR* name, double value);
void PutSymbolText(const ACHAR* name, const std::wstring& value);
// Sets the symbol from a chain (a list between list markers, or one item); the chain
// stays the caller's.
void PutSymbolChain(const ACHAR* name, resbuf* value);
void ClearSymbol(const ACHAR* name);

// System variables read as the host reports them.
std::optional<short> SysVarShort(const ACHAR* name);
std::optional<std::wstring> SysVarText(const ACHAR* name);
void SetSysVarShort(const ACHAR* name, short value);
void SetSysVarText(const ACHAR* name, const std::wstring& value);

}  // namespace lispkit
