// The evaluator of one document's LISP: symbol values (dynamic scope, as the platform's
// LISP has), special forms, and calls to script functions, built-ins, functions
// registered from C++ and functions that modules define.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "lisp/lisp_value.h"

class AcApDocument;
class Transcript;

// The global symbols of a document (a part of the document). Names are upper case;
// a symbol set to nil has no entry.
struct LispSymbolTable {
    std::unordered_map<std::wstring, LispRef> values;
};

class LispMachine {
public:
    explicit LispMachine(AcApDocument* doc);

    LispRef eval(const LispRef& form);
    // Evaluates each form of a list, giving the value of the last (nil for none).
    LispRef evalBody(const LispRef& forms);

    // Calls a function value (built-in or script function) with evaluated arguments.
    LispRef apply(const LispRef& function, const std::vector<LispRef>& args);
    // Calls the function a name stands for; modules' functions are included when asked.
    LispRef callByName(const std::wstring& upperName, const std::vector<LispRef>& args, bool includeModules = true);
    // The function a designator stands for: a function value, a symbol naming one, or a
    // (lambda ...) list. Throws LispError when there is none.
    LispRef functionOf(const LispRef& designator);
    // True when the name is a script function of this document, a registered function
    // or a built-in (modules' functions are not counted).
    bool knowsFunction(const std::wstring& upperName);

    LispRef symbolValue(const std::wstring& upperName) const;
    void setSymbolValue(const std::wstring& upperName, const LispRef& value);

    Transcript& transcript();
    AcApDocument* document() const { return m_doc; }

private:
    LispRef evalCall(const LispRef& form);
    LispRef callUserFunction(const LispFunction& fn, const std::vector<LispRef>& args);
    bool findNamed(const std::wstring& upperName, bool includeModules) const;

    AcApDocument* m_doc;
    LispSymbolTable& m_symbols;
};

// Saves the values of symbols and puts them back when it goes out of scope, also when an
// error unwinds the evaluation (defun arguments and locals, foreach variables).
class LispDynamicBindings {
public:
    explicit LispDynamicBindings(LispMachine& machine) : m_machine(machine) {}
    ~LispDynamicBindings();
    LispDynamicBindings(const LispDynamicBindings&) = delete;
    LispDynamicBindings& operator=(const LispDynamicBindings&) = delete;

    void bind(const std::wstring& upperName, const LispRef& value);

private:
    LispMachine& m_machine;
    std::vector<std::pair<std::wstring, LispRef>> m_saved;
};

// Throws the platform's "bad argument type" error for a value that failed a test.
[[noreturn]] void lispBadArgument(const wchar_t* predicate, const LispRef& value);
