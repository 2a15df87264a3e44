// Number built-ins: arithmetic (32-bit integers, promoted to reals when any argument is
// real), comparison of numbers or strings, and number conversions.
#include <cmath>
#include <cstdlib>

#include "lisp/lisp_builtins.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_printer.h"

namespace {

using Args = std::vector<LispRef>;

// Goes through all arguments even after finding a real, because fold and extreme rely on this call
// as their type check before they read the values.
bool anyReal(const Args& a) {
    bool real = false;
    for (const LispRef& v : a) {
        lispArgNumber(v);
        real = real || v->kind == LispKind::Real;
    }
    return real;
}

// Integers wrap at 32 bits as the platform's LISP integers do.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

enum class Op { Add, Sub, Mul, Div, Rem };

// Works from left to right and needs at least one argument; a single one comes back with its value
// unchanged. One real anywhere makes every step real: 7 / 2 / 2.0 gives 1.75, not 3 / 2.0 = 1.5.
LispRef fold(const Args& a, Op op) {
    if (anyReal(a)) {
        double acc = lispNumber(a[0]);
        for (size_t i = 1; i < a.size(); ++i) {
            double x = lispNumber(a[i]);
            switch (op) {
            case Op::Add: acc += x; break;
            case Op::Sub: acc -= x; break;
            case Op::Mul: acc *= x; break;
            case Op::Div:
                // Floating-point division would quietly give an infinity or NaN here, so zero is
                // caught to make it an error as it is for integers.
                if (x == 0.0) throw LispError(L"divide by zero");
                acc /= x;
                break;
            case Op::Rem:
                if (x == 0.0) throw LispError(L"divide by zero");
                // The result takes the sign of the dividend: -7.5 and 2.0 give -1.5.
                acc = std::fmod(acc, x);
                break;
            }
        }
        return lispReal(acc);
    }
    // The accumulator has 64 bits so that no single step overflows before wrap cuts it back to 32.
    // Adding 1 to 2147483647 gives 2147483648, which wraps to -2147483648.
    int64_t acc = a[0]->integer;
    for (size_t i = 1; i < a.size(); ++i) {
        int64_t x = a[i]->integer;
        switch (op) {
        case Op::Add: acc = wrap(acc + x); break;
        case Op::Sub: acc = wrap(acc - x); break;
        case Op::Mul: acc = wrap(acc * x); break;
        case Op::Div:
            if (x == 0) throw LispError(L"divide by zero");
            // Division truncates toward zero, so -7 / 2 gives -3. Dividing -2147483648 by -1 fits
            // in 64 bits and then wraps back to -2147483648.
            acc = wrap(acc / x);
            break;
        case Op::Rem:
            if (x == 0) throw LispError(L"divide by zero");
            acc = wrap(acc % x);
            break;
        }
    }
    return lispInteger(static_cast<int32_t>(acc));
}

// Without arguments the result is 0 for each of these four, multiplication included; the test also
// keeps fold from reading a missing first argument.
LispRef add(LispMachine&, const Args& a) { return a.empty() ? lispInteger(0) : fold(a, Op::Add); }
LispRef mul(LispMachine&, const Args& a) { return a.empty() ? lispInteger(0) : fold(a, Op::Mul); }
LispRef div(LispMachine&, const Args& a) { return a.empty() ? lispInteger(0) : fold(a, Op::Div); }
LispRef rem(LispMachine&, const Args& a) { return a.empty() ? lispInteger(0) : fold(a, Op::Rem); }

LispRef sub(LispMachine&, const Args& a) {
    if (a.empty()) return lispInteger(0);
    // A single argument is negated by subtracting it from 0; fold alone would return it unchanged.
    if (a.size() == 1) return fold({lispInteger(0), a[0]}, Op::Sub);
    return fold(a, Op::Sub);
}

// The integer 1 does not force a kind: 2 gives 3, while 2.5 gives 3.5.
LispRef onePlus(LispMachine&, const Args& a) { return fold({a[0], lispInteger(1)}, Op::Add); }
LispRef oneMinus(LispMachine&, const Args& a) { return fold({a[0], lispInteger(1)}, Op::Sub); }

LispRef abs_(LispMachine&, const Args& a) {
    lispArgNumber(a[0]);
    if (a[0]->kind == LispKind::Real) return lispReal(std::fabs(a[0]->real));
    // Negated in 64 bits because -2147483648 has no positive 32-bit counterpart; it wraps back to
    // itself.
    return lispInteger(a[0]->integer < 0 ? wrap(-int64_t(a[0]->integer)) : a[0]->integer);
}

LispRef extreme(const Args& a, bool wantMax) {
    if (a.empty()) return lispInteger(0);
    // Runs before the comparisons because it checks the types, and it looks at all arguments, not
    // just the winner: the maximum of 3 and 2.5 is the real 3.0.
    bool real = anyReal(a);
    LispRef best = a[0];
    for (const LispRef& v : a) {
        if (wantMax ? lispNumber(v) > lispNumber(best) : lispNumber(v) < lispNumber(best)) best = v;
    }
    return real ? lispReal(lispNumber(best)) : best;
}

LispRef min_(LispMachine&, const Args& a) { return extreme(a, false); }
LispRef max_(LispMachine&, const Args& a) { return extreme(a, true); }

LispRef fix(LispMachine&, const Args& a) {
    double x = lispArgNumber(a[0]);
    if (a[0]->kind == LispKind::Integer) return a[0];
    // Checked before the cast: a real beyond 64 bits has no integer part to wrap.
    const double whole = std::trunc(x);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(whole > -9.2e18 && whole < 9.2e18)) throw LispError(L"bad argument value: " + lispToText(a[0]));
    // Whole parts beyond 32 bits wrap: 4294967297.0 gives 1. The fraction is dropped toward zero,
    // so -2.7 gives -2.
    return lispInteger(wrap(static_cast<int64_t>(whole)));
}

LispRef float_(LispMachine&, const Args& a) { return lispReal(lispArgNumber(a[0])); }

LispRef atoi(LispMachine&, const Args& a) {
    // Reads the leading number and ignores what follows: "12abc" gives 12, "abc" gives 0. Values
    // beyond 32 bits wrap, so "4294967297" gives 1.
    return lispInteger(wrap(std::wcstoll(lispArgString(a[0]).c_str(), nullptr, 10)));
}

LispRef atof(LispMachine&, const Args& a) {
    const double x = std::wcstod(lispArgString(a[0]).c_str(), nullptr);
    // Refuses an overflow such as "1e999" as well as the words "inf" and "nan", which wcstod
    // accepts. Text without a number gives 0.0.
    if (!std::isfinite(x)) throw LispError(L"bad argument value: " + lispToText(a[0]));
    return lispReal(x);
}

LispRef itoa(LispMachine&, const Args& a) { return lispString(std::to_wstring(lispArgInteger(a[0]))); }

// Compares two arguments: both numbers or both strings. Gives <0, 0 or >0.
int compare(const LispRef& x, const LispRef& y) {
    // One string is enough to require two, so a string against a number is an error. Strings
    // compare by character code: "10" comes before "9".
    if (lispIs(x, LispKind::String) || lispIs(y, LispKind::String)) {
        return lispArgString(x).compare(lispArgString(y));
    }
    // A 32-bit integer converts to double exactly, so integers and reals can be mixed: 1 equals
    // 1.0.
    double dx = lispArgNumber(x);
    double dy = lispArgNumber(y);
    return dx < dy ? -1 : (dx > dy ? 1 : 0);
}

// The test is a template parameter so that each operator becomes a plain function that fits the
// table's call pointer.
template <bool (*Holds)(int)>
LispRef chain(LispMachine&, const Args& a) {
    if (a.size() == 1) compare(a[0], a[0]);  // checks the type
    // Only neighbours are compared: 1 2 1 passes the "not equal" test although the first and last
    // are the same. The first failing pair ends the loop, so later arguments are not type-checked.
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        if (!Holds(compare(a[i], a[i + 1]))) return nullptr;
    }
    return lispT();
}

bool eq(int c) { return c == 0; }
bool ne(int c) { return c != 0; }
bool lt(int c) { return c < 0; }
bool gt(int c) { return c > 0; }
bool le(int c) { return c <= 0; }
bool ge(int c) { return c >= 0; }

// The comparisons need at least one argument, while the arithmetic functions with a minimum of 0
// handle the empty call themselves.
const LispBuiltin kBuiltins[] = {
    {L"+", 0, -1, add},         {L"-", 0, -1, sub},         {L"*", 0, -1, mul},
    {L"/", 0, -1, div},         {L"REM", 0, -1, rem},       {L"1+", 1, 1, onePlus},
    {L"1-", 1, 1, oneMinus},    {L"ABS", 1, 1, abs_},       {L"MIN", 0, -1, min_},
    {L"MAX", 0, -1, max_},      {L"FIX", 1, 1, fix},        {L"FLOAT", 1, 1, float_},
    {L"ATOI", 1, 1, atoi},      {L"ATOF", 1, 1, atof},      {L"ITOA", 1, 1, itoa},
    {L"=", 1, -1, chain<eq>},   {L"/=", 1, -1, chain<ne>},  {L"<", 1, -1, chain<lt>},
    {L">", 1, -1, chain<gt>},   {L"<=", 1, -1, chain<le>},  {L">=", 1, -1, chain<ge>},
};

}  // namespace

std::span<const LispBuiltin> lispNumberBuiltins() { return kBuiltins; }
