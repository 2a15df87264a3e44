// Numbers a script cannot hold: reals beyond the range of reals are refused where they
// enter (read, atof), a real too large for an integer is refused by fix, and entity lists
// with values no entity can hold make nothing. The same forms are fuzzing regression
// inputs (fuzz/regressions/lisp/).
#include "lisp/lisp_engine.h"
#include "lisp/lisp_test_support.h"

namespace {

class LispHostileInput : public LispDocumentTest {
protected:
    // Source text and the printed value (or error) it must give.
    struct Case {
        const wchar_t* source;
        const wchar_t* result;
    };
    void expectResults(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(run(c.source), c.result) << c.source;
    }
};

TEST_F(LispHostileInput, NumbersBeyondRangeAreErrors) {
    expectResults({
        {L"1e400", L"error: number out of range: 1e400"},
        {L"(atof \"1e400\")", L"error: bad argument value: \"1e400\""},
        {L"(atof \"-inf\")", L"error: bad argument value: \"-inf\""},
        {L"(fix 1e300)", L"error: bad argument value: 1.0e+300"},
        {L"(fix -1e19)", L"error: bad argument value: -1.0e+19"},
        {L"(fix 4294967297.5)", L"1"},  // within 64 bits: wraps to 32 bits as before
        {L"(atof \"2.5\")", L"2.5"},
    });
}

TEST_F(LispHostileInput, EntityListsWithValuesNoEntityHoldsMakeNothing) {
    expectResults({
        {L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 1 1 0) (62 . 300)))", L"nil"},
        {L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 1 1 0) (370 . 17)))", L"nil"},
        {L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 1 1 0) (60 . 7)))", L"nil"},
        {L"(entmake (list '(0 . \"CIRCLE\") '(10 0 0 0) (cons 40 (* 1e300 1e300))))", L"nil"},
        {L"(entmake '((0 . \"BLOCK\") (2 . \"B\") (10 0 0 0) (70 . 327670)))",  // beyond 16 bits
         L"error: function failed: ENTMAKE"},
        {L"(entmake '((0 . \"VERTEX\") (10 1 2 0)))", L"nil"},  // no POLYLINE before it
        {L"(entmake '((0 . \"ATTRIB\") (10 1 2 0) (1 . \"x\") (2 . \"T\") (40 . 1)))", L"nil"},
        {L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 1 1 0) (62 . 3) (370 . 25) (60 . 1)))",
         L"((0 . \"LINE\") (10 0 0 0) (11 1 1 0) (62 . 3) (370 . 25) (60 . 1))"},
    });
}

// A polyline bulge that is not finite is refused as other groups are: entmake and entmod
// give nil, and the polyline keeps every vertex it had.
TEST_F(LispHostileInput, PolylineBulgesThatAreNotFiniteAreRefused) {
    const std::wstring pline = L"(list '(0 . \"LWPOLYLINE\") '(100 . \"AcDbEntity\") '(100 . \"AcDbPolyline\") "
                               L"'(90 . 3) '(70 . 0) '(10 0 0) (cons 42 b) '(10 10 0) '(10 10 10))";
    for (const wchar_t* bulge : {L"(* 1e300 1e300)", L"(- (* 1e300 1e300))", L"(- (* 1e300 1e300) (* 1e300 1e300))"}) {
        SCOPED_TRACE(bulge);
        EXPECT_EQ(run(L"(setq b " + std::wstring(bulge) + L") (entmake " + pline + L")"), L"nil");
        EXPECT_EQ(run(L"(setq b 0.5) (entmake " + pline + L") (setq e (entget (entlast))) "
                      L"(setq b " + std::wstring(bulge) + L") (entmod (subst (cons 42 b) (assoc 42 e) e))"),
                  L"nil");
        EXPECT_EQ(run(L"(setq n 0) (foreach g (entget (entlast)) (if (= (car g) 10) (setq n (1+ n)))) n"), L"3");
        EXPECT_EQ(run(L"(cdr (assoc 42 (entget (entlast))))"), L"0.5");
    }
}

// A host that runs scripts unattended caps the steps of each top-level form; loops that
// never end, even with an empty body, stop with an error.
TEST_F(LispHostileInput, AStepLimitEndsLoopsThatNeverEnd) {
    lispSetStepLimit(10000);
    for (const wchar_t* source : {L"(while t)", L"(repeat 2000000000)", L"(defun f (n) (f n) (f n)) (f 1)"}) {
        const std::wstring result = run(source);
        EXPECT_TRUE(result == L"error: evaluation step limit reached" || result == L"error: stack overflow")
            << source << ": " << result;
    }
    EXPECT_EQ(run(L"(setq n 0) (repeat 100 (setq n (1+ n))) n"), L"100");  // each form has its own budget
    lispSetStepLimit(0);
    EXPECT_EQ(run(L"(setq n 0) (repeat 20000 (setq n (1+ n))) n"), L"20000");
}

}  // namespace
