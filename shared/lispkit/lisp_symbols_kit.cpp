// Typed LISP symbol and system variable access.
#include "lispkit/lisp_symbols_kit.h"

#include <cstdlib>

#include "ads/sysvars.h"
#include "lisp/lisp_engine.h"

namespace lispkit {

resbuf* SymbolValue(const ACHAR* name) {
    resbuf* value = nullptr;
    if (acedGetSym(name, &value) != RTNORM || !value) return nullptr;
    if (value->restype == RTNIL && !value->rbnext) {
        acutRelRb(value);
        return nullptr;
    }
    return value;
}

namespace {

// Reads a single-item symbol and hands the item to `read`.
template <class T, class Read>
std::optional<T> ReadSingle(const ACHAR* name, Read read) {
    resbuf* value = SymbolValue(name);
    std::optional<T> result;
    if (value) result = read(value);
    if (value) acutRelRb(value);
    return result;
}

}  // namespace

std::optional<short> SymbolShort(const ACHAR* name) {
    return ReadSingle<short>(name, [](const resbuf* rb) -> std::optional<short> {
        if (rb->restype == RTSHORT) return rb->resval.rint;
        return std::nullopt;
    });
}

std::optional<double> SymbolNumber(const ACHAR* name) {
    return ReadSingle<double>(name, [](const resbuf* rb) -> std::optional<double> {
        if (rb->restype == RTREAL) return rb->resval.rreal;
        if (rb->restype == RTSHORT) return rb->resval.rint;
        return std::nullopt;
    });
}

std::optional<double> SymbolReal(const ACHAR* name) {
    return ReadSingle<double>(name, [](const resbuf* rb) -> std::optional<double> {
        if (rb->restype == RTREAL) return rb->resval.rreal;
        return std::nullopt;
    });
}

std::optional<std::wstring> SymbolText(const ACHAR* name) {
    return ReadSingle<std::wstring>(name, [](const resbuf* rb) -> std::optional<std::wstring> {
        if (rb->restype == RTSTR && rb->resval.rstring) return std::wstring(rb->resval.rstring);
        return std::nullopt;
    });
}

void PutSymbolShort(const ACHAR* name, short value) {
    resbuf* item = acutBuildList(RTSHORT, static_cast<int>(value), 0);
    acedPutSym(name, item);
    acutRelRb(item);
}

void PutSymbolReal(const ACHAR* name, double value) {
    resbuf* item = acutBuildList(RTREAL, value, 0);
    acedPutSym(name, item);
    acutRelRb(item);
}

void PutSymbolText(const ACHAR* name, const std::wstring& value) {
    resbuf* item = acutBuildList(RTSTR, value.c_str(), 0);
    acedPutSym(name, item);
    acutRelRb(item);
}

void PutSymbolChain(const ACHAR* name, resbuf* value) { acedPutSym(name, value); }

void ClearSymbol(const ACHAR* name) { acedPutSym(name, nullptr); }

std::optional<short> SysVarShort(const ACHAR* name) {
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(name, &value) != RTNORM) return std::nullopt;
    if (value.restype == RTSHORT) return value.resval.rint;
    if (value.restype == RTSTR) std::free(value.resval.rstring);
    return std::nullopt;
}

std::optional<std::wstring> SysVarText(const ACHAR* name) {
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(name, &value) != RTNORM || value.restype != RTSTR) return std::nullopt;
    std::wstring text = value.resval.rstring ? value.resval.rstring : L"";
    std::free(value.resval.rstring);
    return text;
}

void SetSysVarShort(const ACHAR* name, short value) {
    resbuf item;
    item.rbnext = nullptr;
    item.restype = RTSHORT;
    item.resval.rint = value;
    acedSetVar(name, &item);
}

void SetSysVarText(const ACHAR* name, const std::wstring& value) {
    resbuf item;
    item.rbnext = nullptr;
    item.restype = RTSTR;
    item.resval.rstring = const_cast<ACHAR*>(value.c_str());
    acedSetVar(name, &item);
}

}  // namespace lispkit
