// Lookup of built-ins and special forms by name, and the shared argument checks.
#include "lisp/lisp_builtins.h"

#include <algorithm>
#include <unordered_map>

#include "lisp/lisp_engine.h"

#include "lisp/lisp_machine.h"
#include "lisp/lisp_natives.h"

namespace {

// The map keeps pointers into the tables, so each table must outlive it, as the static arrays
// behind the spans do. A name that is already present keeps its first entry, because emplace does
// not overwrite.
template <class Entry>
void addAll(std::unordered_map<std::wstring, const Entry*>& map, std::span<const Entry> entries) {
    for (const Entry& e : entries) map.emplace(e.name, &e);
}

// Built on the first lookup and kept for the rest of the run. The order of the groups matters only
// if two tables share a name, in which case the earlier group wins.
const std::unordered_map<std::wstring, const LispBuiltin*>& builtinMap() {
    static const auto map = [] {
        std::unordered_map<std::wstring, const LispBuiltin*> m;
        addAll(m, lispListBuiltins());
        addAll(m, lispNumberBuiltins());
        addAll(m, lispStringBuiltins());
        addAll(m, lispPredicateBuiltins());
        addAll(m, lispOutputBuiltins());
        addAll(m, lispFunctionBuiltins());
        addAll(m, lispSysvarBuiltins());
        addAll(m, lispConversionBuiltins());
        addAll(m, lispClockBuiltins());
        addAll(m, lispUndoFigureBuiltins());
        return m;
    }();
    return map;
}

}  // namespace

// The match is exact and the tables hold upper-case names, so the caller must convert first: "CAR"
// is found, "car" gives null.
const LispBuiltin* lispFindBuiltin(const std::wstring& upperName) {
    auto it = builtinMap().find(upperName);
    return it == builtinMap().end() ? nullptr : it->second;
}

const LispSpecialForm* lispFindSpecialForm(const std::wstring& upperName) {
    static const auto map = [] {
        std::unordered_map<std::wstring, const LispSpecialForm*> m;
        addAll(m, lispSpecialForms());
        return m;
    }();
    auto it = map.find(upperName);
    return it == map.end() ? nullptr : it->second;
}

// Sorting comes before unique, which drops only neighbouring duplicates; the map yields its names
// in no fixed order.
std::vector<std::wstring> lispFunctionNames() {
    std::vector<std::wstring> names = lispNativeNames();
    for (const LispSpecialForm& form : lispSpecialForms()) names.push_back(form.name);
    for (const auto& [name, builtin] : builtinMap()) names.push_back(name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int32_t lispArgInteger(const LispRef& v) {
    if (!lispIs(v, LispKind::Integer)) lispBadArgument(L"fixnump", v);
    return v->integer;
}

// Takes integers as well as reals and widens both to double, unlike lispArgInteger, which refuses
// a real.
double lispArgNumber(const LispRef& v) {
    if (!lispIsNumber(v)) lispBadArgument(L"numberp", v);
    return lispNumber(v);
}

// The result refers to the text inside the value, so it must not be used after that value is gone.
const std::wstring& lispArgString(const LispRef& v) {
    if (!lispIs(v, LispKind::String)) lispBadArgument(L"stringp", v);
    return v->text;
}

// Nil passes as the empty list, so callers must test for null before they read car or cdr.
const LispRef& lispArgList(const LispRef& v) {
    if (!lispIsList(v)) lispBadArgument(L"listp", v);
    return v;
}

const std::wstring& lispArgSymbol(const LispRef& v) {
    if (!lispIs(v, LispKind::Symbol)) lispBadArgument(L"symbolp", v);
    return v->text;
}
