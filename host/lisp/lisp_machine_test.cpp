#include "lisp/lisp_machine.h"

#include <gtest/gtest.h>

#include "ads/sysvars.h"
#include "ed/transcript.h"
#include "lisp/lisp_test_support.h"

namespace {

struct EvalCase {
    const wchar_t* source;
    const wchar_t* result;  // prin1 of the last value, or "error: <message>"
};

void expectAll(const std::vector<EvalCase>& cases, std::wstring (*run)(const std::wstring&)) {
    for (const auto& c : cases) EXPECT_EQ(run(c.source), c.result) << c.source;
}

using LispSpecialForms = LispDocumentTest;
using LispBuiltins = LispDocumentTest;
using LispFunctions = LispDocumentTest;

TEST_F(LispSpecialForms, EvaluateAsThePlatformsLisp) {
    expectAll({
        {L"'(a b)", L"(A B)"},
        {L"(quote x)", L"X"},
        {L"(setq a 1 b (+ a 1))", L"2"},
        {L"(setq a 1 b (+ a 1)) (list a b)", L"(1 2)"},
        {L"(setq a)", L"error: too few arguments"},
        {L"(setq 1 2)", L"error: bad argument type: symbolp: 1"},
        {L"undefined-symbol", L"nil"},
        {L"(if t 1 2)", L"1"},
        {L"(if nil 1 2)", L"2"},
        {L"(if nil 1)", L"nil"},
        {L"(if 0 'yes)", L"YES"},  // only nil is false
        {L"(cond ((= 1 2) 'a) ((= 1 1) 'b 'c) (t 'd))", L"C"},
        {L"(cond ((+ 1 2)))", L"3"},
        {L"(cond (nil 1))", L"nil"},
        {L"(progn 1 2 3)", L"3"},
        {L"(progn)", L"nil"},
        {L"(setq i 0 s 0) (while (< i 5) (setq s (+ s i) i (1+ i))) s", L"10"},
        {L"(while nil 1)", L"nil"},
        {L"(setq n 0) (repeat 4 (setq n (+ n 2)))", L"8"},
        {L"(repeat 0 1)", L"nil"},
        {L"(repeat \"x\" 1)", L"error: bad argument type: fixnump: \"x\""},
        {L"(setq s \"\") (foreach w '(\"a\" \"b\" \"c\") (setq s (strcat s w)))", L"\"abc\""},
        {L"(setq x 'outer) (foreach x '(1 2) x) x", L"OUTER"},
        {L"(and 1 2)", L"T"},
        {L"(and 1 nil (undefined-function))", L"nil"},  // stops at the first nil
        {L"(and)", L"T"},
        {L"(or nil 2)", L"T"},
        {L"(or nil nil)", L"nil"},
        {L"(or 1 (undefined-function))", L"T"},
        {L"((lambda (x y) (+ x y)) 2 3)", L"5"},
        {L"(setq f (lambda (x) (* x x))) (f 4)", L"16"},
        {L"(mapcar (function (lambda (x) (1+ x))) '(1 2))", L"(2 3)"},
    }, run);
}

TEST_F(LispFunctions, DefunBindsArgumentsAndLocalsAndRestoresOuterValues) {
    expectAll({
        {L"(defun sq (x) (* x x))", L"SQ"},
        {L"(defun sq (x) (* x x)) (sq 7)", L"49"},
        {L"(setq x 1 tmp 'outer)"
         L"(defun f (x / tmp) (setq tmp (* x 10)) (setq x 0) tmp)"
         L"(list (f 5) x tmp)",
         L"(50 1 OUTER)"},
        // a local that was unset before the call is unset again afterwards
        {L"(defun g (/ fresh) (setq fresh 1)) (g) fresh", L"nil"},
        // dynamic scope: a called function sees the caller's locals
        {L"(defun inner () depth) (defun outer (/ depth) (setq depth 3) (inner)) (outer)", L"3"},
        // recursion
        {L"(defun fact (n) (if (<= n 1) 1 (* n (fact (1- n))))) (fact 10)", L"3628800"},
        {L"(defun two (a b) (list a b)) (two 1)", L"error: too few arguments"},
        {L"(defun two (a b) (list a b)) (two 1 2 3)", L"error: too many arguments"},
        {L"(defun c:hello () (princ \"hi\") (princ)) (c:hello)", L"nil"},
        {L"(nosuchfunction 1)", L"error: no function definition: NOSUCHFUNCTION"},
        {L"(setq v 5) (v 1)", L"error: bad function: 5"},
        {L"(\"text\" 1)", L"error: bad function: \"text\""},
        {L"(defun loop (n) (loop (1+ n))) (loop 0)", L"error: stack overflow"},
    }, run);
}

TEST_F(LispFunctions, AnErrorInsideAFunctionStillRestoresTheCallersValues) {
    run(L"(setq x 'outer)");
    EXPECT_EQ(run(L"(defun bad (x / y) (setq y 1) (car 5)) (bad 1)"), L"error: bad argument type: listp: 5");
    EXPECT_EQ(run(L"(list x y)"), L"(OUTER nil)");
}

TEST_F(LispBuiltins, ListFunctions) {
    expectAll({
        {L"(list 1 \"a\" 'b)", L"(1 \"a\" B)"},
        {L"(list)", L"nil"},
        {L"(car '(1 2 3))", L"1"},
        {L"(car nil)", L"nil"},
        {L"(car 5)", L"error: bad argument type: listp: 5"},
        {L"(cdr '(1 2 3))", L"(2 3)"},
        {L"(cdr '(1 . 2))", L"2"},
        {L"(cadr '(1 2 3))", L"2"},
        {L"(caddr '(1 2 3))", L"3"},
        {L"(cddr '(1 2 3))", L"(3)"},
        {L"(cadr '(1))", L"nil"},
        {L"(cons 1 '(2))", L"(1 2)"},
        {L"(cons 1 2)", L"(1 . 2)"},
        {L"(cons 1 nil)", L"(1)"},
        {L"(append '(1 2) '(3) nil '(4 5))", L"(1 2 3 4 5)"},
        {L"(append)", L"nil"},
        {L"(append '(1) 2)", L"error: bad argument type: listp: 2"},
        {L"(length '(1 2 3))", L"3"},
        {L"(length nil)", L"0"},
        {L"(nth 1 '(a b c))", L"B"},
        {L"(nth 5 '(a b c))", L"nil"},
        {L"(nth -1 '(a b c))", L"nil"},
        {L"(reverse '(1 2 3))", L"(3 2 1)"},
        {L"(last '(1 2 3))", L"3"},
        {L"(last nil)", L"nil"},
        {L"(assoc 8 '((0 . \"LINE\") (8 . \"0\")))", L"(8 . \"0\")"},
        {L"(assoc \"b\" '((\"a\" 1) (\"b\" 2)))", L"(\"b\" 2)"},
        {L"(assoc 'x '((y 1)))", L"nil"},
        {L"(subst (quote (8 . \"A\")) (quote (8 . \"0\")) (quote ((0 . \"LINE\") (8 . \"0\"))))", L"((0 . \"LINE\") (8 . \"A\"))"},
        {L"(subst 9 1 (quote (1 (1) 1)))", L"(9 (1) 9)"},
        {L"(member 2 '(1 2 3))", L"(2 3)"},
        {L"(member '(1) '(0 (1) 2))", L"((1) 2)"},
        {L"(member 9 '(1 2))", L"nil"},
    }, run);
}

TEST_F(LispBuiltins, NumberFunctions) {
    expectAll({
        {L"(+ 1 2 3)", L"6"},
        {L"(+)", L"0"},
        {L"(+ 1 2.5)", L"3.5"},
        {L"(- 10 3 2)", L"5"},
        {L"(- 4)", L"-4"},
        {L"(- 4.5)", L"-4.5"},
        {L"(* 2 3 4)", L"24"},
        {L"(* 2 0.5)", L"1.0"},
        {L"(/ 7 2)", L"3"},
        {L"(/ -7 2)", L"-3"},
        {L"(/ 7 2.0)", L"3.5"},
        {L"(/ 7 0)", L"error: divide by zero"},
        {L"(/ 7.0 0)", L"error: divide by zero"},
        {L"(+ 2147483647 1)", L"-2147483648"},  // 32-bit integers wrap
        {L"(+ 1 \"2\")", L"error: bad argument type: numberp: \"2\""},
        {L"(1+ 5)", L"6"},
        {L"(1- 5.5)", L"4.5"},
        {L"(abs -3)", L"3"},
        {L"(abs -2.5)", L"2.5"},
        {L"(min 3 1 2)", L"1"},
        {L"(min 3 1 2.0)", L"1.0"},
        {L"(max 3 7 2)", L"7"},
        {L"(rem 7 3)", L"1"},
        {L"(rem 7.5 2)", L"1.5"},
        {L"(fix 3.7)", L"3"},
        {L"(fix -3.7)", L"-3"},
        {L"(float 3)", L"3.0"},
        {L"(atoi \"42abc\")", L"42"},
        {L"(atoi \"x\")", L"0"},
        {L"(atof \"2.5\")", L"2.5"},
        {L"(itoa -12)", L"\"-12\""},
        {L"(itoa 1.5)", L"error: bad argument type: fixnump: 1.5"},
        {L"(= 1 1.0)", L"T"},
        {L"(= 1 1 2)", L"nil"},
        {L"(= \"a\" \"a\")", L"T"},
        {L"(/= 1 2)", L"T"},
        {L"(/= 1 1)", L"nil"},
        {L"(< 1 2 3)", L"T"},
        {L"(< 1 3 2)", L"nil"},
        {L"(> 3 2.5)", L"T"},
        {L"(<= 1 1 2)", L"T"},
        {L"(>= 2 3)", L"nil"},
        {L"(< \"abc\" \"abd\")", L"T"},
        {L"(< 1 \"a\")", L"error: bad argument type: stringp: 1"},
        {L"(sqrt 4)", L"error: no function definition: SQRT"},
    }, run);
}

TEST_F(LispBuiltins, StringFunctions) {
    expectAll({
        {L"(strcat \"a\" \"b\" \"中\")", L"\"ab中\""},
        {L"(strcat)", L"\"\""},
        {L"(strcat \"a\" 1)", L"error: bad argument type: stringp: 1"},
        {L"(strlen \"图层abc\")", L"5"},
        {L"(strlen \"ab\" \"c\")", L"3"},
        {L"(substr \"abcdef\" 2 3)", L"\"bcd\""},
        {L"(substr \"abcdef\" 4)", L"\"def\""},
        {L"(substr \"abc\" 5)", L"\"\""},
        {L"(substr \"abc\" 2 10)", L"\"bc\""},
        {L"(substr \"abc\" 0)", L"error: bad argument type: positive: 0"},
        {L"(strcase \"aBc\")", L"\"ABC\""},
        {L"(strcase \"aBc\" t)", L"\"abc\""},
    }, run);
}

TEST_F(LispBuiltins, PredicatesAndTypes) {
    expectAll({
        {L"(eq 'a 'a)", L"T"},
        {L"(eq 1 1)", L"T"},
        {L"(setq l '(1)) (eq l l)", L"T"},
        {L"(eq '(1) '(1))", L"nil"},
        {L"(equal '(1 (2 \"x\")) '(1 (2 \"x\")))", L"T"},
        {L"(equal '(1 2) '(1 . 2))", L"nil"},
        {L"(equal 1.0 1.05 0.1)", L"T"},
        {L"(equal '(1.0 2.0) '(1.01 2.0) 0.001)", L"nil"},
        {L"(null nil)", L"T"},
        {L"(not 0)", L"nil"},
        {L"(atom 'a)", L"T"},
        {L"(atom nil)", L"T"},
        {L"(atom '(1))", L"nil"},
        {L"(listp nil)", L"T"},
        {L"(listp 1)", L"nil"},
        {L"(numberp 1.5)", L"T"},
        {L"(numberp \"1\")", L"nil"},
        {L"(mapcar 'type (list 1 1.0 \"s\" 'a '(1) car (lambda () 1)))",
         L"(INT REAL STR SYM LIST SUBR USUBR)"},
        {L"(type nil)", L"nil"},
    }, run);
}

TEST_F(LispBuiltins, ApplyAndMapcar) {
    expectAll({
        {L"(apply '+ '(1 2 3))", L"6"},
        {L"(apply (lambda (a b) (list b a)) '(1 2))", L"(2 1)"},
        {L"(apply '(lambda (a) (* a 2)) '(21))", L"42"},
        {L"(defun twice (x) (* 2 x)) (mapcar 'twice '(1 2 3))", L"(2 4 6)"},
        {L"(mapcar '+ '(1 2 3) '(10 20))", L"(11 22)"},
        {L"(mapcar 'car nil)", L"nil"},
        {L"(apply 'nothing '(1))", L"error: no function definition: NOTHING"},
    }, run);
}

TEST_F(LispBuiltins, PrintingGoesToTheTranscript) {
    currentTranscript().clear();
    EXPECT_EQ(run(L"(princ \"a\\nb\") (prin1 \"q\\\"\") (print 'sym) (terpri) (princ 2.5) (princ '(1 \"s\"))"),
              L"(1 \"s\")");
    EXPECT_EQ(currentTranscript().text(), L"a\nb\"q\\\"\"\nSYM \n2.5(1 s)");
    EXPECT_EQ(run(L"(princ)"), L"nil");
    EXPECT_EQ(run(L"(prin1 1e20) (prin1 -0.000123456789) (prin1 (/ 1.0 3))"), L"0.333333");
    EXPECT_EQ(currentTranscript().text().substr(std::wstring(L"a\nb\"q\\\"\"\nSYM \n2.5(1 s)").size()),
              L"1.0e+20-0.000123457" L"0.333333");
}

TEST_F(LispFunctions, SymbolsAreSeparatePerDocument) {
    AcApDocument* first = curDoc();
    run(L"(setq shared 1) (defun only-here () 'first)");
    AcApDocument* second = acDocManager->createDocument(L"Other.dwg");
    EXPECT_EQ(curDoc(), second);
    EXPECT_EQ(run(L"shared"), L"nil");
    EXPECT_EQ(run(L"(only-here)"), L"error: no function definition: ONLY-HERE");
    run(L"(setq shared 2)");
    acDocManager->setCurDocument(first);
    EXPECT_EQ(run(L"(list shared (only-here))"), L"(1 FIRST)");
}

TEST_F(LispFunctions, SymbolNamesIgnoreCase) {
    EXPECT_EQ(run(L"(setq MixedCase 3) mixedcase"), L"3");
    EXPECT_EQ(run(L"(DEFUN Up (X) (1+ x)) (up 1)"), L"2");
}

}  // namespace

namespace {

class LispSysvars : public LispDocumentTest {
protected:
    void TearDown() override {
        hostResetSessionVars();
        LispDocumentTest::TearDown();
    }
};

TEST_F(LispSysvars, GetvarSetvarAndRtosGoThroughTheSystemVariables) {
    expectAll({
        {L"(setvar \"cmdecho\" 0) (getvar \"CMDECHO\")", L"0"},
        {L"(setvar \"CLAYER\" \"墙\")", L"error: variable setting rejected: \"CLAYER\" \"墙\""},
        {L"(command \"_.layer\" \"_N\" \"墙\" \"\") "
         L"(setvar \"CLAYER\" \"墙\")",
         L"\"墙\""},
        {L"(getvar \"clayer\")", L"\"墙\""},
        {L"(setvar \"celtscale\" 2) (getvar \"celtscale\")", L"2.0"},
        {L"(setvar \"lastpoint\" '(1 2 3)) (getvar \"lastpoint\")", L"(1.0 2.0 3.0)"},
        {L"(getvar \"nosuchvar\")", L"nil"},
        {L"(setvar \"nosuchvar\" 1)", L"error: variable setting rejected: \"nosuchvar\" 1"},
        {L"(setvar \"dbmod\" 1)", L"error: variable setting rejected: \"dbmod\" 1"},
        {L"(setvar \"cmdecho\" \"x\")", L"error: variable setting rejected: \"cmdecho\" \"x\""},
        {L"(getvar 1)", L"error: bad argument type: stringp: 1"},
        // rtos follows LUNITS/LUPREC unless told otherwise
        {L"(setvar \"dimzin\" 0) (setvar \"luprec\" 2) (rtos 15.5)", L"\"15.50\""},
        {L"(rtos 15.5 2 3)", L"\"15.500\""},
        {L"(rtos 15.5 5 1)", L"\"15 1/2\""},
        {L"(rtos 2 2 0)", L"\"2\""},
        {L"(setvar \"dimzin\" 8) (rtos 15.5 2 3)", L"\"15.5\""},
        {L"(rtos 1.0 9)", L"error: bad argument value: 9"},
        {L"(rtos \"1\")", L"error: bad argument type: numberp: \"1\""},
    }, run);
    EXPECT_EQ(hostGetVarInt(L"CMDECHO", -1), 0);
}

}  // namespace
