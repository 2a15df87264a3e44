// Special forms: quote, setq, defun, lambda, if, cond, progn, while, repeat, foreach,
// and, or. They receive their argument forms unevaluated.
#include <memory>

#include "lisp/lisp_builtins.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"

namespace {

using Forms = std::vector<LispRef>;

// Both bounds are inclusive; forms without an upper limit pass SIZE_MAX.
void requireCount(const Forms& forms, size_t min, size_t max) {
    if (forms.size() < min) throw LispError(L"too few arguments");
    if (forms.size() > max) throw LispError(L"too many arguments");
}

// Gathers the forms from index first onward into one list for evalBody. first may equal the count,
// which gives an empty body, but must not exceed it, so callers check the count beforehand.
LispRef bodyFrom(const Forms& forms, size_t first) {
    return lispList(Forms(forms.begin() + static_cast<long>(first), forms.end()));
}

// Parses "(params / locals)" into a function.
std::shared_ptr<LispFunction> functionFrom(const std::wstring& name, const LispRef& paramList, LispRef body) {
    auto fn = std::make_shared<LispFunction>();
    fn->name = name;
    fn->body = std::move(body);
    LispRef tail;
    bool inLocals = false;
    for (const LispRef& p : lispItems(lispArgList(paramList), &tail)) {
        const std::wstring& symbol = lispArgSymbol(p);
        // Only the first slash divides: (a b / c) gives parameters A and B and local C, and a
        // second slash would be taken as a local's name.
        if (symbol == L"/" && !inLocals) {
            inLocals = true;
            continue;
        }
        (inLocals ? fn->locals : fn->params).push_back(symbol);
    }
    // A dotted list such as (a . b) leaves a tail and is refused.
    if (tail) lispBadArgument(L"listp", paramList);
    return fn;
}

LispRef quote(LispMachine&, const Forms& forms) {
    requireCount(forms, 1, 1);
    return forms[0];
}

LispRef function(LispMachine& m, const Forms& forms) {
    requireCount(forms, 1, 1);
    // A lambda list becomes a function value at once; anything else, such as a symbol, is returned
    // unevaluated.
    if (lispIs(forms[0], LispKind::Cons) && lispIsSymbolNamed(forms[0]->car, L"LAMBDA")) return m.eval(forms[0]);
    return forms[0];
}

LispRef setq(LispMachine& m, const Forms& forms) {
    // Checked before the loop, so (setq a 1 b) fails without assigning a.
    if (forms.empty() || forms.size() % 2 != 0) throw LispError(L"too few arguments");
    LispRef value;
    // Each pair is stored before the next is evaluated: (setq a 1 b a) gives b the value 1. If a
    // later pair fails, the earlier ones stay set.
    for (size_t i = 0; i < forms.size(); i += 2) {
        const std::wstring& name = lispArgSymbol(forms[i]);
        if (name == L"T") throw LispError(L"attempt to set a constant: T");
        value = m.eval(forms[i + 1]);
        m.setSymbolValue(name, value);
    }
    return value;
}

LispRef defun(LispMachine& m, const Forms& forms) {
    requireCount(forms, 2, SIZE_MAX);
    const std::wstring& name = lispArgSymbol(forms[0]);
    // Functions live in the same table as variables, so defun replaces a variable of that name.
    m.setSymbolValue(name, lispFunctionValue(functionFrom(name, forms[1], bodyFrom(forms, 2))));
    return forms[0];
}

// No bindings are captured: free variables in the body are looked up when the function is called.
LispRef lambda(LispMachine&, const Forms& forms) {
    requireCount(forms, 1, SIZE_MAX);
    return lispFunctionValue(functionFrom(L"", forms[0], bodyFrom(forms, 1)));
}

LispRef if_(LispMachine& m, const Forms& forms) {
    requireCount(forms, 2, 3);
    if (m.eval(forms[0])) return m.eval(forms[1]);
    return forms.size() == 3 ? m.eval(forms[2]) : nullptr;
}

LispRef cond(LispMachine& m, const Forms& forms) {
    for (const LispRef& clause : forms) {
        if (!lispIs(clause, LispKind::Cons)) lispBadArgument(L"listp", clause);
        LispRef test = m.eval(clause->car);
        if (!test) continue;
        // A clause with only a test gives the test's own value: (cond (nil 1) (5)) gives 5.
        return clause->cdr ? m.evalBody(clause->cdr) : test;
    }
    return nullptr;
}

LispRef progn(LispMachine& m, const Forms& forms) {
    LispRef value;
    for (const LispRef& f : forms) value = m.eval(f);
    return value;
}

LispRef while_(LispMachine& m, const Forms& forms) {
    requireCount(forms, 1, SIZE_MAX);
    LispRef body = bodyFrom(forms, 1);
    LispRef value;
    while (m.eval(forms[0])) value = m.evalBody(body);
    return value;
}

LispRef repeat(LispMachine& m, const Forms& forms) {
    requireCount(forms, 1, SIZE_MAX);
    int32_t count = lispArgInteger(m.eval(forms[0]));
    LispRef body = bodyFrom(forms, 1);
    LispRef value;
    // A zero or negative count never runs the body and gives nil. evalBody counts a step even for
    // an empty body, so a step limit also ends a huge empty repeat.
    for (int32_t i = 0; i < count; ++i) value = m.evalBody(body);
    return value;
}

LispRef foreach(LispMachine& m, const Forms& forms) {
    requireCount(forms, 2, SIZE_MAX);
    const std::wstring& name = lispArgSymbol(forms[0]);
    // Evaluated before the loop variable is bound, so (foreach x x ...) walks the outer x.
    LispRef list = lispArgList(m.eval(forms[1]));
    LispRef body = bodyFrom(forms, 2);
    // Restores the variable's former value on leaving, also when the body throws. It is saved once
    // here; the loop then only overwrites it.
    LispDynamicBindings binding(m);
    binding.bind(name, nullptr);
    LispRef value;
    for (const LispRef& item : lispItems(list)) {
        m.setSymbolValue(name, item);
        value = m.evalBody(body);
    }
    return value;
}

// Stops at the first nil and gives T, not the last value: (and 1 2) is T, and so is (and).
LispRef and_(LispMachine& m, const Forms& forms) {
    for (const LispRef& f : forms) {
        if (!m.eval(f)) return nullptr;
    }
    return lispT();
}

LispRef or_(LispMachine& m, const Forms& forms) {
    for (const LispRef& f : forms) {
        if (m.eval(f)) return lispT();
    }
    return nullptr;
}

// Names are in upper case to match symbol texts. The evaluator looks here before it looks at a
// symbol's value, so a script's defun of IF does not change how (if ...) runs.
const LispSpecialForm kForms[] = {
    {L"QUOTE", quote},   {L"FUNCTION", function}, {L"SETQ", setq},     {L"DEFUN", defun},
    {L"LAMBDA", lambda}, {L"IF", if_},            {L"COND", cond},     {L"PROGN", progn},
    {L"WHILE", while_},  {L"REPEAT", repeat},     {L"FOREACH", foreach}, {L"AND", and_},
    {L"OR", or_},
};

}  // namespace

std::span<const LispSpecialForm> lispSpecialForms() { return kForms; }
