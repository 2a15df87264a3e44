// The evaluator: symbol values, evaluation of forms and calls to every kind of function.
#include "lisp/lisp_machine.h"

#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_builtins.h"
#include "lisp/lisp_engine.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_natives.h"
#include "lisp/lisp_printer.h"
#include "lisp/lisp_resbuf.h"

namespace {

// Deep recursion in a script must end in an error, not in a crash of the host.
constexpr int kMaxDepth = 2000;
// Counted per thread, not per machine, so a native function that calls back into the evaluator
// adds to the same depth.
thread_local int t_depth = 0;

struct DepthGuard {
    DepthGuard() {
        if (++t_depth > kMaxDepth) {
            // A destructor does not run when its constructor throws, so the count must be taken
            // back here, or the depth would stay one too high.
            --t_depth;
            throw LispError(L"stack overflow");
        }
    }
    ~DepthGuard() { --t_depth; }
};

// The steps of the current top-level form, and the cap a host set (0: none).
thread_local uint64_t t_stepLimit = 0;
thread_local uint64_t t_steps = 0;

void countStep() {
    // A form is counted before its DepthGuard is made, so depth 0 means that no call is under way.
    // Everything nested inside runs at depth 1 or more and keeps adding to the same budget. With a
    // limit of 10000, step 10001 throws.
    if (t_depth == 0) t_steps = 0;  // a new top-level form
    if (t_stepLimit != 0 && ++t_steps > t_stepLimit) throw LispError(L"evaluation step limit reached");
}

// Functions that modules define live in the C interface's LISP function table.
bool moduleHasFunction(const std::wstring& name) { return hostHasDefunFunction(name); }

}  // namespace

// Applies to the calling thread only, and 0 removes the cap.
void lispSetStepLimit(uint64_t steps) { t_stepLimit = steps; }

namespace {

// Calls a function that takes and gives resbuf chains (registered or module function).
template <class Call>
LispRef callThroughChains(const std::wstring& name, const std::vector<LispRef>& args, Call call) {
    resbuf* argChain = lispValuesToChain(args);
    resbuf* result = nullptr;
    int status = call(argChain, &result);
    // Released before the status is looked at, so that success, failure and cancel all free the
    // arguments.
    acutRelRb(argChain);
    if (status != RTNORM) {
        // A function may have built a result before it failed, so that chain is freed too.
        acutRelRb(result);
        // The status travels inside the error, which lets a C caller tell a cancel from a failure.
        if (status == RTCAN) throw LispError(L"Function cancelled", RTCAN);
        throw LispError(L"function failed: " + name);
    }
    LispRef value = lispValueFromChain(result);
    acutRelRb(result);
    return value;
}

void checkArgCount(const LispBuiltin& b, size_t count) {
    if (static_cast<int>(count) < b.minArgs) throw LispError(L"too few arguments");
    // A negative maxArgs means any number of arguments.
    if (b.maxArgs >= 0 && static_cast<int>(count) > b.maxArgs) throw LispError(L"too many arguments");
}

}  // namespace

// Always throws, so callers need no return after it. With listp and 7 the message is \"bad
// argument type: listp: 7\".
void lispBadArgument(const wchar_t* predicate, const LispRef& value) {
    throw LispError(std::wstring(L"bad argument type: ") + predicate + L": " + lispToText(value));
}

// The document is used at once for its symbol table and later for the transcript, so it must not
// be null and must outlive the machine.
LispMachine::LispMachine(AcApDocument* doc) : m_doc(doc), m_symbols(doc->part<LispSymbolTable>()) {}

Transcript& LispMachine::transcript() { return m_doc->part<Transcript>(); }

LispRef LispMachine::symbolValue(const std::wstring& upperName) const {
    auto it = m_symbols.values.find(upperName);
    return it == m_symbols.values.end() ? nullptr : it->second;
}

// Nil is stored by removing the entry, which makes an unset symbol and one set to nil the same
// thing: both read back as a null reference.
void LispMachine::setSymbolValue(const std::wstring& upperName, const LispRef& value) {
    if (value) {
        m_symbols.values[upperName] = value;
    } else {
        m_symbols.values.erase(upperName);
    }
}

LispRef LispMachine::eval(const LispRef& form) {
    countStep();
    if (!form) return nullptr;
    switch (form->kind) {
    case LispKind::Symbol: {
        if (form->text == L"T") return form;
        LispRef value = symbolValue(form->text);
        // A function name without a value of its own evaluates to a function object, so it can be
        // passed unquoted. A variable of the same name wins.
        if (!value && findNamed(form->text, true)) return lispSubr(form->text);
        return value;
    }
    case LispKind::Cons: {
        DepthGuard guard;
        return evalCall(form);
    }
    default: return form;  // numbers, strings, names and functions evaluate to themselves
    }
}

LispRef LispMachine::evalBody(const LispRef& forms) {
    // Counted even when the list is empty, so loops without a body still use up steps.
    countStep();
    LispRef value;
    for (const LispRef& form : lispItems(forms)) value = eval(form);
    return value;
}

LispRef LispMachine::evalCall(const LispRef& form) {
    const LispRef& head = form->car;
    LispRef tail;
    std::vector<LispRef> argForms = lispItems(form->cdr, &tail);
    // Arguments must form a proper list; (+ 1 . 2) leaves a tail and is refused before anything is
    // evaluated.
    if (tail) throw LispError(L"bad list: " + lispToText(form));

    if (lispIs(head, LispKind::Symbol)) {
        // Special forms get their arguments unevaluated and come before any value the symbol
        // holds.
        if (const LispSpecialForm* special = lispFindSpecialForm(head->text)) return special->call(*this, argForms);
    }
    std::vector<LispRef> args;
    args.reserve(argForms.size());
    if (lispIs(head, LispKind::Symbol)) {
        // Looked up before the arguments are evaluated: a value that is no function fails without
        // running them, and an argument that redefines the function does not change this call.
        LispRef value = symbolValue(head->text);
        if (value && !lispIsCallable(value)) throw LispError(L"bad function: " + lispToText(value));
        for (const LispRef& a : argForms) args.push_back(eval(a));
        if (value) return apply(value, args);
        return callByName(head->text, args);
    }
    // A list in head position, such as (lambda (x) x), is evaluated to get the function; any other
    // head is used as it stands.
    LispRef function = lispIs(head, LispKind::Cons) ? eval(head) : head;
    if (!lispIsCallable(function)) throw LispError(L"bad function: " + lispToText(function));
    for (const LispRef& a : argForms) args.push_back(eval(a));
    return apply(function, args);
}

bool LispMachine::findNamed(const std::wstring& upperName, bool includeModules) const {
    if (lispFindNative(upperName) || lispFindBuiltin(upperName)) return true;
    return includeModules && moduleHasFunction(upperName);
}

bool LispMachine::knowsFunction(const std::wstring& upperName) {
    LispRef value = symbolValue(upperName);
    // A variable decides alone: if it holds a number, a built-in of the same name is reported as
    // unknown.
    if (value) return lispIsCallable(value);
    return findNamed(upperName, false);
}

// Looks for a registered function, then a built-in, then a module function, so a registered one
// hides a built-in of the same name. Symbol values are not consulted; callers do that first. Only
// built-ins have their argument count checked here.
LispRef LispMachine::callByName(const std::wstring& upperName, const std::vector<LispRef>& args, bool includeModules) {
    if (auto native = lispFindNative(upperName)) {
        return callThroughChains(upperName, args, [&](const resbuf* a, resbuf** r) { return (*native)(a, r); });
    }
    if (const LispBuiltin* builtin = lispFindBuiltin(upperName)) {
        checkArgCount(*builtin, args.size());
        return builtin->call(*this, args);
    }
    if (includeModules && moduleHasFunction(upperName)) {
        return callThroughChains(upperName, args, [&](const resbuf* a, resbuf** r) {
            return hostCallDefunFunction(upperName, a, r);
        });
    }
    throw LispError(L"no function definition: " + upperName);
}

LispRef LispMachine::apply(const LispRef& function, const std::vector<LispRef>& args) {
    // A Subr carries only a name, so it runs whatever that name stands for at the time of the
    // call.
    if (lispIs(function, LispKind::Subr)) return callByName(function->text, args);
    if (lispIs(function, LispKind::Function)) return callUserFunction(*function->function, args);
    throw LispError(L"bad function: " + lispToText(function));
}

LispRef LispMachine::callUserFunction(const LispFunction& fn, const std::vector<LispRef>& args) {
    if (args.size() < fn.params.size()) throw LispError(L"too few arguments");
    if (args.size() > fn.params.size()) throw LispError(L"too many arguments");
    // A script call takes two levels, one for its form in eval and one here, so direct recursion
    // reaches the limit of 2000 after about 1000 calls.
    DepthGuard guard;
    LispDynamicBindings bindings(*this);
    // Bindings are dynamic: functions called from the body see these values too, until the old
    // ones return on exit or on an error.
    for (size_t i = 0; i < fn.params.size(); ++i) bindings.bind(fn.params[i], args[i]);
    // Locals start as nil, hiding any outer value for the length of the call.
    for (const std::wstring& local : fn.locals) bindings.bind(local, nullptr);
    return evalBody(fn.body);
}

LispRef LispMachine::functionOf(const LispRef& designator) {
    if (lispIsCallable(designator)) return designator;
    if (lispIs(designator, LispKind::Symbol)) {
        LispRef value = symbolValue(designator->text);
        if (lispIsCallable(value)) return value;
        if (!value && findNamed(designator->text, true)) return lispSubr(designator->text);
        if (!value) throw LispError(L"no function definition: " + designator->text);
        throw LispError(L"bad function: " + lispToText(value));
    }
    // Accepts a quoted lambda list, as in (mapcar '(lambda (x) x) ...), and turns it into a
    // function here.
    if (lispIs(designator, LispKind::Cons) && lispIsSymbolNamed(designator->car, L"LAMBDA")) return eval(designator);
    throw LispError(L"bad function: " + lispToText(designator));
}

LispDynamicBindings::~LispDynamicBindings() {
    // Undone in reverse, which matters when a name is bound twice. If X is 1 outside and is bound
    // to 2 and then to nil, the saved values are 1 and 2; putting back 2 and then 1 leaves 1. A
    // saved nil unsets the symbol again.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) m_machine.setSymbolValue(it->first, it->second);
}

void LispDynamicBindings::bind(const std::wstring& upperName, const LispRef& value) {
    // The old value must be saved before the new one overwrites it.
    m_saved.emplace_back(upperName, m_machine.symbolValue(upperName));
    m_machine.setSymbolValue(upperName, value);
}
