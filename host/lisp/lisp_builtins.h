// The built-in functions and special forms of the evaluator, held as name tables. Each
// group of built-ins lives in its own file and hands its table to the lookup here.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "lisp/lisp_value.h"

class LispMachine;

// A built-in function: takes evaluated arguments. maxArgs < 0 means no upper limit.
struct LispBuiltin {
    const wchar_t* name;
    int minArgs;
    int maxArgs;
    LispRef (*call)(LispMachine& machine, const std::vector<LispRef>& args);
};

// A special form: takes the unevaluated argument forms.
struct LispSpecialForm {
    const wchar_t* name;
    LispRef (*call)(LispMachine& machine, const std::vector<LispRef>& forms);
};

const LispBuiltin* lispFindBuiltin(const std::wstring& upperName);
const LispSpecialForm* lispFindSpecialForm(const std::wstring& upperName);

// The tables of each group.
std::span<const LispBuiltin> lispListBuiltins();
std::span<const LispBuiltin> lispNumberBuiltins();
std::span<const LispBuiltin> lispStringBuiltins();
std::span<const LispBuiltin> lispPredicateBuiltins();
std::span<const LispBuiltin> lispOutputBuiltins();
std::span<const LispBuiltin> lispFunctionBuiltins();
std::span<const LispBuiltin> lispSysvarBuiltins();
std::span<const LispBuiltin> lispConversionBuiltins();
std::span<const LispBuiltin> lispClockBuiltins();
std::span<const LispBuiltin> lispUndoFigureBuiltins();
std::span<const LispSpecialForm> lispSpecialForms();

// Argument checks shared by the built-ins; they throw "bad argument type" errors.
int32_t lispArgInteger(const LispRef& v);
double lispArgNumber(const LispRef& v);
const std::wstring& lispArgString(const LispRef& v);
const LispRef& lispArgList(const LispRef& v);
const std::wstring& lispArgSymbol(const LispRef& v);
