// Values of the LISP evaluator: atoms (symbols, integers, reals, strings, entity and
// selection-set names, functions) and cons cells. Values never change once made, so
// lists can share their tails freely. A null reference is nil.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/resbuf.h"

struct LispValue;
using LispRef = std::shared_ptr<const LispValue>;

enum class LispKind { Symbol, Integer, Real, String, Cons, Ename, Pickset, Subr, Function, Raw };

// How a list arrived from a resbuf chain, so that it goes back out as it came in:
// a list written with list markers never turns into a point, and an item that carried
// a DXF group code goes back as that single item.
enum class ConsOrigin { Script, ResbufList, ResbufGroup };

// A function defined with defun or lambda: (params / locals) body...
struct LispFunction {
    std::wstring name;  // empty for lambda
    std::vector<std::wstring> params;
    std::vector<std::wstring> locals;
    LispRef body;  // list of forms
};

struct LispValue {
    LispValue() = default;
    LispValue(const LispValue&) = delete;
    LispValue& operator=(const LispValue&) = delete;
    // Releases the cells of a long or deeply nested list one by one, not recursively.
    ~LispValue();

    LispKind kind = LispKind::Symbol;
    int32_t integer = 0;
    double real = 0.0;
    std::wstring text;  // string contents, symbol name (upper case) or built-in name
    LispRef car, cdr;
    ConsOrigin origin = ConsOrigin::Script;
    short groupCode = 0;            // for ConsOrigin::ResbufGroup
    int64_t name[2] = {0, 0};       // entity or selection-set name
    std::shared_ptr<const LispFunction> function;
    std::shared_ptr<const resbuf> raw;  // an item kept as it came (binary chunks, handles)
};

// Makers.
LispRef lispSymbol(const std::wstring& name);  // name is upper-cased
LispRef lispT();
LispRef lispInteger(int32_t value);
LispRef lispReal(double value);
LispRef lispString(const std::wstring& text);
LispRef lispCons(LispRef car, LispRef cdr, ConsOrigin origin = ConsOrigin::Script);
LispRef lispEname(const int64_t name[2], bool pickset);
LispRef lispSubr(const std::wstring& name);
LispRef lispFunctionValue(std::shared_ptr<const LispFunction> fn);
LispRef lispRaw(const resbuf* item);  // keeps a copy of one item
LispRef lispList(const std::vector<LispRef>& items, LispRef tail = nullptr);
LispRef lispBool(bool value);

// Questions.
inline bool lispIsNil(const LispRef& v) { return v == nullptr; }
bool lispIs(const LispRef& v, LispKind kind);
bool lispIsNumber(const LispRef& v);
bool lispIsList(const LispRef& v);    // nil or a cons
bool lispIsSymbolNamed(const LispRef& v, const wchar_t* upperName);
bool lispIsCallable(const LispRef& v);
double lispNumber(const LispRef& v);  // integer or real as a double

// The items of a proper list (stops at a non-list tail, which goes to *tail if given).
std::vector<LispRef> lispItems(const LispRef& list, LispRef* tail = nullptr);
size_t lispLength(const LispRef& list);

// Upper-cases a symbol name the way the reader does.
std::wstring lispUpper(const std::wstring& text);

// Structural equality; numbers compare by value within fuzz (integer and real alike).
bool lispEqual(const LispRef& a, const LispRef& b, double fuzz = 0.0);
// Identity: same cell, or equal atoms of the same kind.
bool lispEq(const LispRef& a, const LispRef& b);
