// Making, inspecting and comparing LISP values.
#include "lisp/lisp_value.h"
#include "win/case_fold.h"

#include <cmath>
#include <cwctype>
#include <utility>
#include <vector>

namespace {

std::shared_ptr<LispValue> make(LispKind kind) {
    auto v = std::make_shared<LispValue>();
    v->kind = kind;
    return v;
}

}  // namespace

LispValue::~LispValue() {
    if (kind != LispKind::Cons) return;
    // Cells that only this list holds are detached from their children before they go,
    // so that freeing a list of any length or depth takes constant stack.
    std::vector<LispRef> pending;
    auto detach = [&pending](LispRef& ref) {
        if (ref && ref.use_count() == 1 && ref->kind == LispKind::Cons) pending.push_back(std::move(ref));
    };
    detach(car);
    detach(cdr);
    while (!pending.empty()) {
        LispRef cell = std::move(pending.back());
        pending.pop_back();
        auto& mutableCell = const_cast<LispValue&>(*cell);
        detach(mutableCell.car);
        detach(mutableCell.cdr);
    }
}

std::wstring lispUpper(const std::wstring& text) {
    return winUpperCase(text);
}

LispRef lispSymbol(const std::wstring& name) {
    auto v = make(LispKind::Symbol);
    v->text = lispUpper(name);
    return v;
}

LispRef lispT() {
    static const LispRef t = lispSymbol(L"T");
    return t;
}

LispRef lispBool(bool value) { return value ? lispT() : nullptr; }

LispRef lispInteger(int32_t value) {
    auto v = make(LispKind::Integer);
    v->integer = value;
    return v;
}

LispRef lispReal(double value) {
    auto v = make(LispKind::Real);
    v->real = value;
    return v;
}

LispRef lispString(const std::wstring& text) {
    auto v = make(LispKind::String);
    v->text = text;
    return v;
}

LispRef lispCons(LispRef car, LispRef cdr, ConsOrigin origin) {
    auto v = make(LispKind::Cons);
    v->car = std::move(car);
    v->cdr = std::move(cdr);
    v->origin = origin;
    return v;
}

LispRef lispEname(const int64_t name[2], bool pickset) {
    auto v = make(pickset ? LispKind::Pickset : LispKind::Ename);
    v->name[0] = name[0];
    v->name[1] = name[1];
    return v;
}

LispRef lispSubr(const std::wstring& name) {
    auto v = make(LispKind::Subr);
    v->text = lispUpper(name);
    return v;
}

LispRef lispFunctionValue(std::shared_ptr<const LispFunction> fn) {
    auto v = make(LispKind::Function);
    v->function = std::move(fn);
    return v;
}

LispRef lispRaw(const resbuf* item) {
    auto v = make(LispKind::Raw);
    resbuf* copy = acutCopyRb(item);
    if (copy) copy->rbnext = nullptr;
    v->raw = std::shared_ptr<const resbuf>(copy, [](const resbuf* rb) { acutRelRb(const_cast<resbuf*>(rb)); });
    return v;
}

LispRef lispList(const std::vector<LispRef>& items, LispRef tail) {
    LispRef list = std::move(tail);
    for (auto it = items.rbegin(); it != items.rend(); ++it) list = lispCons(*it, list);
    return list;
}

bool lispIs(const LispRef& v, LispKind kind) { return v && v->kind == kind; }

bool lispIsNumber(const LispRef& v) { return v && (v->kind == LispKind::Integer || v->kind == LispKind::Real); }

bool lispIsList(const LispRef& v) { return !v || v->kind == LispKind::Cons; }

bool lispIsSymbolNamed(const LispRef& v, const wchar_t* upperName) {
    return v && v->kind == LispKind::Symbol && v->text == upperName;
}

bool lispIsCallable(const LispRef& v) { return v && (v->kind == LispKind::Subr || v->kind == LispKind::Function); }

double lispNumber(const LispRef& v) { return v->kind == LispKind::Integer ? double(v->integer) : v->real; }

std::vector<LispRef> lispItems(const LispRef& list, LispRef* tail) {
    std::vector<LispRef> items;
    LispRef cell = list;
    while (cell && cell->kind == LispKind::Cons) {
        items.push_back(cell->car);
        cell = cell->cdr;
    }
    if (tail) *tail = cell;
    return items;
}

size_t lispLength(const LispRef& list) {
    size_t n = 0;
    for (const LispValue* cell = list.get(); cell && cell->kind == LispKind::Cons; cell = cell->cdr.get()) ++n;
    return n;
}

bool lispEq(const LispRef& a, const LispRef& b) {
    if (a == b) return true;
    if (!a || !b || a->kind != b->kind) return false;
    switch (a->kind) {
    case LispKind::Symbol: case LispKind::Subr: return a->text == b->text;
    case LispKind::Integer: return a->integer == b->integer;
    case LispKind::Real: return a->real == b->real;
    case LispKind::Ename: case LispKind::Pickset: return a->name[0] == b->name[0] && a->name[1] == b->name[1];
    default: return false;
    }
}

namespace {

// equal on two values that are not both lists.
bool atomsEqual(const LispValue& a, const LispValue& b, double fuzz) {
    const bool aNumber = a.kind == LispKind::Integer || a.kind == LispKind::Real;
    const bool bNumber = b.kind == LispKind::Integer || b.kind == LispKind::Real;
    if (aNumber && bNumber) {
        if (a.kind == LispKind::Integer && b.kind == LispKind::Integer && fuzz == 0.0) return a.integer == b.integer;
        const double x = a.kind == LispKind::Integer ? double(a.integer) : a.real;
        const double y = b.kind == LispKind::Integer ? double(b.integer) : b.real;
        return std::fabs(x - y) <= fuzz;
    }
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case LispKind::String: case LispKind::Symbol: case LispKind::Subr: return a.text == b.text;
    case LispKind::Ename: case LispKind::Pickset: return a.name[0] == b.name[0] && a.name[1] == b.name[1];
    case LispKind::Function: return a.function == b.function;
    default: return false;
    }
}

}  // namespace

bool lispEqual(const LispRef& a, const LispRef& b, double fuzz) {
    // The pairs still to compare, walked with a stack of their own so that lists nested
    // to any depth take constant machine stack.
    std::vector<std::pair<const LispValue*, const LispValue*>> pending{{a.get(), b.get()}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x == y) continue;
        if (!x || !y) return false;
        if (x->kind == LispKind::Cons && y->kind == LispKind::Cons) {
            pending.emplace_back(x->cdr.get(), y->cdr.get());
            pending.emplace_back(x->car.get(), y->car.get());
            continue;
        }
        if (!atomsEqual(*x, *y, fuzz)) return false;
    }
    return true;
}
